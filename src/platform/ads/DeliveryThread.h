#pragma once
// A thread of its own that runs callbacks when they fall due on the engine's clock. The frame
// loop releases, once per frame, the callbacks due by then and waits until the thread has run
// them: the callbacks really run off the main thread, yet a headless run gets each of them in the
// same frame every time. Work posted while a frame's callbacks run waits for the next frame.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <utility>

namespace ads {

class DeliveryThread {
 public:
  DeliveryThread();
  ~DeliveryThread();  // pending work is dropped
  DeliveryThread(const DeliveryThread&) = delete;
  DeliveryThread& operator=(const DeliveryThread&) = delete;

  // Safe from any thread, the delivery thread included.
  void post(std::int64_t dueNanoseconds, std::function<void()> work);
  // Runs on the delivery thread everything posted before this call and due by `now`, and waits
  // until it has run.
  void runDue(std::int64_t nowNanoseconds);

 private:
  struct Key {
    std::int64_t due;
    std::uint64_t order;
    friend auto operator<=>(const Key&, const Key&) = default;
  };
  bool hasReleased() const;
  void loop();

  std::mutex lock_;
  std::condition_variable changed_;
  std::map<Key, std::function<void()>> pending_;
  std::uint64_t nextOrder_ = 0;
  std::uint64_t releasedBefore_ = 0;  // order numbers below this may run
  std::int64_t now_ = 0;
  bool running_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace ads
