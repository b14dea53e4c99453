#include "platform/backend/HeadlessBackend.h"

#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"

namespace engine {

HeadlessBackend::HeadlessBackend(int width, int height, int framesPerSecond)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond) {
  Canvas::setWindowSize(width, height);
}

std::int64_t HeadlessBackend::frameNanoseconds() {
  // Frame n ends at n * 1e9 / fps nanoseconds exactly; the step is the difference.
  std::int64_t before = frame_ * 1'000'000'000 / framesPerSecond_;
  ++frame_;
  return frame_ * 1'000'000'000 / framesPerSecond_ - before;
}

bool HeadlessBackend::screenshot(Scene&, const std::filesystem::path& file) {
  traceError(cat("screenshot ", file.string(), ": this build draws no frames"));
  return false;
}

}  // namespace engine
