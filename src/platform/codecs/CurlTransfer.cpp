/*
 * Fetches a URL with one blocking GET and hands back its status and body. curlGet sets up a fresh
 * handle, and libcurl calls writeBody with each arriving chunk, which fills the response's body
 * and may cut the transfer short. Such a cut comes back from libcurl as a write error, so the
 * enoughRead flag in the shared BodySink tells it from a real failure.
 */
#include "platform/codecs/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <memory>

namespace engine {
namespace {

struct BodySink {
  std::string* body;
  std::size_t limit;
  bool singleRead;
  bool enoughRead = false;
};

// A limit of 0 means no bound. With a limit of 10 and 8 bytes stored, a chunk of 5 adds 2 bytes
// and returns 0; a body that exactly reaches the limit stops the same way. In singleRead mode the
// first chunk, cut to the limit, is the whole result.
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

int reportProgress(void* stop, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  return static_cast<const std::atomic<bool>*>(stop)->load() ? 1 : 0;  // non-zero aborts
}

}  // namespace

void initCurl() { curl_global_init(CURL_GLOBAL_DEFAULT); }

Result<HttpResponse> curlGet(const std::string& url, const HttpGetOptions& options,
                             const std::atomic<bool>* stop) {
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
  // The given address and the redirect targets are checked against separate lists, so both must be
  // set.
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, options.followRedirects ? 1L : 0L);
  curl_easy_setopt(c, CURLOPT_MAXREDIRS, 8L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  // libcurl does not call the progress function unless NOPROGRESS is cleared.
  if (stop) {
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, stop);
  }

  CURLcode result = curl_easy_perform(c);
  bool stoppedOnPurpose = result == CURLE_WRITE_ERROR && sink.enoughRead;
  // A silent server and one that sends a byte now and then both end here.
  if (result == CURLE_OPERATION_TIMEDOUT)
    return Failure("no complete answer within " + std::to_string(timeoutMs) + " ms");
  if (result != CURLE_OK && !stoppedOnPurpose) return Failure(curl_easy_strerror(result));
  // An HTTP error such as 404 is still a successful result here, left to the caller to judge by
  // the status.
  curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
  if (response.status == 0) return Failure("no response");
  return response;
}

}  // namespace engine
