// The order of one frame, start-up, scene changes and frame routines.

#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/MainThreadQueue.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

std::vector<std::string>& events() {
  static std::vector<std::string> list;
  return list;
}

// Records its start-up and per-frame work under its object's name.
class Recorder : public CloneableComponent<Recorder> {
 public:
  void start() override { events().push_back("start " + object().name()); }
  void update() override { events().push_back("update " + object().name()); }
};

// A backend that records when the frame is drawn.
class RecordingBackend : public HeadlessBackend {
 public:
  RecordingBackend() : HeadlessBackend(1280, 720, 60) {}
  void render(Scene&) override { events().push_back("render"); }
};

class FrameTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    events().clear();
    FrameLoop::setBackend(&recording_);
  }
  RecordingBackend recording_;
};

Routine recordAfterFrame(std::string name) {
  events().push_back(name + " first step");
  co_await WaitSeconds{0};
  events().push_back(name + " resumed");
  co_await WaitEndOfFrame{};
  events().push_back(name + " end of frame");
}

TEST_F(FrameTest, StartUpRunsForEveryComponentBeforeTheFirstFrameShownOrHidden) {
  sceneFrom([](Scene& s) {
    s.root().addChild("A").addComponent<Recorder>();
    SceneObject& hidden = s.root().addChild("Hidden");
    hidden.addComponent<Recorder>();
    hidden.setActive(false);
    hidden.addChild("UnderHidden").addComponent<Recorder>();
  });
  EXPECT_EQ(events(), (std::vector<std::string>{"start A", "start Hidden", "start UnderHidden"}));
  events().clear();
  frames(1);
  // Per-frame work only for shown objects.
  EXPECT_EQ(events(), (std::vector<std::string>{"update A", "render"}));
}

TEST_F(FrameTest, OneFrameRunsUpdateRoutinesDrawingThenEndOfFrame) {
  Scene& scene = sceneFrom([](Scene& s) { s.root().addChild("A").addComponent<Recorder>(); });
  events().clear();
  auto* recorder = scene.findComponent<Recorder>();
  recorder->startRoutine(recordAfterFrame("r"));
  // The first step ran inside the call that started the routine.
  EXPECT_EQ(events(), (std::vector<std::string>{"r first step"}));
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"r first step", "update A", "r resumed", "render",
                                                "r end of frame"}));
}

// What the first frame does not need waits until it is drawn, and runs once.
TEST_F(FrameTest, WorkAfterTheNextFrameRunsOnceWhenThatFrameIsDrawn) {
  Scene& scene = sceneFrom([](Scene& s) { s.root().addChild("A").addComponent<Recorder>(); });
  events().clear();
  scene.findComponent<Recorder>()->startRoutine(recordAfterFrame("r"));
  FrameLoop::afterNextFrame([] { events().push_back("after the frame"); });
  frames(2);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"r first step", "update A", "r resumed", "render",
                                      "after the frame", "r end of frame", "update A", "render"}));
}

TEST_F(FrameTest, ASceneChangeTakesEffectAtTheEndOfTheFrame) {
  SceneManager::registerScene("Second",
                              [](Scene& s) { s.root().addChild("B").addComponent<Recorder>(); });
  Scene& first = sceneFrom([](Scene& s) { s.root().addChild("A").addComponent<Recorder>(); });
  events().clear();
  first.findComponent<Recorder>()->startRoutine([]() -> Routine {
    SceneManager::loadScene("Second");
    events().push_back("asked");
    co_await WaitEndOfFrame{};
    events().push_back("still in " + SceneManager::current()->name());
  }());
  frames(1);
  EXPECT_EQ(events(),
            (std::vector<std::string>{"asked", "update A", "render", "still in Test", "start B"}));
  EXPECT_EQ(SceneManager::current()->name(), "Second");
}

// A scene whose resources arrive later (a browser's package) opens once they have; until then the
// scene shown stays, frame after frame. A change whose resources cannot be had is given up, and
// one to a scene that names none happens at once.
TEST_F(FrameTest, ASceneChangeWaitsForTheResourcesItsSceneReads) {
  Arrival arrival = Arrival::OnTheWay;
  std::vector<std::vector<std::string>> asked;
  SceneManager::setResourceCheck([&](const std::vector<std::string>& paths) {
    asked.push_back(paths);
    return arrival;
  });
  SceneManager::registerScene("Book", [](Scene&) {}, {"ebook0"});
  SceneManager::registerScene("Plain", [](Scene&) {});
  sceneFrom([](Scene&) {});
  SceneManager::loadScene("Book");
  frames(3);
  EXPECT_EQ(SceneManager::current()->name(), "Test");
  EXPECT_EQ(asked, (std::vector<std::vector<std::string>>(3, {"ebook0"})));
  arrival = Arrival::Here;
  frames(1);
  EXPECT_EQ(SceneManager::current()->name(), "Book");

  asked.clear();
  arrival = Arrival::Unavailable;
  SceneManager::loadScene("Book");
  frames(3);
  EXPECT_EQ(asked.size(), 1u);
  EXPECT_TRUE(traceContains("Scene Book not opened: its resources cannot be had now"));
  arrival = Arrival::OnTheWay;
  SceneManager::loadScene("Plain");
  frames(1);
  EXPECT_EQ(SceneManager::current()->name(), "Plain");
  EXPECT_EQ(asked.size(), 1u);
  SceneManager::setResourceCheck(nullptr);
}

