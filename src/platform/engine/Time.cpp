/*
 * Holds one clock of integer counts that advance() moves on once per frame; the getters read it
 * and divide by 1e9 for seconds. Scaled and unscaled time run side by side.
 */
#include "platform/engine/Time.h"

#include <cassert>
#include <cmath>

namespace engine {
namespace {

struct Clock {
  std::int64_t unscaled = 0;
  std::int64_t scaled = 0;
  std::int64_t delta = 0;
  std::int64_t scaledDelta = 0;
  std::int64_t frames = 0;
  double scale = 1.0;
};

Clock& clock() {
  static Clock c;
  return c;
}

constexpr double NanosPerSecond = 1e9;

}  // namespace

double Time::unscaledDeltaTime() { return clock().delta / NanosPerSecond; }
double Time::deltaTime() { return clock().scaledDelta / NanosPerSecond; }
double Time::realtimeSinceStartup() { return clock().unscaled / NanosPerSecond; }
double Time::time() { return clock().scaled / NanosPerSecond; }
std::int64_t Time::scaledNanoseconds() { return clock().scaled; }
std::int64_t Time::frameCount() { return clock().frames; }
double Time::timeScale() { return clock().scale; }

void Time::setTimeScale(double scale) {
  assert(scale >= 0 && "time scale must not be negative");
  clock().scale = scale;
}

void Time::advance(std::int64_t nanoseconds) {
  Clock& c = clock();
  c.delta = nanoseconds;
  // At scale 1 the integer is used untouched, without a trip through double. Otherwise it is
  // rounded: 16666667 at scale 0.5 gives 8333334. Scale 0 stops scaled time while unscaled time
  // and frames go on.
  c.scaledDelta = c.scale == 1.0 ? nanoseconds : std::llround(nanoseconds * c.scale);
  c.unscaled += c.delta;
  c.scaled += c.scaledDelta;
  ++c.frames;
}

void Time::reset() { clock() = Clock{}; }

}  // namespace engine
