// The back key on the main screen closes one layer per press, innermost first.

#include <gtest/gtest.h>

#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "shell/ShellFixture.h"
#include "support/LocalHttpServer.h"

namespace {

class BackKeyTest : public testing_support::ShellFixture {
 protected:
  // The key press is acted on in a frame, so one frame runs before the caller looks at the result.
  void pressBack() {
    engine::Input::pressBackKey();
    frames(1);
  }
};

TEST_F(BackKeyTest, EachPressClosesTheInnermostLayer) {
  copyLesson(1);
  // Runs the same three presses on both platforms: lesson to video, video to list, list to
  // quitting.
  for (auto platform : {engine::Platform::Android, engine::Platform::Other}) {
    SCOPED_TRACE(static_cast<int>(platform));
    engine::Application::setPlatform(platform);
    // The quit request outlives a scene: the first pass ends with it set, and without this the
    // second pass would fail its first quit check.
    engine::Application::clearQuit();
    MainHandeler& main = startMain();
    tapLesson(main, 0);
    // Ads are off here, so the lesson opens at once on Android too, with no rewarded ad in
    // between.
    main.startQuestions();
    ASSERT_TRUE(shown("AllLessonsPannel"));

    pressBack();  // the lesson closes over the paused video
    EXPECT_FALSE(shown("AllLessonsPannel"));
    EXPECT_TRUE(shown("YoutubePlayerContainer"));
    EXPECT_FALSE(engine::Application::quitRequested());

    pressBack();  // back to the list view
    EXPECT_FALSE(shown("YoutubePlayerContainer"));
    EXPECT_TRUE(shown("UnitPanel"));
    EXPECT_FALSE(engine::Application::quitRequested());

    pressBack();  // the app ends
    EXPECT_TRUE(engine::Application::quitRequested());
  }
}

TEST_F(BackKeyTest, NoticesCloseAloneAndFramesWithoutThePressDoNothing) {
  struct Case {
    const char* notice;
    bool overVideo;
  };
  // The internet notice is tried over the list and over the video, so closing it must keep
  // whichever view lay beneath.
  for (Case c : {Case{"NoInternetPanel", false}, Case{"NoInternetPanel", true},
                 Case{"QualityPanel", false}}) {
    SCOPED_TRACE(c.notice);
    engine::Application::clearQuit();
    MainHandeler& main = startMain();
    if (c.overVideo) tapLesson(main, 0);
    object(c.notice).setActive(true);
    // Frames without a press come first, to show that the notice stays until the key is pressed.
    frames(3);
    EXPECT_TRUE(shown(c.notice));

    pressBack();
    EXPECT_FALSE(shown(c.notice));
    EXPECT_EQ(shown("YoutubePlayerContainer"), c.overVideo);
    EXPECT_EQ(shown("UnitPanel"), !c.overVideo);
    EXPECT_FALSE(engine::Application::quitRequested());
  }
}

// For as long as a lesson tap's network check waits, the list view is still on top: a back press
// then cancels the tap. The app does not quit, the loading sign goes, nothing opens once the
// check answers, and a press after that quits as on the list view.
TEST_F(BackKeyTest, APressDuringALessonTapsNetworkCheckCancelsTheTap) {
  testing_support::LocalHttpServer silent({200, "", true});
  NetChcker::ProbeAddress = silent.url("/probe");
  NetChcker::ProbeTimeoutMs = 700;
  engine::Application::setPlatform(engine::Platform::Android);
  for (bool signShown : {false, true}) {
    SCOPED_TRACE(signShown ? "the loading sign shown" : "before the loading sign");
    engine::Application::clearQuit();
    startMain();
    engine::clearTraceHistory();
    engine::SceneObject& sign = *object("LessonButton3").find("LoadingSign");
    ASSERT_TRUE(click("LessonButton3"));
    if (signShown) {
      ASSERT_TRUE(framesUntil([&] { return sign.activeSelf(); }));
    }

    pressBack();
    EXPECT_FALSE(engine::Application::quitRequested());
    EXPECT_FALSE(sign.activeSelf());
    waitForTheTap(0);
    frames(3);
    EXPECT_FALSE(sign.activeSelf());
    EXPECT_TRUE(shown("UnitPanel"));
    EXPECT_FALSE(shown("YoutubePlayerContainer"));
    EXPECT_FALSE(engine::traceContains("First URLLocalFile iS: AppData/videos/u1l3w1"));
    EXPECT_FALSE(engine::Application::quitRequested());

    pressBack();
    EXPECT_TRUE(engine::Application::quitRequested());
  }
}

}  // namespace
