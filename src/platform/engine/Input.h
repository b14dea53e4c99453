#pragma once
// The input state of the current frame, as the backend (or an automation script) reported it.
// Positions are window pixels with the origin at the top left; screenPosition() gives the
// pointer with the origin at the bottom left, the convention of screen-space code.

#include <string>

namespace engine {

struct Point {
  float x = 0;
  float y = 0;
  friend bool operator==(const Point&, const Point&) = default;
};

class Input {
 public:
  static Point pointerPosition();
  static Point screenPosition();  // origin bottom left
  static bool pointerHeld();
  static bool pointerPressedThisFrame();
  static bool pointerReleasedThisFrame();
  // Horizontal pointer movement this frame in window pixels (positive to the right).
  static float horizontalMovement();
  static int touchCount();
  static bool backKeyThisFrame();
  // Text typed this frame (UTF-8), for the focused input field.
  static const std::string& typedText();

  // Takes this frame's back key and typed text away from everything that reads them later in the
  // frame: a view that covers the app (a full-screen ad) keeps the keys for itself.
  static void swallowKeys();

  // Written by backends and the script runner, between frames.
  static void beginFrame();
  static void setWindowHeight(int height);
  static int windowHeight();
  static void movePointer(Point windowPixels);
  static void pressPointer(Point windowPixels);
  static void releasePointer(Point windowPixels);
  static void setTouchCount(int count);
  static void pressBackKey();
  static void addTypedText(const std::string& utf8);
  static void reset();
};

// The input state of one engine context (Context.h).
struct InputState {
  Point position;
  bool held = false;
  bool pressed = false;
  bool released = false;
  bool back = false;
  int touches = 0;
  int windowHeight = 720;
  float movement = 0;
  std::string typed;
};

}  // namespace engine