TEST_F(FrameTest, WaitSecondsCountsScaledTime) {
  Scene& scene = sceneFrom([](Scene& s) { s.root().addComponent<Recorder>(); });
  int resumedAtFrame = -1;
  scene.findComponent<Recorder>()->startRoutine([](int& at) -> Routine {
    co_await WaitSeconds{1};
    at = static_cast<int>(Time::frameCount());
  }(resumedAtFrame));
  frames(59);
  EXPECT_EQ(resumedAtFrame, -1);
  frames(1);
  EXPECT_EQ(resumedAtFrame, 60);  // 60 frames of 1/60 s make exactly one second

  Time::setTimeScale(0.5);
  resumedAtFrame = -1;
  scene.findComponent<Recorder>()->startRoutine([](int& at) -> Routine {
    co_await WaitSeconds{1};
    at = static_cast<int>(Time::frameCount());
  }(resumedAtFrame));
  frames(119);
  EXPECT_EQ(resumedAtFrame, -1);
  frames(1);
  EXPECT_EQ(resumedAtFrame, 180);
  Time::setTimeScale(1);
}

TEST_F(FrameTest, SeveralRoutinesWaitAtOnceAndResumeInOrder) {
  Scene& scene = sceneFrom([](Scene& s) { s.root().addComponent<Recorder>(); });
  auto* c = scene.findComponent<Recorder>();
  auto waiter = [](std::string name, double seconds) -> Routine {
    co_await WaitSeconds{seconds};
    events().push_back(name);
  };
  c->startRoutine(waiter("late", 0.5));
  c->startRoutine(waiter("early", 0.1));
  c->startRoutine(waiter("also early", 0.1));
  events().clear();
  frames(40);
  std::erase_if(events(),
                [](const std::string& e) { return e.starts_with("update") || e == "render"; });
  EXPECT_EQ(events(), (std::vector<std::string>{"early", "also early", "late"}));
}

TEST_F(FrameTest, ARoutineDiesWithItsObject) {
  Scene& scene = sceneFrom([](Scene& s) {
    s.root().addChild("Doomed").addComponent<Recorder>();
    s.root().addChild("Other").addComponent<Recorder>();
  });
  bool resumed = false;
  SceneObject* doomed = scene.find("Doomed");
  doomed->getComponent<Recorder>()->startRoutine([](bool& flag) -> Routine {
    co_await WaitSeconds{0.1};
    flag = true;
  }(resumed));
  EXPECT_EQ(RoutineScheduler::waitingCount(), 1u);
  // Destroyed by another component's routine during a frame: gone from the tree at once.
  scene.find("Other")->getComponent<Recorder>()->startRoutine([](SceneObject* o) -> Routine {
    co_await WaitEndOfFrame{};
    o->destroy();
  }(doomed));
  frames(1);
  EXPECT_EQ(scene.find("Doomed"), nullptr);
  EXPECT_EQ(RoutineScheduler::waitingCount(), 0u);
  frames(20);
  EXPECT_FALSE(resumed);
}

// Its destructor marks when the routine's frame is freed.
struct FrameMark {
  ~FrameMark() { events().push_back("frame freed"); }
};

Routine destroyOwnObject(SceneObject& self, bool waitFirst) {
  FrameMark mark;
  if (waitFirst) co_await WaitSeconds{0};
  self.destroy();
  events().push_back("step goes on");
  co_await WaitSeconds{0};
  events().push_back("resumed after destroy");
}

// A routine that destroys its own object finishes the step it is in, its frame is freed only
// then, and it never resumes.
TEST_F(FrameTest, ARoutineThatDestroysItsOwnObjectEndsAfterItsStep) {
  for (bool waitFirst : {false, true}) {
    SCOPED_TRACE(waitFirst ? "in a resumed step" : "in the first step");
    Scene& scene = sceneFrom([](Scene& s) { s.root().addChild("Self").addComponent<Recorder>(); });
    SceneObject* self = scene.find("Self");
    events().clear();
    self->getComponent<Recorder>()->startRoutine(destroyOwnObject(*self, waitFirst));
    frames(3);
    std::vector<std::string> routineEvents;
    for (const auto& e : events())
      if (!e.starts_with("update") && e != "render") routineEvents.push_back(e);
    EXPECT_EQ(routineEvents, (std::vector<std::string>{"step goes on", "frame freed"}));
    EXPECT_EQ(RoutineScheduler::waitingCount(), 0u);
  }
}

