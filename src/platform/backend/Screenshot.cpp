#include "platform/backend/Screenshot.h"

#include <SDL2/SDL_image.h>

#include "platform/engine/Trace.h"

namespace engine {

Result<void> savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!pngReady || !surface || IMG_SavePNG(surface, file.string().c_str()) != 0)
    return Failure(cat("cannot save ", file.string(), ": ", IMG_GetError()));
  return {};
}

}  // namespace engine
