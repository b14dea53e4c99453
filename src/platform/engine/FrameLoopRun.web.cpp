// In a browser the main thread is the page's: a blocking loop would freeze it. The browser calls
// a frame at each of its animation frames instead, which also paces the loop and rests it while
// the page is hidden. run() does not return: main's objects stay alive for the callbacks, and
// the loop runs as long as the page does.

#include <emscripten/emscripten.h>

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"

namespace engine {

void FrameLoop::run() {
  emscripten_set_main_loop(
      [] {
        Application::clearQuit();  // Application::canQuit
        runFrame();
      },
      0, true);
}

}  // namespace engine
