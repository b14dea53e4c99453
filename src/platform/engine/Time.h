#pragma once
// Engine time. The clock counts integer nanoseconds so that a headless run at a fixed step gives
// exactly the same times every run; seconds are derived from the counts, never accumulated.

#include <cstdint>

namespace engine {

class Time {
 public:
  // Seconds the current frame advanced, unscaled and scaled by timeScale().
  static double unscaledDeltaTime();
  static double deltaTime();
  // Seconds since the engine started, unscaled and scaled.
  static double realtimeSinceStartup();
  static double time();
  static std::int64_t scaledNanoseconds();
  static std::int64_t frameCount();

  static double timeScale();
  static void setTimeScale(double scale);

  // Called by the frame loop once per frame with the unscaled duration of that frame.
  static void advance(std::int64_t nanoseconds);
  static void reset();
};

// The clock of one engine context (Context.h).
struct TimeState {
  std::int64_t unscaled = 0;
  std::int64_t scaled = 0;
  std::int64_t delta = 0;
  std::int64_t scaledDelta = 0;
  std::int64_t frames = 0;
  double scale = 1.0;
};

}  // namespace engine
