#include "platform/backend/Screenshot.h"

#include <SDL2/SDL_image.h>

#include "platform/engine/Trace.h"

namespace engine {

bool savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  static const bool pngReady = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
  if (!pngReady || !surface || IMG_SavePNG(surface, file.string().c_str()) != 0) {
    traceError(cat("screenshot ", file.string(), ": ", IMG_GetError()));
    return false;
  }
  return true;
}

}  // namespace engine
