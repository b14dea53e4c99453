#include "platform/backend/SdlHost.h"

#include <SDL2/SDL.h>

namespace engine {

std::string_view sdlHostName() { return "desktop"; }

std::uint32_t sdlHostWindowFlags() { return SDL_WINDOW_RESIZABLE; }

bool sdlHostShapesWindow() { return true; }

void sdlHostPaceFrame(std::uint64_t frameStart) {
  // Without vertical sync a frame loop would otherwise spin a core.
  double spent =
      static_cast<double>(SDL_GetPerformanceCounter() - frameStart) / SDL_GetPerformanceFrequency();
  if (spent < 1.0 / 60) SDL_Delay(static_cast<Uint32>((1.0 / 60 - spent) * 1000));
}

}  // namespace engine
