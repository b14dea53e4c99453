// The browser's side of CurlTransfer.h: there is no libcurl in the browser, whose fetch speaks
// http and https, verifies certificates and follows redirects by its own rules (the page's origin
// and CORS). The GET is synchronous, so it runs on a worker thread (the task pool's), never on
// the browser's main thread, which must not block.

#include "platform/codecs/CurlTransfer.h"

#include <emscripten/emscripten.h>
#include <emscripten/fetch.h>
#include <emscripten/threading.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {
namespace {

// The rule of redirectAllowed on two addresses, with the browser's own URL parser.
// clang-format off
EM_JS(int, sameServerOrUpgrade, (const char* from, const char* to), {
  try {
    const a = new URL(UTF8ToString(from)), b = new URL(UTF8ToString(to));
    const port = (u) => u.port || (u.protocol === "https:" ? "443" : "80");
    if ((b.protocol !== "http:" && b.protocol !== "https:") || a.hostname !== b.hostname) return 0;
    if (port(a) === port(b)) return 1;
    return a.protocol === "http:" && port(a) === "80" && b.protocol === "https:" && port(b) === "443" ? 1 : 0;
  } catch (e) {
    return 0;
  }
});
// clang-format on

}  // namespace

bool redirectAllowed(const std::string& from, const std::string& to) {
  return sameServerOrUpgrade(from.c_str(), to.c_str()) != 0;
}

void initCurl() {}

Result<HttpResponse> curlGet(const std::string& url, const HttpGetOptions& options,
                             const std::atomic<bool>* stop) {
  if (emscripten_is_main_browser_thread())
    return Failure("a web request on the browser's main thread would block it");
  if (!url.starts_with("http://") && !url.starts_with("https://"))
    return Failure("only http and https addresses are fetched");
  emscripten_fetch_attr_t attr;
  emscripten_fetch_attr_init(&attr);
  std::strcpy(attr.requestMethod, "GET");
  attr.attributes = EMSCRIPTEN_FETCH_LOAD_TO_MEMORY | EMSCRIPTEN_FETCH_SYNCHRONOUS;
  attr.timeoutMSecs = static_cast<unsigned long>(options.timeout.count());
  std::unique_ptr<emscripten_fetch_t, decltype(&emscripten_fetch_close)> fetch(
      emscripten_fetch(&attr, url.c_str()), emscripten_fetch_close);
  if (!fetch) return Failure("the browser refused the request");
  if (stop && *stop) return Failure("stopped");
  if (fetch->status == 0) return Failure("no response");
  HttpResponse response;
  response.status = fetch->status;
  std::size_t bytes = static_cast<std::size_t>(fetch->numBytes);
  if (options.maxBodyBytes != 0) bytes = std::min(bytes, options.maxBodyBytes);
  response.body.assign(fetch->data, bytes);
  return response;
}

}  // namespace engine
