/*
 * Runs posted callbacks on a thread of its own, but at moments the caller of runDue() picks.
 * post() queues work by due time and then posting order; runDue() releases what is due and blocks
 * until the thread has finished it. One lock guards the queue and flags, and one condition
 * variable signals both ways.
 */
#include "platform/ads/DeliveryThread.h"

#include "platform/engine/Guarded.h"

namespace ads {

DeliveryThread::DeliveryThread() : thread_([this] { loop(); }) {}

DeliveryThread::~DeliveryThread() {
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
}

void DeliveryThread::post(std::int64_t due, std::function<void()> work) {
  std::lock_guard guard(lock_);
  pending_.emplace(Key{due, nextOrder_++}, std::move(work));
}

bool DeliveryThread::hasReleased() const {
  for (const auto& [key, work] : pending_) {
    if (key.due > now_) return false;
    if (key.order < releasedBefore_) return true;
  }
  return false;
}

void DeliveryThread::runDue(std::int64_t now) {
  std::unique_lock guard(lock_);
  now_ = now;
  // Work posted by a callback from now on gets a higher order and waits for the next runDue(), so
  // callbacks that post more cannot keep this call waiting.
  releasedBefore_ = nextOrder_;
  // Most frames have nothing due: waking the thread for nothing cost a third of a frame's work.
  if (!hasReleased()) return;
  changed_.notify_all();
  changed_.wait(guard, [this] { return !running_ && !hasReleased(); });
}

void DeliveryThread::loop() {
  std::unique_lock guard(lock_);
  for (;;) {
    changed_.wait(guard, [this] { return stopping_ || hasReleased(); });
    // Work still queued at shutdown is dropped unrun.
    if (stopping_) return;
    auto next = pending_.begin();
    while (next->first.order >= releasedBefore_) ++next;
    std::function<void()> work = std::move(next->second);
    pending_.erase(next);
    running_ = true;
    // The callback runs unlocked, so it can call post() without deadlock.
    guard.unlock();
    engine::runGuarded("ad network callback", work);
    work = nullptr;  // what the callback holds goes here, off the lock
    guard.lock();
    running_ = false;
    changed_.notify_all();
  }
}

}  // namespace ads
