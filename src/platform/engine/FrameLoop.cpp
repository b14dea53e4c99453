/*
 * Runs the steps of one frame and decides whether the loop may sleep before the next. Callbacks
 * are registered into the current context's state, runFrame calls them at fixed points, and rest,
 * called after a frame, counts unchanged frames in that same state. A backend must be set before
 * either of the two runs.
 */
#include "platform/engine/FrameLoop.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <utility>

#include "platform/engine/Application.h"
#include "platform/engine/Context.h"
#include "platform/engine/Guarded.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"

namespace engine {
namespace {

FrameLoopState& loop() { return Context::current().frameLoop; }

}  // namespace

void FrameLoop::addSystem(System system) { loop().systems.push_back(std::move(system)); }
void FrameLoop::addPreRender(System system) { loop().preRender.push_back(std::move(system)); }
void FrameLoop::afterNextFrame(System work) { loop().afterNextFrame.push_back(std::move(work)); }

void FrameLoop::addAwakeCheck(std::function<bool()> awake) {
  loop().awakeChecks.push_back(std::move(awake));
}

void FrameLoop::clearSystems() {
  loop().systems.clear();
  loop().preRender.clear();
  loop().afterNextFrame.clear();
  loop().awakeChecks.clear();
}

void FrameLoop::setBackend(Backend* backend) { loop().backend.store(backend); }
Backend* FrameLoop::backend() { return loop().backend.load(); }

void FrameLoop::runFrame() {
  FrameLoopState& s = loop();
  Backend* backend = s.backend.load();
  assert(backend && "the frame loop needs a backend");
  Time::advance(backend->frameNanoseconds());
  backend->pollEvents();
  MainThreadQueue::drain();
  for (auto& system : s.systems) runGuarded("engine system", system);
  if (Scene* scene = SceneManager::current()) scene->update();
  RoutineScheduler::resumeDue();
  for (auto& step : s.preRender) runGuarded("layout", step);
  if (Scene* scene = SceneManager::current()) backend->render(*scene);
  // The list is emptied before its work runs, so work that calls afterNextFrame again does not
  // disturb this iteration and waits for the following frame.
  for (auto& work : std::exchange(s.afterNextFrame, {})) runGuarded("after a frame", work);
  RoutineScheduler::resumeEndOfFrame();
  if (Scene* scene = SceneManager::current()) scene->endFrame();
  SceneManager::applyPendingLoad();
  // Cleared last, so that the steps above all see the events polled at the start, and what is
  // injected between frames reaches the next one.
  Input::beginFrame();
}

bool FrameLoop::rest() {
  FrameLoopState& s = loop();
  Backend* backend = s.backend.load();
  // A wait does not reset the count: after waking, one more unchanged frame is enough to rest
  // again, while a changed one starts the count from zero.
  s.quietFrames = backend->lastFrameUnchanged() ? s.quietFrames + 1 : 0;
  if (s.quietFrames < QuietFramesBeforeRest || Input::pointerHeld() || MainThreadQueue::pending() ||
      Application::quitRequested())
    return false;
  for (auto& awake : s.awakeChecks)
    if (awake()) return false;
  std::int64_t wait = RestLimit;
  if (auto next = RoutineScheduler::nextResume()) {
    // Routine times are scaled; a paused clock (scale 0) never brings them nearer.
    const double scale = Time::timeScale();
    if (scale > 0) {
      // Converts scaled time left into real time: 300 ms at scale 2 is a wait of 150 ms. At scale
      // 0.1 it would be 3 s, which the clamp cuts to RestLimit, and an overdue routine gives 0, so
      // the loop goes on without waiting.
      const double left = static_cast<double>(*next - Time::scaledNanoseconds()) / scale;
      wait = std::clamp<std::int64_t>(std::llround(left), 0, RestLimit);
    }
    if (wait == 0) return false;
  }
  backend->waitForEvents(wait);
  return true;
}

}  // namespace engine
