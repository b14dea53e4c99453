// The frame loop at rest: after a few frames that show nothing new, it waits for events, unless
// something is awake; how long it may wait comes from the routine due next.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// A screen that changes or not as told, and that records its waits instead of making them.
class RestingBackend : public HeadlessBackend {
 public:
  RestingBackend() : HeadlessBackend(1280, 720, 60) {}
  bool lastFrameUnchanged() const override { return unchanged; }
  void waitForEvents(std::int64_t nanoseconds) override { waits.push_back(nanoseconds); }
  void wake() override { ++wakes; }

  bool unchanged = true;
  std::vector<std::int64_t> waits;
  int wakes = 0;
};

class Idle : public CloneableComponent<Idle> {};

class FrameRestTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    FrameLoop::setBackend(&resting_);
    scene_ = &sceneFrom([](Scene& s) { s.root().addComponent<Idle>(); });
  }
  // Runs frames as FrameLoop::run does; the waits they asked for.
  std::vector<std::int64_t> framesResting(int count) {
    resting_.waits.clear();
    for (int i = 0; i < count; ++i) {
      FrameLoop::runFrame();
      FrameLoop::rest();
    }
    return resting_.waits;
  }
  Idle& idle() { return *scene_->findComponent<Idle>(); }

  RestingBackend resting_;
  Scene* scene_ = nullptr;
};

TEST_F(FrameRestTest, AStillScreenWithNothingAwakeWaitsForEventsAfterAFewFrames) {
  EXPECT_TRUE(framesResting(FrameLoop::QuietFramesBeforeRest - 1).empty());
  EXPECT_EQ(framesResting(2),
            (std::vector<std::int64_t>{FrameLoop::RestLimit, FrameLoop::RestLimit}));
  resting_.unchanged = false;  // one changed frame starts the count again
  EXPECT_TRUE(framesResting(FrameLoop::QuietFramesBeforeRest).empty());
}

TEST_F(FrameRestTest, NothingRestsWhileSomethingIsAwake) {
  bool checkAwake = false;
  bool stop = false;
  FrameLoop::addAwakeCheck([&checkAwake] { return checkAwake; });
  framesResting(FrameLoop::QuietFramesBeforeRest);  // at rest from here on

  struct Case {
    std::string what;
    std::function<void()> begin, end;
  } cases[] = {
      {"a pointer held",
       [] {
         Input::pressPointer({10, 10});
       },
       [] {
         Input::releasePointer({10, 10});
       }},
      {"an awake check", [&] { checkAwake = true; }, [&] { checkAwake = false; }},
      {"a routine waiting for a condition",
       [&] {
         stop = false;
         idle().startRoutine([](const bool* done) -> Routine {
           co_await WaitUntil{[done] { return *done; }};
         }(&stop));
       },
       [&] { stop = true; }},
      {"a routine waiting for the end of a frame",
       [&] {
         stop = false;
         idle().startRoutine([](const bool* done) -> Routine {
           while (!*done) co_await WaitEndOfFrame{};
         }(&stop));
       },
       [&] { stop = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.begin();
    EXPECT_TRUE(framesResting(3).empty());
    c.end();
    framesResting(2);  // a released pointer takes its frame
    EXPECT_EQ(framesResting(1).size(), 1u);
  }
}

TEST_F(FrameRestTest, ARestEndsWhenTheNextTimedRoutineIsDue) {
  framesResting(FrameLoop::QuietFramesBeforeRest);
  idle().startRoutine([]() -> Routine { co_await WaitSeconds{0.25}; }());
  const auto waits = framesResting(1);
  ASSERT_EQ(waits.size(), 1u);
  // Due a quarter of a second after the frame that started it, less the frame since.
  EXPECT_NEAR(waits[0], 250'000'000 - 1'000'000'000 / 60, 1);
}

TEST_F(FrameRestTest, PostedWorkWakesTheLoopAndKeepsItAwakeUntilItRuns) {
  framesResting(FrameLoop::QuietFramesBeforeRest);
  MainThreadQueue::post([] {});
  EXPECT_EQ(resting_.wakes, 1);
  EXPECT_FALSE(FrameLoop::rest());
  EXPECT_EQ(framesResting(1).size(), 1u);  // drained by that frame
}

}  // namespace
