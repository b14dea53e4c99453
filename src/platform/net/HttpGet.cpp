#include "platform/net/HttpGet.h"

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/engine/Context.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Module.h"
#include "platform/net/HttpTransfer.h"

namespace engine {
namespace {

// The threads of the requests in the background, so that they can be stopped and waited for.
struct Worker {
  std::thread thread;
  std::shared_ptr<std::atomic<bool>> finished = std::make_shared<std::atomic<bool>>(false);
};

struct Workers {
  std::mutex lock;
  std::list<Worker> running;
  std::atomic<bool> stopping{false};
  // A context whose requests were not stopped (stopHttpRequests) stops them as it goes.
  ~Workers() {
    stopping = true;
    for (Worker& worker : running) worker.thread.join();
  }
};

Workers& workers() { return Context::current().part<Workers>(); }

// The transfer itself is the codecs module's; the module is opened on first use, or found opened.
Result<HttpResponse> get(const std::string& url, const HttpGetOptions& options,
                         const std::atomic<bool>* stop) {
  static const Result<const HttpTransfer*> transfer = []() -> Result<const HttpTransfer*> {
    auto entry = codecsModule().symbol(HttpTransferEntry);
    if (!entry) return Failure(entry.error());
    return reinterpret_cast<const HttpTransfer* (*)()>(entry.value())();
  }();
  if (!transfer) return Failure(transfer.error());
  return transfer.value()->get(url, options, stop);
}

}  // namespace

Result<HttpResponse> httpGet(const std::string& url, const HttpGetOptions& options) {
  return get(url, options, nullptr);
}

void httpGetInBackground(std::string url, HttpGetOptions options,
                         std::function<void(Result<HttpResponse>)> onResponse) {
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
                               finished = worker.finished, &w] {
    Result<HttpResponse> response = get(url, options, &w.stopping);
    onResponse(w.stopping ? Failure("stopped") : std::move(response));
    finished->store(true);
  });
}

PendingGetRef httpGetAsync(std::string url, HttpGetOptions options) {
  auto request = std::make_shared<PendingGet>();
  httpGetInBackground(std::move(url), options,
                      [request, &w = workers()](Result<HttpResponse> response) {
                        if (w.stopping) return;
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
