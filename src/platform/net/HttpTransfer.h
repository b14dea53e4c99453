#pragma once
// What the codecs module (platform/engine/Module.h) gives the web requests: one GET over libcurl,
// on the caller's thread. `stop`, when given, aborts the transfer once it becomes true.

#include <atomic>
#include <string>

#include "platform/net/HttpGet.h"

namespace engine {

struct HttpTransfer {
  Result<HttpResponse> (*get)(const std::string& url, const HttpGetOptions& options,
                              const std::atomic<bool>* stop);
};

// The module's entry point, by this name: extern "C" const HttpTransfer* huroof_http_transfer().
inline constexpr const char* HttpTransferEntry = "huroof_http_transfer";

}  // namespace engine
