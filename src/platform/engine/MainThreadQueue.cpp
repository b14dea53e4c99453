/*
 * Collects work under a mutex and runs it, in posting order, on the thread that calls drain.
 */
#include "platform/engine/MainThreadQueue.h"

#include <mutex>
#include <vector>

#include "platform/engine/Guarded.h"

namespace engine {
namespace {

std::mutex& lock() {
  static std::mutex m;
  return m;
}
std::vector<std::function<void()>>& queue() {
  static std::vector<std::function<void()>> q;
  return q;
}

}  // namespace

void MainThreadQueue::post(std::function<void()> work) {
  std::lock_guard guard(lock());
  queue().push_back(std::move(work));
}

void MainThreadQueue::drain() {
  std::vector<std::function<void()>> ready;
  {
    std::lock_guard guard(lock());
    // Swapped out so the work runs unlocked: a task that posts would otherwise lock a mutex its
    // thread already holds.
    ready.swap(queue());
  }
  for (auto& work : ready) runGuarded("posted work", work);
}

}  // namespace engine
