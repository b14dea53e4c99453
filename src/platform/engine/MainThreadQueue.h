#pragma once
// Work that other threads hand to the main thread. Posting is safe from any thread; the frame loop
// drains the queue once per frame, after reading input, so the work runs between components' turns.

#include <functional>
#include <mutex>
#include <vector>

namespace engine {

class MainThreadQueue {
 public:
  // Also wakes a frame loop resting between frames.
  static void post(std::function<void()> work);
  static bool pending();
  // Runs the work posted before the call; work posted while draining waits for the next frame.
  static void drain();
};

// The queue of one engine context (Context.h).
struct MainThreadQueueState {
  std::mutex lock;
  std::vector<std::function<void()>> queue;
};

}  // namespace engine
