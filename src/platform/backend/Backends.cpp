#include "platform/backend/Backends.h"

#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/SdlBackend.h"

namespace engine {

Result<std::unique_ptr<Backend>> makeBackend(const BackendOptions& options) {
  // Layout measures text with the fonts that draw it, from the first frame on.
  installFontMeasure();
  if (options.headless)
    return std::unique_ptr<Backend>(
        std::make_unique<HeadlessBackend>(options.width, options.height, options.framesPerSecond));
  return std::unique_ptr<Backend>(TRY(SdlBackend::open(options.width, options.height)));
}

}  // namespace engine
