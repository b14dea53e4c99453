/*
 * Keeps the orientation and sleep setting in the context's ScreenState and passes requests to the
 * frame loop's backend when there is one. For a fixed orientation, shapeFor() decides whether
 * width and height swap, and resizeTo() asks for the new window.
 */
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
  // Full screen is asked for even at an unchanged size, since equal sizes do not rule out a change
  // of mode.
  if (size != now || fullScreen) backend->resizeWindow(size.width, size.height, fullScreen);
}

bool isPortrait(WindowSize size) { return size.height > size.width; }
WindowSize turned(WindowSize size) { return {size.height, size.width}; }

}  // namespace

ScreenOrientation Screen::orientation() { return screen().orientation; }

void Screen::setOrientation(ScreenOrientation orientation) {
  ScreenState& state = screen();
  Backend* backend = FrameLoop::backend();
  WindowSize now =
      backend ? WindowSize{backend->windowWidth(), backend->windowHeight()} : WindowSize{};
  // Under automatic rotation the window has the shape the device is held in (or the user gave
  // it): a fixed orientation keeps that shape to return to, as a phone turns back when the app
  // lets it rotate again.
  if (state.orientation == ScreenOrientation::AutoRotation) state.held = now;
  // Stored before shapeFor() is called below, which reads it.
  state.orientation = orientation;
  trace(cat("Screen orientation: ", name(orientation)));
  if (!backend) return;
  // Leaving automatic rotation at 400 x 800 for landscape gives 800 x 400; returning finds a
  // portrait shape held and turns the window back. The shape returns, not the size: a window since
  // resized to 1000 x 500 becomes 500 x 1000.
  if (orientation != ScreenOrientation::AutoRotation)
    resizeTo(shapeFor(now), false);
  else if (state.held != WindowSize{} && isPortrait(state.held) != isPortrait(now))
    resizeTo(turned(now), false);
}

// Both comparisons are strict, so a square window is left as it is in either fixed orientation.
WindowSize Screen::shapeFor(WindowSize size) {
  switch (screen().orientation) {
    case ScreenOrientation::LandscapeLeft:
      return isPortrait(size) ? turned(size) : size;
    case ScreenOrientation::Portrait:
      return size.width > size.height ? turned(size) : size;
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

// The held size goes back to 0 x 0, which setOrientation() takes as no shape to return to.
void Screen::reset() { screen() = {}; }

}  // namespace engine
