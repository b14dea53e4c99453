#include "platform/net/HttpGet.h"

#include "platform/engine/Module.h"
#include "platform/net/HttpTransfer.h"

namespace engine {

// The transfer itself is the codecs module's; the module is opened on first use, or found opened.
Result<HttpResponse> httpGet(const std::string& url, const HttpGetOptions& options,
                             const std::atomic<bool>* stop) {
  static const Result<const HttpTransfer*> transfer = []() -> Result<const HttpTransfer*> {
    auto entry = codecsModule().symbol(HttpTransferEntry);
    if (!entry) return Failure(entry.error());
    return reinterpret_cast<const HttpTransfer* (*)()>(entry.value())();
  }();
  if (!transfer) return Failure(transfer.error());
  Result<HttpResponse> response = transfer.value()->get(url, options, stop);
  if (stop && *stop) return Failure("stopped");
  return response;
}

Task<HttpResponse> httpGetAsync(Handle<Component> owner, std::string url, HttpGetOptions options) {
  return runTask(owner, [url = std::move(url), options](const std::atomic<bool>& stop) {
    return httpGet(url, options, &stop);
  });
}

}  // namespace engine
