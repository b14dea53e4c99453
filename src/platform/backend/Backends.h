#pragma once
// Chooses and makes a backend by name: "desktop" (an SDL window) or "headless".

#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Result.h"

namespace engine {

struct BackendOptions {
  bool headless = false;
  int width = 1280;
  int height = 720;
  int framesPerSecond = 60;  // the fixed step of the headless clock
};

// The headless backend, or a desktop one; that fails when no display is there.
Result<std::unique_ptr<Backend>> makeBackend(const BackendOptions& options);

// The folder of the running program, or an empty path where the platform cannot say.
std::filesystem::path executableFolder();

}  // namespace engine
