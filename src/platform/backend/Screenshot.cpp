/*
 * Copies the surface into a fixed pixel format and hands the copy to the PNG writer, turning a
 * failure at any step into a message that names the file.
 */
#include "platform/backend/Screenshot.h"

#include "platform/engine/Trace.h"
#include "platform/media/PictureCodecs.h"

namespace engine {

Result<void> savePng(SDL_Surface* surface, const std::filesystem::path& file) {
  if (!surface) return Failure(cat("cannot save ", file.string(), ": nothing was drawn"));
  // RGBA32 means the bytes R, G, B, A in memory on either endianness, whatever format the surface
  // came in.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  if (!rgba) return Failure(cat("cannot save ", file.string(), ": ", SDL_GetError()));
  SDL_LockSurface(rgba);
  Result<void> written =
      writePng(file, static_cast<const std::uint8_t*>(rgba->pixels), rgba->w, rgba->h, rgba->pitch);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  if (!written) return Failure(cat("cannot save ", file.string(), ": ", written.error()));
  return {};
}

}  // namespace engine
