// The frame loop's own loop, where the program owns its thread (FrameLoopRun.web.cpp is the
// browser's).

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"

namespace engine {

void FrameLoop::run() {
  while (!Application::quitRequested()) {
    runFrame();
    rest();
  }
}

}  // namespace engine
