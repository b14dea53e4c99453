#include "platform/backend/Backends.h"

#include <SDL2/SDL.h>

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

std::filesystem::path executableFolder() {
  // SDL knows it on every platform it runs on (from /proc/self/exe on Linux), without SDL_Init.
  char* base = SDL_GetBasePath();
  if (!base) return {};
  std::filesystem::path folder(base);
  SDL_free(base);
  return folder;
}

}  // namespace engine
