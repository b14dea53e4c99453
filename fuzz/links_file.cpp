// A downloaded video links file: its first two bytes are the HTTP status (big-endian, 0 to 65535),
// the rest its body. The body goes through the check of a download, then is split into the
// lesson's parts, each an address the video player takes or refuses, as the online video mode
// does with it.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/net/WebAddress.h"
#include "platform/text/Split.h"
#include "video/LinksFileBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  engine::HttpResponse response;
  response.status = data[0] << 8 | data[1];
  response.body.assign(reinterpret_cast<const char*>(data) + 2, size - 2);
  engine::Result<std::string> body = linksFileBody(response);
  if (!body) return 0;
  const std::vector<std::string> parts = text::splitAt(*body, "\n");
  for (const std::string& part : parts) (void)engine::isWebAddress(part);
  // The parts are the body, cut at its line feeds and nothing else.
  if (text::join(parts, "\n") != *body) std::abort();
  return 0;
}
