// A context inside another: a fresh engine while it lives, the outer one as it was after it; and
// its scene goes while it is still the current context.

#include "platform/engine/Context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/Mixer.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Checks that engine state reached through static calls belongs to the current Context. One test
// changes scene, input, screen, application, mixer and queue state, opens an inner context in a
// block, expects defaults there, and expects the outer values again once the block ends. The other
// lets a context end with a scene loaded and looks at what a component's destructor saw. This
// counter and the farewell record are plain globals, outside any context, so tests reset them
// before relying on them.
int resumed = 0;
Routine waitASecond() {
  co_await WaitSeconds{1};
  ++resumed;
}

// Notes the context current when it goes, and how many routines still wait then.
struct Farewell {
  const Context* context = nullptr;
  std::size_t routinesWaiting = 0;
};
// Kept outside the component, because it is read after the component that fills it has been
// destroyed.
Farewell farewell;
class Leaver : public CloneableComponent<Leaver> {
 public:
  void start() override { startRoutine(waitASecond()); }
  // Runs during the teardown of the scene, so it records which context is current at that moment
  // and whether the routine begun in start() is still waiting.
  ~Leaver() override {
    farewell.context = &Context::current();
    farewell.routinesWaiting = RoutineScheduler::waitingCount();
  }
};

class ContextTest : public testing_support::EngineFixture {};

TEST_F(ContextTest, AnInnerContextIsAFreshEngineAndTheOuterComesBackAsItWas) {
  sceneFrom([](Scene& s) { s.root().addChild("Waiter").addComponent<Leaver>(); }, "Outer");
  frames(3);
  Input::pressPointer({10, 20});
  Screen::setOrientation(ScreenOrientation::Portrait);
  Application::setPlatform(Platform::Android);
  Application::quit();
  Mixer::open(false);
  int posted = 0;
  // Posted to the outer queue and left undrained, so that the inner drain below would show if the
  // two queues were shared.
  MainThreadQueue::post([&posted] { ++posted; });
  const Scene* outer = SceneManager::current();

  {
    Context inner;
    EXPECT_EQ(&Context::current(), &inner);
    EXPECT_EQ(SceneManager::current(), nullptr);
    EXPECT_FALSE(SceneManager::hasScene("Outer"));
    EXPECT_EQ(RoutineScheduler::waitingCount(), 0u);
    EXPECT_EQ(Time::frameCount(), 0);
    EXPECT_FALSE(Input::pointerHeld());
    EXPECT_EQ(Screen::orientation(), ScreenOrientation::AutoRotation);
    EXPECT_EQ(Application::platform(), buildPlatform());
    EXPECT_FALSE(Application::quitRequested());
    EXPECT_FALSE(Mixer::isOpen());
    EXPECT_EQ(FrameLoop::backend(), nullptr);
    MainThreadQueue::drain();
    EXPECT_EQ(posted, 0) << "work posted to the outer context ran in the inner one";
  }

  EXPECT_EQ(SceneManager::current(), outer);
  EXPECT_EQ(Time::frameCount(), 3);
  EXPECT_TRUE(Input::pointerHeld());
  EXPECT_EQ(Screen::orientation(), ScreenOrientation::Portrait);
  EXPECT_EQ(Application::platform(), Platform::Android);
  EXPECT_TRUE(Application::quitRequested());
  EXPECT_TRUE(Mixer::isOpen());
  resumed = 0;
  // Long enough for the one-second wait begun before the inner context to end. Exactly one resume
  // shows that the routine was neither lost nor run twice.
  frames(60);
  EXPECT_EQ(posted, 1);
  EXPECT_EQ(resumed, 1) << "the outer scene's routine no longer resumed";
  Mixer::close();
}

TEST_F(ContextTest, ItsSceneGoesWhileItIsCurrentAndBeforeItsRoutines) {
  farewell = {};
  const Context* inner = nullptr;
  {
    Context context;
    // The address outlives the context but is only compared afterwards, never followed.
    inner = &context;
    SceneManager::registerScene("Inner",
                                [](Scene& s) { s.root().addChild("W").addComponent<Leaver>(); });
    SceneManager::loadSceneNow("Inner");
    // Makes sure the routine is waiting before the context ends; otherwise the count taken in the
    // destructor would prove nothing about the order of teardown.
    ASSERT_EQ(RoutineScheduler::waitingCount(), 1u);
  }
  EXPECT_EQ(farewell.context, inner);
  EXPECT_EQ(farewell.routinesWaiting, 1u);
  EXPECT_NE(&Context::current(), inner);
}

}  // namespace
