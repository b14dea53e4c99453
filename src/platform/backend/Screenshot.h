#pragma once
// Saves a drawn frame as a PNG file.

#include <SDL2/SDL.h>

#include <filesystem>

namespace engine {

// Writes the surface with SDL_image; false (and an error line in the trace log) on failure.
bool savePng(SDL_Surface* surface, const std::filesystem::path& file);

}  // namespace engine
