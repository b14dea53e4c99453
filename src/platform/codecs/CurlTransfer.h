#pragma once
// A GET over libcurl: http and https only, TLS certificates verified, the body bounded as the
// options say, redirects followed only on the same server.

#include <atomic>
#include <string>

#include "platform/net/HttpGet.h"

namespace engine {

// Whether a redirect from `from` to `to` is followed: to http or https on the same host and port,
// or from http to https on the same host on their standard ports. A redirect to another server,
// or to another port of this one (a local service), is not.
bool redirectAllowed(const std::string& from, const std::string& to);

// Once, before the first transfer.
void initCurl();
// Fails when no response arrived. `stop`, when given, aborts the transfer once it becomes true.
Result<HttpResponse> curlGet(const std::string& url, const HttpGetOptions& options,
                             const std::atomic<bool>* stop);

}  // namespace engine
