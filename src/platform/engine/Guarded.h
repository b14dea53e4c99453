#pragma once
// Runs work that may throw. A failure is written to the trace log and ends only that piece of
// work, so that one faulty component, handler or posted task never stops the app.

#include <concepts>
#include <exception>
#include <string_view>

#include "platform/engine/Trace.h"

namespace engine {

template <typename Work>
void runGuarded(std::string_view what, Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    traceError(cat(what, " failed: ", e.what()));
  }
}

// The same, with the description made only when the work fails: per-frame work runs for every
// component of a scene, and its description names the object.
template <typename Describe, typename Work>
requires std::invocable<Describe>
void runGuarded(Describe&& describe, Work&& work) {
  try {
    work();
  } catch (const std::exception& e) {
    traceError(cat(describe(), " failed: ", e.what()));
  }
}

}  // namespace engine
