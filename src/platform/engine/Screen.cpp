#include "platform/engine/Screen.h"

#include "platform/engine/Context.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Trace.h"

namespace engine {
namespace {

ScreenState& screen() { return Context::current().screen; }

void resizeTo(WindowSize size, bool fullScreen) {
  Backend* backend = FrameLoop::backend();
  if (!backend) return;
  WindowSize now{backend->windowWidth(), backend->windowHeight()};
  if (size != now || fullScreen) backend->resizeWindow(size.width, size.height, fullScreen);
}

}  // namespace

ScreenOrientation Screen::orientation() { return screen().orientation; }

void Screen::setOrientation(ScreenOrientation orientation) {
  screen().orientation = orientation;
  trace(cat("Screen orientation: ", name(orientation)));
  if (Backend* backend = FrameLoop::backend())
    resizeTo(shapeFor({backend->windowWidth(), backend->windowHeight()}), false);
}

WindowSize Screen::shapeFor(WindowSize size) {
  bool portrait = size.height > size.width;
  switch (screen().orientation) {
    case ScreenOrientation::LandscapeLeft:
      return portrait ? WindowSize{size.height, size.width} : size;
    case ScreenOrientation::Portrait:
      return size.width > size.height ? WindowSize{size.height, size.width} : size;
    case ScreenOrientation::AutoRotation:
      break;
  }
  return size;
}

bool Screen::neverSleep() { return screen().neverSleep; }

void Screen::setNeverSleep(bool never) {
  screen().neverSleep = never;
  if (Backend* backend = FrameLoop::backend()) backend->keepAwake(never);
}

void Screen::setResolution(int width, int height, bool fullScreen) {
  if (width <= 0 || height <= 0) {
    traceError(cat("screen: refused resolution ", width, " x ", height));
    return;
  }
  resizeTo({width, height}, fullScreen);
}

std::string_view Screen::name(ScreenOrientation orientation) {
  switch (orientation) {
    case ScreenOrientation::LandscapeLeft:
      return "LandscapeLeft";
    case ScreenOrientation::Portrait:
      return "Portrait";
    case ScreenOrientation::AutoRotation:
      break;
  }
  return "AutoRotation";
}

void Screen::reset() { screen() = {}; }

}  // namespace engine
