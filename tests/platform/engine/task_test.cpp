// Tasks: work on the pool, its result on the main thread for an owner that still lives, awaited
// in a routine as a Result, and a pool that is joined when it stops.

#include "platform/engine/Task.h"

#include <gtest/gtest.h>

#include <atomic>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/EngineFixture.h"

namespace {

using namespace engine;

// An empty component. The tests need it just as the owner a task is tied to, whose life decides
// whether the reply is delivered.
class Owner : public CloneableComponent<Owner> {};

// Work that waits until the test lets it go, so the test decides what happens meanwhile.
struct Gate {
  // A promise gives out its future once and can be set once, so a gate serves a single round; the
  // await test makes a new one for each case.
  std::promise<void> open;
  std::shared_future<void> opened = open.get_future().share();
  // Held through a shared pointer because an atomic cannot be copied, while the work that around()
  // returns can be, and every copy must set the flag this gate watches.
  std::shared_ptr<std::atomic<bool>> started = std::make_shared<std::atomic<bool>>(false);

  template <typename Work>
  auto around(Work work) {
    // Captures copies instead of this, so the work does not depend on where the Gate lives. The
    // flag is set before the wait, which lets waitUntilStarted() return while the work is still
    // held.
    return [work, opened = opened, started = started] {
      *started = true;
      opened.wait();
      return work();
    };
  }
  void waitUntilStarted() const {
    while (!*started) std::this_thread::yield();
  }
};

class TaskTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    sceneFrom([](Scene& s) {
      s.root().addChild("A").addComponent<Owner>();
      s.root().addChild("B").addComponent<Owner>();
    });
  }
  // The pool is joined before the base fixture's teardown, so no worker is still running a task's
  // work by then.
  void TearDown() override {
    TaskPool::shared().stop();
    EngineFixture::TearDown();
  }
  Owner& owner(const char* name) {
    return *SceneManager::current()->find(name)->getComponent<Owner>();
  }
};

TEST_F(TaskTest, TheWorkRunsOnAWorkerAndItsResultComesToTheMainThreadInTheNextFrame) {
  const std::thread::id main = std::this_thread::get_id();
  std::thread::id worker;
  std::thread::id replied;
  std::string value;
  // The worker writes this local without a lock. That works because the main thread reads it only
  // after the reply, which follows the end of the work.
  runTask(&owner("A"), [&worker] {
    worker = std::this_thread::get_id();
    return std::string("done");
  }).then([&](Result<std::string> result) {
    replied = std::this_thread::get_id();
    value = result.value();
  });
  ASSERT_TRUE(framesUntil([&] { return !value.empty(); }));
  EXPECT_NE(worker, main);
  EXPECT_EQ(replied, main);
  EXPECT_EQ(value, "done");
}

// The task is taken by value, so the routine keeps it; the two references must outlive the
// routine. The flag is set after the result, so once it is true the result is in place.
Routine awaitInto(Task<int> task, Result<int>& into, bool& resumed) {
  into = co_await task;
  resumed = true;
}

