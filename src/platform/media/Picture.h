#pragma once
// Pictures (PNG, JPEG) decoded into textures. A missing or broken picture loads as nullptr.

#include <filesystem>
#include <string_view>

#include "platform/media/Texture.h"

namespace engine {

// A packaged picture by its relative path without extension; nullptr, silently, when there is
// none, with one trace line when the file is there but cannot be decoded.
TextureRef loadPicture(std::string_view relativePath);
// Whether a packaged picture is there and its file starts as a PNG or JPEG does; reads the
// header only, so nothing is decoded or kept.
bool pictureExists(std::string_view relativePath);
// A picture file; nullptr when it is missing or cannot be decoded.
TextureRef loadPictureFile(const std::filesystem::path& file);

}  // namespace engine
