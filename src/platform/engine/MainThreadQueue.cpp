/*
 * Passes closures from other threads to the frame loop through a vector guarded by a mutex.
 */
#include "platform/engine/MainThreadQueue.h"

#include "platform/engine/Context.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Guarded.h"

namespace engine {
namespace {

MainThreadQueueState& state() { return Context::current().mainThreadQueue; }

}  // namespace

void MainThreadQueue::post(std::function<void()> work) {
  {
    MainThreadQueueState& s = state();
    std::lock_guard guard(s.lock);
    s.queue.push_back(std::move(work));
  }
  // Called after the lock is released, so a loop that wakes at once does not block on it in drain.
  if (Backend* backend = FrameLoop::backend()) backend->wake();
}

bool MainThreadQueue::pending() {
  MainThreadQueueState& s = state();
  std::lock_guard guard(s.lock);
  return !s.queue.empty();
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> ready;
  {
    MainThreadQueueState& s = state();
    std::lock_guard guard(s.lock);
    // Takes the whole list and runs it outside the lock, since work that posts again would
    // otherwise lock the same mutex twice.
    ready.swap(s.queue);
  }
  for (auto& work : ready) runGuarded("posted work", work);
}

}  // namespace engine
