#include "video/LinksFileBody.h"

#include "platform/engine/Trace.h"
#include "platform/text/Utf8.h"
#include "video/UpdateYoutubeURL.h"

// Runs the checks in order and returns at the first failure with its reason. The response must be
// tested first, because a failed one has no status or body to read.
engine::Result<std::string> linksFileBody(const engine::Result<engine::HttpResponse>& response) {
  using engine::cat;
  using engine::Failure;
  if (!response) return Failure(response.error());
  if (response->status < 200 || response->status > 299)
    return Failure(cat("HTTP status ", response->status));
  // A body of exactly the limit still passes.
  if (response->body.size() > UpdateYoutubeURL::MaxLinksFileBytes)
    return Failure(
        cat("the links file is larger than ", UpdateYoutubeURL::MaxLinksFileBytes, " bytes"));
  if (!engine::utf8Valid(response->body)) return Failure("the links file is not UTF-8 text");
  return response->body;
}
