#pragma once
// PNG (libpng) and JPEG (libjpeg-turbo) to and from RGBA pixels: the two formats the app ships,
// and nothing else, so no other image codec is loaded with the program.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <span>

#include "platform/engine/Result.h"
#include "platform/media/Texture.h"

namespace engine {

// The whole picture as RGBA; the caller has checked its header's size.
Result<TextureRef> decodePng(std::span<const std::uint8_t> bytes);
Result<TextureRef> decodeJpeg(std::span<const std::uint8_t> bytes);

// RGBA rows, `rowBytes` apart, into a PNG file.
Result<void> writePng(const std::filesystem::path& file, const std::uint8_t* rgba, int width,
                      int height, std::ptrdiff_t rowBytes);

}  // namespace engine
