/*
 * Holds what the pointer, touches and keys did, for code that polls during a frame. Writers and
 * readers share the current context's state. The frame loop calls beginFrame after the frame's
 * work, which clears the one-frame facts but keeps position, held and touch count.
 */
#include "platform/engine/Input.h"

#include "platform/engine/Context.h"

namespace engine {
namespace {

InputState& state() { return Context::current().input; }

}  // namespace

Point Input::pointerPosition() { return state().position; }
Point Input::screenPosition() {
  // In a window 720 high, a pointer 100 below the top is 620 above the bottom.
  return {state().position.x, static_cast<float>(state().windowHeight) - state().position.y};
}
bool Input::pointerHeld() { return state().held; }
bool Input::pointerPressedThisFrame() { return state().pressed; }
bool Input::pointerReleasedThisFrame() { return state().released; }
float Input::horizontalMovement() { return state().movement; }
int Input::touchCount() { return state().touches; }
bool Input::backKeyThisFrame() { return state().back; }
const std::string& Input::typedText() { return state().typed; }

void Input::beginFrame() {
  InputState& s = state();
  s.pressed = s.released = s.back = false;
  s.typed.clear();
  s.movement = 0;
}

void Input::swallowKeys() {
  state().back = false;
  state().typed.clear();
}

void Input::setWindowHeight(int height) { state().windowHeight = height; }
int Input::windowHeight() { return state().windowHeight; }

void Input::movePointer(Point p) {
  InputState& s = state();
  // Summed, not replaced: moves from 10 to 14 to 11 within one frame give 4 - 3 = 1. It must come
  // before the position is overwritten.
  s.movement += p.x - s.position.x;
  s.position = p;
}

void Input::pressPointer(Point p) {
  movePointer(p);
  state().held = true;
  state().pressed = true;
}

// Leaves pressed alone, so a tap that starts and ends within one frame shows both flags, with held
// already false.
void Input::releasePointer(Point p) {
  movePointer(p);
  state().held = false;
  state().released = true;
}

void Input::setTouchCount(int count) { state().touches = count; }
void Input::pressBackKey() { state().back = true; }
void Input::addTypedText(const std::string& utf8) { state().typed += utf8; }
void Input::reset() { state() = InputState{}; }

}  // namespace engine
