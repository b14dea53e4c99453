#include "platform/net/HttpGet.h"

#include <curl/curl.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/MainThreadQueue.h"

namespace engine {
namespace {

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

struct BodySink {
  std::string* body;
  std::size_t limit;
  bool singleRead;
  bool enoughRead = false;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  std::size_t bytes = size * count;
  if (sink->singleRead) {
    std::size_t keep = sink->limit == 0 ? bytes : std::min(sink->limit, bytes);
    sink->body->append(data, keep);
    sink->enoughRead = true;
    return 0;
  }
  if (sink->limit == 0) {
    sink->body->append(data, bytes);
    return bytes;
  }
  std::size_t room = sink->limit - sink->body->size();
  sink->body->append(data, std::min(room, bytes));
  if (sink->body->size() < sink->limit) return bytes;
  // Returning less than given stops the transfer: the rest of the body is not wanted.
  sink->enoughRead = true;
  return 0;
}

// The threads of the requests in the background, so that they can be stopped and waited for.
struct Worker {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

struct Workers {
  std::mutex lock;
  std::list<Worker> running;
  std::atomic<bool> stopping{false};
  // A process that never called stopHttpRequests stops its requests on the way out.
  ~Workers() {
    stopping = true;
    for (Worker& worker : running) worker.thread.join();
  }
};

Workers& workers() {
  static Workers w;
  return w;
}

int reportProgress(void*, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return workers().stopping ? 1 : 0;  // non-zero aborts the transfer
}

// A request in the background also stops when stopHttpRequests asks it to.
Result<HttpResponse> get(const std::string& url, const HttpGetOptions& options, bool stoppable) {
  initCurlOnce();
  HttpResponse response;
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> curl(curl_easy_init(), curl_easy_cleanup);
  if (!curl) return Failure("curl_easy_init failed");
  BodySink sink{&response.body, options.maxBodyBytes, options.singleRead};
  CURL* c = curl.get();
  long timeoutMs = static_cast<long>(options.timeout.count());
  curl_easy_setopt(c, CURLOPT_URL, url.c_str());
  curl_easy_setopt(c, CURLOPT_HTTPGET, 1L);
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  if (stoppable) {
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
  }

  CURLcode result = curl_easy_perform(c);
  bool stoppedOnPurpose = result == CURLE_WRITE_ERROR && sink.enoughRead;
  // A silent server and one that sends a byte now and then both end here.
  if (result == CURLE_OPERATION_TIMEDOUT)
    return Failure("no complete answer within " + std::to_string(timeoutMs) + " ms");
  if (result != CURLE_OK && !stoppedOnPurpose) return Failure(curl_easy_strerror(result));
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (response.status == 0) return Failure("no response");
  return response;
}

}  // namespace

Result<HttpResponse> httpGet(const std::string& url, const HttpGetOptions& options) {
  return get(url, options, false);
}

void httpGetInBackground(std::string url, HttpGetOptions options,
                         std::function<void(Result<HttpResponse>)> onResponse) {
  initCurlOnce();  // before any thread, as libcurl asks
  Workers& w = workers();
  std::lock_guard guard(w.lock);
  // Threads that have finished are joined here, so the list stays as short as the work in flight.
  w.running.remove_if([](Worker& done) {
    if (!done.finished->load()) return false;
    done.thread.join();
    return true;
  });
  Worker& worker = w.running.emplace_back();
  worker.thread = std::thread([url = std::move(url), options, onResponse = std::move(onResponse),
                               finished = worker.finished] {
    Result<HttpResponse> response = get(url, options, true);
    onResponse(workers().stopping ? Failure("stopped") : std::move(response));
    finished->store(true);
  });
}

PendingGetRef httpGetAsync(std::string url, HttpGetOptions options) {
  auto request = std::make_shared<PendingGet>();
  httpGetInBackground(std::move(url), options, [request](Result<HttpResponse> response) {
    if (workers().stopping) return;
    MainThreadQueue::post([request, response = std::move(response)]() mutable {
      request->response = std::move(response);
      request->done->complete();
    });
  });
  return request;
}

void stopHttpRequests() {
  Workers& w = workers();
  std::lock_guard guard(w.lock);
  w.stopping = true;
  for (Worker& worker : w.running) worker.thread.join();
  w.running.clear();
  w.stopping = false;
}

}  // namespace engine
