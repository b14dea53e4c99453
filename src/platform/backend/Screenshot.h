#pragma once
// Saves a drawn frame as a PNG file.

#include <SDL2/SDL.h>

#include <filesystem>

#include "platform/engine/Result.h"

namespace engine {

// Writes the surface as an RGBA PNG.
Result<void> savePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
