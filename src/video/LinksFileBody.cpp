#include "video/LinksFileBody.h"

#include "platform/engine/Trace.h"
#include "platform/net/WebAddress.h"
#include "platform/text/Utf8.h"
#include "video/UpdateYoutubeURL.h"

engine::Result<std::string> linksFileBody(const engine::Result<engine::HttpResponse>& response) {
  using engine::cat;
  using engine::Failure;
  if (!response) return Failure(response.error());
  if (response->status < 200 || response->status > 299)
    return Failure(cat("HTTP status ", response->status));
  if (response->body.size() > UpdateYoutubeURL::MaxLinksFileBytes)
    return Failure(
        cat("the links file is larger than ", UpdateYoutubeURL::MaxLinksFileBytes, " bytes"));
  if (!engine::utf8Valid(response->body)) return Failure("the links file is not UTF-8 text");
  // A captive portal's page, an empty answer or plain text would replace a good cache with
  // nothing to play; a carriage return is tolerated as it is when the part plays.
  std::string first = response->body.substr(0, response->body.find('\n'));
  std::erase(first, '\r');
  if (!engine::isWebAddress(first))
    return Failure("the links file does not start with a web address");
  return response->body;
}
