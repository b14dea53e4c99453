#pragma once
// Frame routines: work that waits across frames, written as C++20 coroutines.
//
//   engine::Routine Blink(SceneObject& o) {
//     o.setActive(true);
//     co_await engine::WaitSeconds{1};
//     o.setActive(false);
//   }
//   component.startRoutine(Blink(mark));
//
// Starting a routine runs its first step at once, inside the call. Afterwards only the frame loop
// resumes it, through the RoutineScheduler. A Routine owns its coroutine frame: destroying it
// (which its component does when its object is destroyed) removes the routine from the scheduler,
// so a routine never resumes after its owner is gone.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <list>
#include <memory>
#include <optional>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class [[nodiscard]] Routine {
 public:
  struct promise_type {
    Routine get_return_object() {
      return Routine(std::coroutine_handle<promise_type>::from_promise(*this));
    }
    std::suspend_never initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  bool done() const { return !handle_ || handle_.done(); }

 private:
  explicit Routine(std::coroutine_handle<promise_type> h) : handle_(h) {}
  std::coroutine_handle<promise_type> handle_;
};

// The set of suspended routines and what each waits for. The frame loop calls resumeDue() after
// the per-frame work and resumeEndOfFrame() after drawing.
class RoutineScheduler {
 public:
  static void waitUntilTime(std::coroutine_handle<> h, std::int64_t scaledNanoseconds);
  static void waitEndOfFrame(std::coroutine_handle<> h);
  static void waitUntil(std::coroutine_handle<> h, std::function<bool()> ready);
  static void forget(std::coroutine_handle<> h);

  static void resumeDue();
  static void resumeEndOfFrame();
  static std::size_t waitingCount();
  // When the next routine resumes, in scaled nanoseconds (Time::scaledNanoseconds): now for one
  // waiting for a condition or the end of the frame; none when no routine waits.
  static std::optional<std::int64_t> nextResume();
  static void clear();
};

// The routines of one engine context (Context.h).
struct RoutineState {
  struct Waiting {
    std::coroutine_handle<> handle;
    enum class Kind { Time, EndOfFrame, Condition } kind;
    std::int64_t resumeAt = 0;
    std::function<bool()> ready;
    std::uint64_t sequence = 0;
  };
  std::uint64_t sequence = 0;
  // A list, so entries can be removed while a resumed routine adds new ones.
  std::list<Waiting> waiting;
  // The routines executing now, innermost last, and those of them whose Routine was destroyed
  // while they ran (a routine that destroys its own object): a running frame cannot be freed under
  // its own feet, so it is freed when it next suspends, and never resumes again.
  std::vector<std::coroutine_handle<>> running;
  std::vector<std::coroutine_handle<>> orphans;
};

// Waits the given seconds of scaled engine time.
struct WaitSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const;
  void await_resume() const noexcept {}
};

// Waits until the current frame has been drawn.
struct WaitEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<> h) const { RoutineScheduler::waitEndOfFrame(h); }
  void await_resume() const noexcept {}
};

// g++ 12 destroys the temporary of a `co_await` expression twice when its type has a non-trivial
// destructor, so an awaitable that held a shared_ptr or a std::function would free what it holds
// twice. Every awaitable here is therefore trivially destructible.

// Waits until a condition holds, tested once per frame. The condition may capture pointers,
// references and plain values, nothing that owns memory.
template <typename Condition>
struct WaitUntil {
  static_assert(std::is_trivially_destructible_v<Condition>,
                "WaitUntil needs a condition that owns nothing (capture pointers or references)");
  Condition ready;
  bool await_ready() { return ready(); }
  void await_suspend(std::coroutine_handle<> h) { RoutineScheduler::waitUntil(h, ready); }
  void await_resume() const noexcept {}
};
template <typename Condition>
WaitUntil(Condition) -> WaitUntil<Condition>;

}  // namespace engine