TEST_F(FrameTest, WorkPostedFromAnotherThreadCompletesAWait) {
  Scene& scene = sceneFrom([](Scene& s) { s.root().addComponent<Recorder>(); });
  bool posted = false;
  bool resumed = false;
  scene.findComponent<Recorder>()->startRoutine([](const bool* done, bool& flag) -> Routine {
    co_await WaitUntil{[done] { return *done; }};
    flag = true;
  }(&posted, resumed));
  std::thread([&posted] { MainThreadQueue::post([&posted] { posted = true; }); }).join();
  EXPECT_FALSE(resumed);  // nothing runs until the frame drains the queue
  frames(1);
  EXPECT_TRUE(resumed);
}

TEST_F(FrameTest, ObjectTemplatesAreCopiedWithComponentsAndChildren) {
  Scene& scene = sceneFrom([](Scene& s) { s.root().addChild("Panel"); });
  events().clear();
  SceneObject templ("Template");
  templ.addComponent<Recorder>();
  templ.addChild("Label").addComponent<Recorder>();
  SceneObject& copy = SceneObject::instantiate(templ, *scene.find("Panel"));
  EXPECT_EQ(copy.path(), "Test/Panel/Template");
  EXPECT_NE(copy.findPath("Label"), nullptr);
  EXPECT_NE(copy.findPath("Label")->getComponent<Recorder>(),
            templ.child(0).getComponent<Recorder>());
  // Joining a running scene starts the copies at once.
  EXPECT_EQ(events(), (std::vector<std::string>{"start Template", "start Label"}));
}

// A component with nothing to do each frame, one whose base does the per-frame work, and one
// made from the first that has per-frame work of its own.
class Inert : public CloneableComponent<Inert> {};
class RecorderKind : public CloneableComponent<RecorderKind, Recorder> {};
class Awakened : public Inert {
 public:
  void update() override { events().push_back("update " + object().name()); }
};

TEST_F(FrameTest, PerFrameWorkReachesEveryUpdatingComponentWhereverItJoinsOrLeaves) {
  Scene& scene = sceneFrom([](Scene& s) {
    SceneObject& quiet = s.root().addChild("Quiet");
    for (int i = 0; i < 3; ++i) quiet.addChild("Plain " + std::to_string(i)).addComponent<Inert>();
  });
  EXPECT_FALSE(Inert().hasUpdate());
  EXPECT_TRUE(RecorderKind().hasUpdate());
  EXPECT_TRUE(Awakened().hasUpdate());
  SceneObject& quiet = *scene.find("Quiet");
  EXPECT_FALSE(scene.root().subtreeUpdates());
  // Added deep under objects that had none: the frame finds it.
  quiet.child(1).addChild("Deep").addComponent<RecorderKind>();
  EXPECT_TRUE(scene.root().subtreeUpdates());
  events().clear();
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"update Deep", "render"}));
  // A copied subtree brings its own.
  SceneObject templ("Copied");
  templ.addChild("Inner").addComponent<Recorder>();
  SceneObject::instantiate(templ, quiet.child(2));
  events().clear();
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"update Deep", "update Inner", "render"}));
  // Destroyed subtrees take theirs away, and what is left is skipped again.
  quiet.child(1).destroy();
  frames(1);
  EXPECT_TRUE(quiet.subtreeUpdates());
  quiet.child(1).destroy();  // the copy's parent, now second
  frames(1);
  EXPECT_FALSE(quiet.subtreeUpdates());
  EXPECT_FALSE(scene.root().subtreeUpdates());
  events().clear();
  frames(1);
  EXPECT_EQ(events(), (std::vector<std::string>{"render"}));
}

}  // namespace

namespace {

using namespace engine;

// Fails in its start-up or per-frame work, as a faulty component would.
class Faulty : public CloneableComponent<Faulty> {
 public:
  bool failInStart = false;
  void start() override {
    if (failInStart) throw std::runtime_error("no picture");
  }
  void update() override { throw std::out_of_range("lesson 99"); }
};

class FaultTest : public testing_support::EngineFixture {};

TEST_F(FaultTest, AFailingComponentEndsOnlyItsOwnWork) {
  Scene& scene = sceneFrom([](Scene& s) {
    s.root().addChild("Broken").addComponent<Faulty>().failInStart = true;
    s.root().addChild("Healthy").addComponent<Recorder>();
  });
  events().clear();
  frames(2);
  EXPECT_TRUE(traceContains("start-up on \"Broken\" failed: no picture"));
  EXPECT_TRUE(traceContains("per-frame work on \"Broken\" failed: lesson 99"));
  // The other components and the frames go on.
  EXPECT_EQ(std::count(events().begin(), events().end(), "update Healthy"), 2);
  MainThreadQueue::post([] { throw std::runtime_error("download"); });
  frames(1);
  EXPECT_TRUE(traceContains("posted work failed: download"));
  EXPECT_EQ(scene.name(), SceneManager::current()->name());
}

}  // namespace
