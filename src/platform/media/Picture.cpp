#include "platform/media/Picture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>

#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"

namespace engine {

TextureRef loadPictureFile(const std::filesystem::path& file) {
  SDL_Surface* loaded = IMG_Load(file.string().c_str());
  if (!loaded) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto texture = std::make_shared<Texture>();
  texture->width = rgba->w;
  texture->height = rgba->h;
  const std::size_t rowBytes = static_cast<std::size_t>(rgba->w) * 4;
  texture->pixels.resize(rowBytes * rgba->h);
  SDL_LockSurface(rgba);
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(texture->pixels.data() + y * rowBytes,
                static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, rowBytes);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  texture->touch();
  return texture;
}

bool pictureExists(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::Picture);
  if (!file) return false;
  SDL_RWops* in = SDL_RWFromFile(file->string().c_str(), "rb");
  if (!in) return false;
  const bool picture = IMG_isPNG(in) || IMG_isJPG(in);
  SDL_RWclose(in);
  return picture;
}

TextureRef loadPicture(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::Picture);
  if (!file) return nullptr;
  TextureRef texture = loadPictureFile(*file);
  if (!texture) trace(cat("Picture could not be decoded: ", relativePath));
  return texture;
}

}  // namespace engine
