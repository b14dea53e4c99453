#pragma once
// Web requests: a synchronous GET that blocks its caller until the server answers, the transfer
// ends or the time-out passes, and the same GET on a thread of its own, whose response is handed
// to that thread or, for a frame routine to await, to the main thread. Only http and https are
// spoken; TLS certificates are verified.

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Result.h"
#include "platform/engine/Routine.h"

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

// Fails when no response arrived: no connection, a refused address, a time-out, a TLS failure.
Result<HttpResponse> httpGet(const std::string& url, const HttpGetOptions& options = {});

// Runs httpGet on a new thread and hands the response to `onResponse` on that same thread, which
// may go on working on it (decoding a downloaded sound) before it hands a result on.
void httpGetInBackground(std::string url, HttpGetOptions options,
                         std::function<void(Result<HttpResponse>)> onResponse);

// A GET on its own thread whose response comes back to the main thread: `response` is written
// there just before `done` completes, and read after `co_await WaitFor{request->done}`.
struct PendingGet {
  Result<HttpResponse> response = Failure("the request has not completed");
  CompletionRef done = std::make_shared<Completion>();
};
using PendingGetRef = std::shared_ptr<PendingGet>;

PendingGetRef httpGetAsync(std::string url, HttpGetOptions options = {});

// Stops the requests still running on their threads (they fail with "stopped") and waits for
// those threads; called before the process ends, so no thread outlives what it hands work to.
void stopHttpRequests();

}  // namespace engine
