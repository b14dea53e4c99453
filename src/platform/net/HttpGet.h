#pragma once
// Web requests: a synchronous GET that blocks its caller until the server answers, the transfer
// ends or the time-out passes, and the same GET as a task on the worker pool, whose response a
// frame routine awaits. Only http and https are spoken; TLS certificates are verified.

#include <atomic>
#include <chrono>
#include <cstddef>
#include <string>

#include "platform/engine/Result.h"
#include "platform/engine/Task.h"

namespace engine {

struct HttpGetOptions {
  // Bounds the whole request, connection and name resolution included.
  std::chrono::milliseconds timeout{3000};
  // The body is read up to this many bytes; the rest is never downloaded. 0: no limit.
  std::size_t maxBodyBytes = 0;
  // Keep only what the first read of the body brings (at most maxBodyBytes), like a single read
  // of a stream: a body that arrives slowly or is cut short after that read still counts.
  bool singleRead = false;
  bool followRedirects = true;
};

// A response with a status line, of any status.
struct HttpResponse {
  long status = 0;   // the HTTP status code
  std::string body;  // at most maxBodyBytes of it
};

// Fails when no response arrived: no connection, a refused address, a time-out, a TLS failure,
// or `stop` set (the transfer ends as soon as it is).
Result<HttpResponse> httpGet(const std::string& url, const HttpGetOptions& options = {},
                             const std::atomic<bool>* stop = nullptr);

// The GET as a task of `owner` (platform/engine/Task.h); cancelling it ends the transfer.
Task<HttpResponse> httpGetAsync(Handle<Component> owner, std::string url,
                                HttpGetOptions options = {});

}  // namespace engine
