#include "platform/backend/SdlHost.h"

namespace engine {

std::string_view sdlHostName() { return "web"; }

bool sdlHostShapesWindow() { return false; }

// A frame is one animation frame of the browser (FrameLoop::run); a sleep would only block its
// main thread.
void sdlHostPaceFrame(std::uint64_t) {}

}  // namespace engine
