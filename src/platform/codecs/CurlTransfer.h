#pragma once
// A GET over libcurl: http and https only, TLS certificates verified, the body bounded as the
// options say.

#include <atomic>
#include <string>

#include "platform/net/HttpGet.h"

namespace engine {

// Once, before the first transfer.
void initCurl();
// Fails when no response arrived. `stop`, when given, aborts the transfer once it becomes true.
Result<HttpResponse> curlGet(const std::string& url, const HttpGetOptions& options,
                             const std::atomic<bool>* stop);

}  // namespace engine