TEST_F(TaskTest, ARoutineAwaitsTheResultOrTheFailure) {
  struct Case {
    const char* name;
    std::function<Result<int>()> work;
    Result<int> expected;
  };
  // The work returns a Result itself, yet the task is a Task<int>: the result is not wrapped
  // twice. A thrown exception arrives as a Failure with its what() text.
  const std::vector<Case> cases{
      {"a value", [] { return Result<int>(7); }, 7},
      {"a failure", [] { return Result<int>(Failure("no answer")); }, Failure("no answer")},
      {"a throw", []() -> Result<int> { throw std::runtime_error("bad body"); },
       Failure("bad body")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Gate gate;
    // Starts as a failure whose text no case expects, so a result that was never written cannot
    // pass.
    Result<int> got = Failure("not resumed");
    bool resumed = false;
    owner("A").startRoutine(awaitInto(runTask(&owner("A"), gate.around(c.work)), got, resumed));
    gate.waitUntilStarted();
    // The work is known to be blocked at the gate, so these frames prove that the routine stays
    // suspended, whatever the speed of the worker.
    frames(2);
    EXPECT_FALSE(resumed);
    gate.open.set_value();
    ASSERT_TRUE(framesUntil([&] { return resumed; }));
    EXPECT_EQ(got.ok(), c.expected.ok());
    EXPECT_EQ(got.error(), c.expected.error());
    if (c.expected.ok()) EXPECT_EQ(got.value(), c.expected.value());
  }
}

TEST_F(TaskTest, TheReplyOfAFreedOwnerIsDropped) {
  Gate gate;
  bool replied = false;
  Task<int> task = runTask(&owner("A"), gate.around([] { return 1; }));
  task.then([&replied](Result<int>) { replied = true; });
  gate.waitUntilStarted();
  SceneManager::current()->find("A")->destroy();
  // The frame runs before the gate opens, so the work ends only after its owner has gone.
  frames(1);
  gate.open.set_value();
  TaskPool::shared().stop();  // joins the worker, so the reply is on the main-thread queue
  frames(2);
  EXPECT_FALSE(replied);
  // A dropped reply leaves the task not done, even though its work has returned; waiting for
  // done() here would never end.
  EXPECT_FALSE(task.done());
  // Another object made since, perhaps in the freed slot, is not taken for the owner.
  SceneManager::current()->root().addChild("C").addComponent<Owner>();
  frames(1);
  EXPECT_FALSE(replied);
}

TEST_F(TaskTest, ACallbackOnAnotherThreadReachesOnlyALiveOwner) {
  std::vector<std::string> replies;
  // Both handles are taken while their owners live, since B can no longer be looked up once it is
  // destroyed.
  const Handle<Owner> a = &owner("A");
  const Handle<Owner> b = &owner("B");
  SceneManager::current()->find("B")->destroy();
  frames(1);
  std::thread([&] {
    replyTo(a, [&replies](Owner& o) { replies.push_back(o.object().name()); });
    replyTo(b, [&replies](Owner& o) { replies.push_back(o.object().name()); });
  }).join();
  // The other thread has been joined, so both calls were made, yet neither callback has run: they
  // wait for the main thread's next frame.
  EXPECT_TRUE(replies.empty());
  frames(1);
  EXPECT_EQ(replies, std::vector<std::string>{"A"});
}

TEST_F(TaskTest, CancellingStopsItsOwnWorkOnlyAndItsResultStillComes) {
  std::atomic<int> started{0};
  auto spin = [&started](const std::atomic<bool>& stop) -> Result<void> {
    ++started;
    while (!stop) std::this_thread::yield();
    return Failure("stopped");
  };
  // Both tasks must spin at the same time for the wait below to end, so this needs a pool of at
  // least two threads.
  Task<void> cancelled = runTask(&owner("A"), spin);
  Task<void> other = runTask(&owner("A"), spin);
  // A default Result<void> is a success, so the text "stopped" can come only from the callback.
  Result<void> reply;
  cancelled.then([&reply](Result<void> result) { reply = result; });
  while (started < 2) std::this_thread::yield();
  cancelled.cancel();
  ASSERT_TRUE(framesUntil([&] { return cancelled.done(); }));
  EXPECT_EQ(reply.error(), "stopped");
  EXPECT_FALSE(other.done());  // it ends only when the pool stops
}

TEST_F(TaskTest, StoppingThePoolStopsItsWorkDropsWhatHasNotStartedAndJoinsItsThreads) {
  std::atomic<int> spinning{0};
  std::atomic<int> sawStop{0};
  std::atomic<bool> lateRan{false};
  // One spinning task per thread keeps the whole pool busy, so none of the hundred tasks queued
  // next can start before the stop.
  for (std::size_t i = 0; i < TaskPool::ThreadCount; ++i)
    (void)runTask(&owner("A"), [&](const std::atomic<bool>& stop) {
      ++spinning;
      while (!stop) std::this_thread::yield();
      ++sawStop;
    });
  // A hundred more wait for a thread: the pool does not grow past its size.
  for (int i = 0; i < 100; ++i) (void)runTask(&owner("A"), [&lateRan] { lateRan = true; });
  EXPECT_LE(TaskPool::shared().threadsStarted(), TaskPool::ThreadCount);
  while (spinning < static_cast<int>(TaskPool::ThreadCount)) std::this_thread::yield();
  // Called only once every spinner runs, so none of them is dropped as not started. After the join
  // the counters are final and can be compared without waiting.
  TaskPool::shared().stop();
  EXPECT_EQ(sawStop, static_cast<int>(TaskPool::ThreadCount));
  EXPECT_FALSE(lateRan);
  EXPECT_EQ(TaskPool::shared().threadsStarted(), 0u);
  // The next task starts the pool again.
  Task<int> again = runTask(&owner("A"), [] { return 3; });
  ASSERT_TRUE(framesUntil([&] { return again.done(); }));
}

}  // namespace
