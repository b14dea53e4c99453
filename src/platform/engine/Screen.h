#pragma once
// The screen as the app sees it: its orientation, whether it may go to sleep, and its resolution.
// On a phone these belong to the system. On the desktop an orientation is the window's shape:
// portrait is taller than wide, landscape-left wider than tall, and automatic rotation keeps
// whatever shape the user gives the window, turning it back to the shape it had before a fixed
// orientation turned it. The backend carries the requests out.

#include <string_view>

namespace engine {

enum class ScreenOrientation { LandscapeLeft, Portrait, AutoRotation };

struct WindowSize {
  int width = 0;
  int height = 0;
  friend bool operator==(const WindowSize&, const WindowSize&) = default;
};

class Screen {
 public:
  static ScreenOrientation orientation();
  // Gives the window the orientation's shape now, and keeps it to that shape from then on;
  // automatic rotation gives back the shape the window had when it was last in force.
  static void setOrientation(ScreenOrientation orientation);
  // The size a window of `size` must take for the orientation in force: the same, or turned.
  static WindowSize shapeFor(WindowSize size);

  static bool neverSleep();
  static void setNeverSleep(bool never);

  // A fixed resolution, in a window of that size or full screen.
  static void setResolution(int width, int height, bool fullScreen);

  static std::string_view name(ScreenOrientation orientation);
  // Automatic rotation and the screen saver's default, for a fresh start.
  static void reset();
};

// What one engine context keeps of the screen (Context.h).
struct ScreenState {
  ScreenOrientation orientation = ScreenOrientation::AutoRotation;
  // The window's size when automatic rotation was last left: the device as held.
  WindowSize held;
  bool neverSleep = false;
};

}  // namespace engine
