/*
 * Runs one blocking GET through libcurl. curlGet prepares a handle and performs it in a loop, one
 * pass per address: writeBody gathers the body up to its limit, reportProgress lets the caller's
 * flag abort, and redirectAllowed decides whether the next address is fetched. The passes share
 * the handle, the sink and the response, so what one pass leaves in the body must be cleared
 * before the next.
 */
#include "platform/codecs/CurlTransfer.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <memory>
#include <optional>

namespace engine {
namespace {

// With the first request this makes nine transfers at most.
constexpr int MaxRedirects = 8;

// What writeBody knows of a transfer. A limit of 0 means unbounded; enoughRead tells a stop that
// writeBody chose from a real write error.
struct BodySink {
  std::string* body;
  std::size_t limit;
  bool singleRead;
  bool enoughRead = false;
};

std::size_t writeBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* sink = static_cast<BodySink*>(user);
  std::size_t bytes = size * count;
  // The first piece delivered is all that is wanted: with a limit of 100 and a piece of 300 bytes,
  // 100 are kept and the return of 0 ends the transfer.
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
  // Cannot wrap, as reaching the limit ends the transfer. With a limit of 1000, 900 held and 300
  // arriving, 100 are appended and the transfer stops.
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

struct Origin {
  std::string scheme, host, port;
};

// Splits an address into lower-case parts with curl's own parser; empty when it does not parse or
// a part is missing.
std::optional<Origin> originOf(const std::string& url) {
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), curl_url_cleanup);
  if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK)
    return std::nullopt;
  Origin origin;
  auto part = [&](CURLUPart which, std::string& into, unsigned flags) {
    char* text = nullptr;
    if (curl_url_get(parsed.get(), which, &text, flags) != CURLUE_OK) return false;
    into = text;
    curl_free(text);
    std::transform(into.begin(), into.end(), into.begin(),
                   [](unsigned char c) { return std::tolower(c); });
    return true;
  };
  if (!part(CURLUPART_SCHEME, origin.scheme, 0) || !part(CURLUPART_HOST, origin.host, 0) ||
      !part(CURLUPART_PORT, origin.port, CURLU_DEFAULT_PORT))
    return std::nullopt;
  return origin;
}

}  // namespace

bool redirectAllowed(const std::string& from, const std::string& to) {
  const auto a = originOf(from), b = originOf(to);
  // For example, http on port 80 may move to https on 443, but not to http on 8080; https on 443
  // may not fall back to http on 80.
  if (!a || !b || (b->scheme != "http" && b->scheme != "https") || a->host != b->host) return false;
  // The same server, or the same host moving from plain http to https on their own ports.
  return a->port == b->port ||
         (a->scheme == "http" && a->port == "80" && b->scheme == "https" && b->port == "443");
}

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
  // Keeps curl from using signals for its timeouts, which does not suit a program with several
  // threads.
  curl_easy_setopt(c, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(c, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(c, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  // Redirects are followed here, not by curl, so that each is checked (redirectAllowed).
  curl_easy_setopt(c, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(c, CURLOPT_CONNECTTIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, timeoutMs);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(c, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(c, CURLOPT_WRITEFUNCTION, writeBody);
  curl_easy_setopt(c, CURLOPT_WRITEDATA, &sink);
  if (stop) {
    // curl calls the progress function only with this off. An abort from it comes back as a
    // failure.
    curl_easy_setopt(c, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(c, CURLOPT_XFERINFOFUNCTION, reportProgress);
    curl_easy_setopt(c, CURLOPT_XFERINFODATA, stop);
  }

  // One deadline for the whole chain: of 5000 ms, a redirect after 1200 leaves 3800 for the next
  // transfer.
  const auto deadline = std::chrono::steady_clock::now() + options.timeout;
  std::string address = url;
  for (int redirects = 0;; ++redirects) {
    CURLcode result = curl_easy_perform(c);
    // A body cut short by writeBody ends as a write error although it holds what was asked for, so
    // it goes on as an answer.
    bool stoppedOnPurpose = result == CURLE_WRITE_ERROR && sink.enoughRead;
    // A silent server and one that sends a byte now and then both end here.
    if (result == CURLE_OPERATION_TIMEDOUT)
      return Failure("no complete answer within " + std::to_string(timeoutMs) + " ms");
    if (result != CURLE_OK && !stoppedOnPurpose) return Failure(curl_easy_strerror(result));
    curl_easy_getinfo(c, CURLINFO_RESPONSE_CODE, &response.status);
    if (response.status == 0) return Failure("no response");
    // A redirect that is not followed is answered with its own status, which no caller takes.
    char* location = nullptr;
    // curl reports where it would have gone even with following off, with a relative location
    // already made absolute.
    curl_easy_getinfo(c, CURLINFO_REDIRECT_URL, &location);
    if (!options.followRedirects || !location || redirects == MaxRedirects ||
        !redirectAllowed(address, location))
      return response;
    // The text belongs to the handle, so it is copied before the next transfer.
    address = location;
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    // curl takes a timeout of 0 as no limit, so a spent deadline must end here.
    if (left.count() <= 0)
      return Failure("no complete answer within " + std::to_string(timeoutMs) + " ms");
    // Otherwise the redirect's own body would stand before the final one and use up its limit.
    response.body.clear();
    sink.enoughRead = false;
    curl_easy_setopt(c, CURLOPT_URL, address.c_str());
    curl_easy_setopt(c, CURLOPT_TIMEOUT_MS, static_cast<long>(left.count()));
  }
}

}  // namespace engine
