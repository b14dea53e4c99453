/*
 * Keeps the suspended coroutines of the current engine context in a list and resumes those whose
 * wait has ended. A co_await on one of the wait types appends an entry stamped with a rising
 * sequence number; a later pass picks entries by that number and by kind, removes them and resumes
 * their handles. Destroying a Routine frees its frame at once, unless that frame is executing, in
 * which case the pass that resumed it frees it.
 */
#include "platform/engine/Routine.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/engine/Context.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"

namespace engine {
namespace {

using Waiting = RoutineState::Waiting;

RoutineState& routines() { return Context::current().routines; }
std::uint64_t nextSequence() { return routines().sequence; }
std::list<Waiting>& waiting() { return routines().waiting; }
std::vector<std::coroutine_handle<>>& running() { return routines().running; }
std::vector<std::coroutine_handle<>>& orphans() { return routines().orphans; }

bool isDue(const Waiting& w) {
  switch (w.kind) {
    case Waiting::Kind::Time:
      return Time::scaledNanoseconds() >= w.resumeAt;
    case Waiting::Kind::Condition:
      return w.ready();
    case Waiting::Kind::EndOfFrame:
      // End-of-frame entries are never due here; resumeEndOfFrame() picks them by kind instead.
      return false;
  }
  return false;
}

// Resumes, in the order they began to wait, the routines that waited before this call and whose
// wait has ended; routines that start waiting during the pass wait for the next one. A resumed
// routine may destroy others, so the list is searched afresh after each resume.
template <typename Pred>
void resumeWhere(Pred due) {
  auto& list = waiting();
  // With the counter at 5, a routine that waits again during this pass gets 5 and fails the test 5
  // < 5. Without the limit, a routine looping on WaitSeconds{0} would keep this loop from ending.
  const std::uint64_t limit = nextSequence();
  for (;;) {
    auto it = std::find_if(list.begin(), list.end(),
                           [&](const Waiting& w) { return w.sequence < limit && due(w); });
    if (it == list.end()) return;
    std::coroutine_handle<> h = it->handle;
    // The entry goes before the resume, since the routine may queue itself again under the same
    // handle.
    list.erase(it);
    running().push_back(h);
    h.resume();
    running().pop_back();
    // The orphan may have queued a new wait before suspending, so that entry must go before its
    // frame does.
    if (std::erase(orphans(), h) > 0) {
      RoutineScheduler::forget(h);
      h.destroy();
    }
  }
}

}  // namespace

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    // Rethrows the exception in flight to read its message; it stops here, and the routine then
    // counts as done.
    throw;
  } catch (const std::exception& e) {
    traceError(cat("frame routine failed: ", e.what()));
  } catch (...) {
    traceError("frame routine failed");
  }
}

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    this->~Routine();
    handle_ = std::exchange(other.handle_, nullptr);
  }
  return *this;
}

Routine::~Routine() {
  if (!handle_) return;
  if (std::find(running().begin(), running().end(), handle_) != running().end()) {
    orphans().push_back(handle_);
    return;
  }
  RoutineScheduler::forget(handle_);
  handle_.destroy();
}

void WaitSeconds::await_suspend(std::coroutine_handle<> h) const {
  auto nanos = static_cast<std::int64_t>(std::llround(seconds * 1e9));
  RoutineScheduler::waitUntilTime(h, Time::scaledNanoseconds() + nanos);
}

void RoutineScheduler::waitUntilTime(std::coroutine_handle<> h, std::int64_t at) {
  waiting().push_back({h, Waiting::Kind::Time, at, {}, routines().sequence++});
}
void RoutineScheduler::waitEndOfFrame(std::coroutine_handle<> h) {
  waiting().push_back({h, Waiting::Kind::EndOfFrame, 0, {}, routines().sequence++});
}
void RoutineScheduler::waitUntil(std::coroutine_handle<> h, std::function<bool()> ready) {
  waiting().push_back({h, Waiting::Kind::Condition, 0, std::move(ready), routines().sequence++});
}
void RoutineScheduler::forget(std::coroutine_handle<> h) {
  waiting().remove_if([h](const Waiting& w) { return w.handle == h; });
}

void RoutineScheduler::resumeDue() { resumeWhere(isDue); }
void RoutineScheduler::resumeEndOfFrame() {
  resumeWhere([](const Waiting& w) { return w.kind == Waiting::Kind::EndOfFrame; });
}
std::size_t RoutineScheduler::waitingCount() { return waiting().size(); }

std::optional<std::int64_t> RoutineScheduler::nextResume() {
  std::optional<std::int64_t> next;
  for (const Waiting& w : waiting()) {
    // An overdue timer gives a moment before now.
    const std::int64_t at = w.kind == Waiting::Kind::Time ? w.resumeAt : Time::scaledNanoseconds();
    if (!next || at < *next) next = at;
  }
  return next;
}
void RoutineScheduler::clear() {
  waiting().clear();
  orphans().clear();
}

}  // namespace engine
