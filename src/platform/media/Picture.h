#pragma once
// Pictures (PNG, JPEG) decoded into textures. A missing or broken picture loads as nullptr.

#include <filesystem>
#include <string_view>

#include "platform/media/Texture.h"

namespace engine {

// A packaged picture by its relative path without extension; nullptr, silently, when there is
// none, with one trace line when the file is there but cannot be decoded.
TextureRef loadPicture(std::string_view relativePath);
// A picture file; nullptr when it is missing or cannot be decoded.
TextureRef loadPictureFile(const std::filesystem::path& file);

}  // namespace engine
