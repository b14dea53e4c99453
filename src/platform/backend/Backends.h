#pragma once
// Chooses and makes a backend by name: "desktop" (an SDL window) or "headless".

#include <memory>
#include <string>

#include "platform/engine/FrameLoop.h"

namespace engine {

struct BackendOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  int framesPerSecond = 60;  // the fixed step of the headless clock
};

// A desktop backend when a display is there; otherwise nothing, and `why` says what is missing.
std::unique_ptr<Backend> makeBackend(const BackendOptions& options, std::string& why);

}  // namespace engine
