#pragma once
// Work for another thread. A task runs on a small pool of worker threads; its result comes back
// to the main thread, as a Result, in the first frame after the work has ended, and only while
// the component that owns the task lives: the reply of a task whose owner has been freed is
// dropped, nothing is called. A routine of the owner awaits it:
//
//   engine::Task<HttpResponse> probe = engine::runTask(this, [url] { return httpGet(url); });
//   engine::Result<HttpResponse> answer = co_await probe;
//
// or a reply runs on the main thread:
//
//   engine::runTask(this, work).then([this](engine::Result<Clip> clip) { ... });
//
// The work returns a T or a Result<T>; one that throws fails with the exception's message. Work
// that may block takes a `const std::atomic<bool>& stop` and ends early once it is set: by
// Task::cancel() or when the pool stops. The task's fields are written on the main thread only,
// so they are read without locks.

#include <atomic>
#include <cassert>
#include <condition_variable>
#include <coroutine>
#include <cstddef>
#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/Result.h"
#include "platform/engine/Routine.h"

namespace engine {

// The worker threads: at most ThreadCount, started as work comes, joined by stop().
class TaskPool {
 public:
  static constexpr std::size_t ThreadCount = 4;
  using StopFlag = std::shared_ptr<std::atomic<bool>>;

  // The pool of the app.
  static TaskPool& shared();

  TaskPool() = default;
  ~TaskPool() { stop(); }
  TaskPool(const TaskPool&) = delete;
  TaskPool& operator=(const TaskPool&) = delete;

  // Safe from any thread. `stop` is set when the pool stops before or while the work runs.
  void push(StopFlag stop, std::function<void()> work);
  // Sets the stop flag of the work running, drops the work not started and joins the threads;
  // the next push starts them again. The program calls it before it ends, so no thread outlives
  // what it hands work to.
  void stop();
  std::size_t threadsStarted();

 private:
  struct Item {
    StopFlag stop;
    std::function<void()> work;
  };
  void loop(std::size_t index);

  std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Item> queue_;
  std::vector<std::thread> threads_;
  std::vector<StopFlag> running_;  // the stop flag of each thread's work, empty while idle
  std::size_t idle_ = 0;
  bool stopping_ = false;
};

// Runs `work` on the main thread in the next frame, while `owner` lives. Safe from any thread,
// so it is how a callback on a thread of a library hands its result on; the handle is taken on
// the main thread (where the callback is made).
template <typename T, typename Work>
void replyTo(Handle<T> owner, Work work) {
  MainThreadQueue::post([owner, work = std::move(work)]() mutable {
    if (T* target = owner.get()) work(*target);
  });
}

template <typename T>
class Task;

namespace detail {

template <typename R>
struct TaskValue {
  using type = R;
};
template <typename T>
struct TaskValue<Result<T>> {
  using type = T;
};

template <typename Work>
using WorkReturn = std::conditional_t<std::is_invocable_v<Work&, const std::atomic<bool>&>,
                                      std::invoke_result<Work&, const std::atomic<bool>&>,
                                      std::invoke_result<Work&>>;
template <typename Work>
using WorkValue = typename TaskValue<typename WorkReturn<Work>::type>::type;

template <typename Work>
decltype(auto) invokeWork(Work& work, const std::atomic<bool>& stop) {
  if constexpr (std::is_invocable_v<Work&, const std::atomic<bool>&>)
    return work(stop);
  else
    return work();
}

template <typename T, typename Work>
Result<T> runWork(Work& work, const std::atomic<bool>& stop) {
  try {
    if constexpr (std::is_void_v<typename WorkReturn<Work>::type>) {
      invokeWork(work, stop);
      return {};
    } else {
      return invokeWork(work, stop);
    }
  } catch (const std::exception& e) {
    return Failure(e.what());
  } catch (...) {
    return Failure("the work failed");
  }
}

template <typename T>
struct TaskState {
  explicit TaskState(Handle<Component> owner) : owner(owner) {}
  const Handle<Component> owner;
  std::atomic<bool> stop{false};
  std::optional<Result<T>> result;
  std::function<void(Result<T>)> reply;

  void deliver(Result<T> value) {
    if (!owner.get()) return;
    result = std::move(value);
    if (reply) std::exchange(reply, nullptr)(std::move(*result));
  }
};

}  // namespace detail

template <typename T>
class Task {
  using State = detail::TaskState<T>;

 public:
  Task() = default;

  // Whether the result has reached the main thread (never, for an owner freed before that).
  bool done() const { return state_ && state_->result.has_value(); }
  // Asks the work to end early; its result, most often a failure, still comes back.
  void cancel() const {
    if (state_) state_->stop = true;
  }
  // Hands the result, on the main thread, to `reply` instead of an awaiting routine: a task's
  // result is taken once, by one or the other.
  const Task& then(std::function<void(Result<T>)> reply) const {
    assert(state_ && "a reply for a task that was never started");
    state_->reply = std::move(reply);
    return *this;
  }

  // What `co_await task` waits on; trivially destructible (see Routine.h), so the routine keeps
  // the Task itself, as a local, while it waits: awaiting a temporary does not compile.
  struct Awaiter {
    State* state;
    bool await_ready() const noexcept { return state->result.has_value(); }
    void await_suspend(std::coroutine_handle<> h) const {
      RoutineScheduler::waitUntil(h, [s = state] { return s->result.has_value(); });
    }
    Result<T> await_resume() const { return std::move(*state->result); }
  };
  Awaiter operator co_await() const& { return {state_.get()}; }
  void operator co_await() const&& = delete;

 private:
  template <typename Work>
  friend Task<detail::WorkValue<Work>> runTask(Handle<Component> owner, Work work);
  explicit Task(Handle<Component> owner) : state_(std::make_shared<State>(owner)) {}

  std::shared_ptr<State> state_;
};

// Starts `work` on the pool for `owner` (see the top of this file).
template <typename Work>
Task<detail::WorkValue<Work>> runTask(Handle<Component> owner, Work work) {
  using T = detail::WorkValue<Work>;
  Task<T> task(owner);
  auto state = task.state_;
  // The worker touches only the stop flag; the result goes to the state on the main thread.
  TaskPool::StopFlag stop(state, &state->stop);
  TaskPool::shared().push(std::move(stop), [state, work = std::move(work)]() mutable {
    Result<T> result = detail::runWork<T>(work, state->stop);
    MainThreadQueue::post(
        [state, result = std::move(result)]() mutable { state->deliver(std::move(result)); });
  });
  return task;
}

}  // namespace engine
