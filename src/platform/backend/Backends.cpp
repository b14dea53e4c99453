#include "platform/backend/Backends.h"

#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"

namespace engine {

std::unique_ptr<Backend> makeBackend(const BackendOptions& options, std::string& why) {
  // Layout measures text with the fonts that draw it, from the first frame on.
  installFontMeasure();
  if (options.headless)
    return std::make_unique<HeadlessBackend>(options.width, options.height,
                                             options.framesPerSecond);
  return SdlBackend::open(options.width, options.height, why);
}

}  // namespace engine
