#include "platform/backend/SdlHost.h"

#include <SDL2/SDL.h>

namespace engine {

std::string_view sdlHostName() { return "web"; }

std::uint32_t sdlHostWindowFlags() { return SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI; }

bool sdlHostShapesWindow() { return false; }

// A frame is one animation frame of the browser (FrameLoop::run); a sleep would only block its
// main thread.
void sdlHostPaceFrame(std::uint64_t) {}

}  // namespace engine
