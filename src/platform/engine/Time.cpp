/*
 * Keeps the current context's clock: advance() adds one frame to its integer nanosecond counts,
 * and the getters turn those into seconds on reading.
 */
#include "platform/engine/Time.h"

#include <cassert>
#include <cmath>

#include "platform/engine/Context.h"

namespace engine {
namespace {

TimeState& clock() { return Context::current().time; }

constexpr double NanosPerSecond = 1e9;

}  // namespace

double Time::unscaledDeltaTime() { return clock().delta / NanosPerSecond; }
double Time::deltaTime() { return clock().scaledDelta / NanosPerSecond; }
double Time::realtimeSinceStartup() { return clock().unscaled / NanosPerSecond; }
double Time::time() { return clock().scaled / NanosPerSecond; }
std::int64_t Time::scaledNanoseconds() { return clock().scaled; }
std::int64_t Time::frameCount() { return clock().frames; }
double Time::timeScale() { return clock().scale; }

// Takes effect from the next advance(); the current frame's scaled delta stays as it was.
void Time::setTimeScale(double scale) {
  assert(scale >= 0 && "time scale must not be negative");
  clock().scale = scale;
}

void Time::advance(std::int64_t nanoseconds) {
  TimeState& c = clock();
  c.delta = nanoseconds;
  // Rounds to the nearest nanosecond: 3 ns at scale 0.5 adds 2.
  c.scaledDelta = c.scale == 1.0 ? nanoseconds : std::llround(nanoseconds * c.scale);
  c.unscaled += c.delta;
  c.scaled += c.scaledDelta;
  ++c.frames;
}

// Puts the scale back to 1 too.
void Time::reset() { clock() = TimeState{}; }

}  // namespace engine
