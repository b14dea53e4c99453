// The ad policy of the main screen on the simulated ad network: ads switch on by themselves once
// the network answers, the screen makes room for the banner, an interstitial follows a lesson tap,
// and on phones the questions tap goes through a rewarded ad that never keeps a child from the
// lesson.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "ads/GoogleAdMobController.h"
#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "scenes/EbookScene.h"
#include "shell/ShellFixture.h"
#include "shell/runaddafter.h"

namespace {

using ads::SimulatedAdNetwork;
using engine::Platform;
using engine::traceContains;
using testing_support::LocalHttpServer;

class AdPolicy : public testing_support::ShellFixture {
 protected:
  void probe(LocalHttpServer& server) { NetChcker::ProbeAddress = server.url("/generate_204"); }

  // The bottom margins that leave room for the banner.
  std::vector<float> bottoms(MainHandeler& main) {
    return {main.VedioImageRectTransform->offsetMin.y, main.ScreenControls->offsetMin.y,
            main.AllLessonsPannel->getComponent<engine::LayoutRect>()->offsetMin.y};
  }

  // A main screen on a phone with ads on from the start, so the interstitial is requested as the
  // list view shows.
  MainHandeler& startWithAds(Platform platform = Platform::Android) {
    engine::Application::setPlatform(platform);
    iStaticVars::ShowAds = true;
    return startMain();
  }
  void answered() { frames(static_cast<int>(SimulatedAdNetwork::loadSeconds * 60) + 1); }

  runaddafter& autoEnable() {
    return *engine::SceneManager::current()->findComponent<runaddafter>();
  }
  // The auto-enable component's network check runs off the main thread: frames go on until it
  // has answered and the component has acted on the answer.
  void untilTheCheckAnswers() {
    framesUntil([&] { return !autoEnable().checking(); });
    ASSERT_FALSE(autoEnable().checking()) << "the auto-enable check never answered";
  }
  // Frames as the component counts them: those that only wait for a check's answer are not.
  void countedFrames(int n) {
    for (int i = 0; i < n; ++i) {
      frames(1);
      untilTheCheckAnswers();
    }
  }
  bool fullScreenAd() { return adNetwork_->views().fullScreenShown(); }
  // Frames of a child who closes each full-screen ad with its X a second after it came.
  void closingEachAdAfterASecond(int n) {
    int up = 0;
    for (int i = 0; i < n; ++i) {
      up = fullScreenAd() ? up + 1 : 0;
      if (up <= 60) {
        frames(1);
        continue;
      }
      ASSERT_TRUE(click("AdCloseButton"));
      up = 0;
    }
  }
  // The questions button, with a touch on the picture first when the controls have hidden
  // themselves meanwhile.
  bool tapQuestions() {
    if (!engine::SceneManager::current()->findShown("showQuestionsBTN")) click("ShowControlsArea");
    return click("showQuestionsBTN");
  }
  // Where the first line of the trace log that starts so is; past the end when none does.
  std::size_t firstLine(const std::string& start) {
    const auto history = engine::traceHistory();
    return std::find_if(history.begin(), history.end(),
                        [&](const std::string& line) { return line.starts_with(start); }) -
           history.begin();
  }
  // How often the interactive lesson has been opened, and of which lesson the last time.
  int opened(std::string* path = nullptr) {
    int n = 0;
    for (const std::string& line : engine::traceHistory())
      if (line.starts_with("tempLessonPath: ")) {
        ++n;
        if (path) *path = line.substr(16);
      }
    return n;
  }
};

TEST_F(AdPolicy, AReachableNetworkSwitchesAdsOnInTheFrameAfterTheCount) {
  LocalHttpServer server({204, ""});
  probe(server);
  engine::Application::setPlatform(Platform::Android);
  iStaticVars::timeWithnonet = 5;
  MainHandeler& main = startMain();  // one frame: the count is 1
  auto& auto_ = *engine::SceneManager::current()->findComponent<runaddafter>();
  EXPECT_EQ(bottoms(main), (std::vector<float>{0, 0, 0}));
  EXPECT_FALSE(shown("TarvelButton"));
  frames(4);
  EXPECT_EQ(auto_.counterForRunAds, 5);
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_EQ(server.requests(), 0);
  countedFrames(1);
  EXPECT_TRUE(iStaticVars::ShowAds);
  EXPECT_EQ(server.requests(), 1);
  EXPECT_TRUE(traceContains("************************************** Ads is Enabaled"));
  EXPECT_TRUE(main.googleAdMobController->hasBannerView());
  EXPECT_EQ(bottoms(main), (std::vector<float>{100, 100, 100}));
  EXPECT_TRUE(shown("TarvelButton"));
  answered();
  EXPECT_EQ(adNetwork_->views().bannersShown(), 1);
  EXPECT_EQ(auto_.counterForRunAds, 5);  // not reset once ads are on
  frames(20);
  EXPECT_EQ(server.requests(), 1);
}

TEST_F(AdPolicy, WithoutNetworkOneCheckEveryCount) {
  LocalHttpServer server({503, ""});
  probe(server);
  engine::Application::setPlatform(Platform::Android);
  iStaticVars::timeWithnonet = 5;
  startMain();
  countedFrames(29);  // 30 frames: a check on the sixth of every six
  EXPECT_EQ(server.requests(), 5);
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_FALSE(shown("TarvelButton"));
}

TEST_F(AdPolicy, DisablingAdsIsUndoneInTheNextFrameWhileTheNetworkAnswers) {
  LocalHttpServer server({204, ""});
  probe(server);
  engine::Application::setPlatform(Platform::Android);
  iStaticVars::timeWithnonet = 3;
  MainHandeler& main = startMain();
  countedFrames(4);
  ASSERT_TRUE(iStaticVars::ShowAds);
  answered();
  main.DisbleAds();
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_FALSE(shown("TarvelButton"));
  EXPECT_EQ(bottoms(main), (std::vector<float>{0, 0, 0}));
  countedFrames(1);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 0);  // the banner went with it
  EXPECT_TRUE(iStaticVars::ShowAds);
  EXPECT_TRUE(shown("TarvelButton"));
  EXPECT_EQ(bottoms(main), (std::vector<float>{100, 100, 100}));
  answered();
  EXPECT_EQ(adNetwork_->views().bannersShown(), 1);
}

// A silent network froze the window for the whole time-out of the check every `timeWithnonet`
// frames. The probe now runs off the main thread: frames go on, no second check starts meanwhile,
// and the count starts again when the probe times out.
TEST_F(AdPolicy, FramesGoOnWhileTheAutoEnableProbeIsSilent) {
  LocalHttpServer silent({200, "", true});
  probe(silent);
  NetChcker::ProbeTimeoutMs = 700;
  engine::Application::setPlatform(Platform::Android);
  iStaticVars::timeWithnonet = 3;
  startMain();
  frames(3);  // the count reaches 3, then the check starts
  ASSERT_TRUE(autoEnable().checking());

  const std::int64_t firstFrame = engine::Time::frameCount();
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (autoEnable().checking() && std::chrono::steady_clock::now() < giveUp) {
    EXPECT_EQ(autoEnable().counterForRunAds, 3);
    frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_FALSE(autoEnable().checking());
  // 700 ms of waiting at 2 ms a frame and more: the frames went on.
  EXPECT_GT(engine::Time::frameCount() - firstFrame, 60);
  EXPECT_EQ(silent.requests(), 1);
  EXPECT_FALSE(NetChcker::NetFound);
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_EQ(autoEnable().counterForRunAds, 0);
  frames(3);
  EXPECT_FALSE(autoEnable().checking());
  frames(1);
  EXPECT_TRUE(autoEnable().checking());  // the next check, `timeWithnonet` frames later
}

// Ads switched on while the probe ran are not switched on a second time by its answer.
TEST_F(AdPolicy, AnAnswerAfterAdsWentOnMeanwhileChangesNothing) {
  LocalHttpServer slow({LocalHttpServer::Reply{204, "", false, -1, false, "text/plain",
                                               std::chrono::milliseconds(300)}});
  probe(slow);
  engine::Application::setPlatform(Platform::Android);
  iStaticVars::timeWithnonet = 1;
  MainHandeler& main = startMain();
  frames(1);
  ASSERT_TRUE(autoEnable().checking());
  main.EnableAds();
  untilTheCheckAnswers();
  EXPECT_TRUE(NetChcker::NetFound);
  EXPECT_TRUE(iStaticVars::ShowAds);
  EXPECT_FALSE(traceContains("************************************** Ads is Enabaled"));
}

TEST_F(AdPolicy, ALessonTapWithoutAnInterstitialWarnsAndSaysSoASecondLater) {
  SimulatedAdNetwork::errorMode = "no-fill";
  MainHandeler& main = startWithAds();
  answered();
  EXPECT_FALSE(main.googleAdMobController->is_intrtstitialAd_Ready());
  engine::clearTraceHistory();
  tapLesson(main, 4);
  EXPECT_TRUE(shown("Warnnig_Ads_MSG"));
  EXPECT_TRUE(shown("YoutubePlayerContainer"));
  frames(59);
  EXPECT_FALSE(traceContains("Interstitial ad is not ready yet."));
  frames(1);
  EXPECT_TRUE(traceContains("Interstitial ad is not ready yet."));
  EXPECT_FALSE(fullScreenAd());
  EXPECT_FALSE(traceContains("Loading the interstitial ad."));  // not asked for again here
  frames(70);
  EXPECT_FALSE(shown("Warnnig_Ads_MSG"));  // the warning hid itself after its delay
}

TEST_F(AdPolicy, ALoadedInterstitialCoversTheLessonUntilClosed) {
  MainHandeler& main = startWithAds();
  answered();
  ASSERT_TRUE(main.googleAdMobController->is_intrtstitialAd_Ready());
  pressAndWait(*object("LessonButton5").getComponent<engine::Button>());
  frames(61);  // shown a second after the tap, on the screen from the next frame
  EXPECT_TRUE(traceContains("Showing interstitial ad."));
  EXPECT_TRUE(fullScreenAd());
  // The lesson under it gets no touch: a tap on the back button lands on the ad.
  ASSERT_NE(engine::SceneManager::current()->findShown("BackBTN"), nullptr);
  EXPECT_TRUE(engine::EventSystem::hitTest(*engine::SceneManager::current(), {1200, 60})
                  ->name()
                  .starts_with("Ad"));
  adNetwork_->views().closeFullScreen();
  frames(1);
  EXPECT_FALSE(fullScreenAd());
  EXPECT_TRUE(shown("YoutubePlayerContainer"));
  EXPECT_FALSE(shown("UnitPanel"));
}

TEST_F(AdPolicy, OnAPhoneTheLessonOpensWhenTheRewardedAdIsClosedRewardedOrNot) {
  copyLesson(2);
  SimulatedAdNetwork::rewardSeconds = 1;
  for (bool watched : {false, true}) {
    SCOPED_TRACE(watched);
    MainHandeler& main = startWithAds();
    tapLesson(main, 1);
    answered();  // the rewarded ad asked for when the data file was found has come
    ASSERT_TRUE(main.googleAdMobController->hasRewardedAd());
    main.startQuestions();
    frames(1);
    EXPECT_TRUE(fullScreenAd());
    EXPECT_FALSE(shown("AllLessonsPannel"));
    main.startQuestions();  // a second tap while the ad shows changes nothing
    frames(watched ? 70 : 10);
    EXPECT_EQ(traceContains("Rewarded ad rewarded the user. Type: coins, amount: 10."), watched);
    EXPECT_FALSE(shown("AllLessonsPannel"));
    engine::Input::pressBackKey();  // closes the ad, and only the ad
    frames(3);  // the closing comes back from the network's thread through the main thread
    EXPECT_FALSE(fullScreenAd());
    EXPECT_TRUE(shown("AllLessonsPannel"));
    EXPECT_TRUE(shown("YoutubePlayerContainer"));
    adNetwork_->views().closeFullScreen();
    engine::clearTraceHistory();
  }
}

TEST_F(AdPolicy, OnAPhoneWithoutARewardedAdTheTapWaitsForOneThenOpens) {
  copyLesson(2);
  struct Case {
    const char* errorMode;
    int framesToOpen;  // after the tap
  };
  // One loads after the network's latency and is shown; none loads, and the lesson opens after
  // the wait.
  for (Case c : {Case{"", -1}, Case{"no-fill", 240}}) {
    SCOPED_TRACE(c.errorMode);
    SimulatedAdNetwork::errorMode = c.errorMode;
    MainHandeler& main = startWithAds(Platform::IPhone);
    tapLesson(main, 1);
    main.startQuestions();  // at once: the rewarded ad of the tap has not come yet
    EXPECT_FALSE(main.googleAdMobController->hasRewardedAd());
    EXPECT_FALSE(shown("AllLessonsPannel"));
    if (c.framesToOpen < 0) {
      answered();
      EXPECT_TRUE(fullScreenAd());
      EXPECT_FALSE(shown("AllLessonsPannel"));
      adNetwork_->views().closeFullScreen();
      frames(2);
    } else {
      frames(c.framesToOpen - 1);
      EXPECT_FALSE(shown("AllLessonsPannel"));
      frames(1);
      EXPECT_FALSE(fullScreenAd());
    }
    EXPECT_TRUE(shown("AllLessonsPannel"));
  }
}

// Whatever the rewarded ad does around the lesson tap's interstitial (shown a second after the
// tap), the questions tap opens the lesson once and leaves the gate free for the next tap. A show
// the network refuses, or one that fails, counts as closed.
TEST_F(AdPolicy, OnAPhoneTheQuestionsGateOpensTheLessonOnceWhateverTheRewardedAdDoes) {
  copyLesson(2);
  struct Case {
    const char* name;
    // The network, for the rewarded ad asked for when the lesson tap finds its data file.
    double loadSeconds;
    const char* errorMode;
    bool failShows;
    // The questions tap comes in the frame the interstitial comes up, before its view takes the
    // touches; else just after the lesson tap.
    bool tapAsTheInterstitialComes;
    // A line of the trace log that shows the case went as named; none: the lesson opened before
    // the ad loaded.
    const char* says;
  };
  const std::string refused =
      "failed to show with error : Code: 1, Domain: SimulatedAdNetwork, Message: Another "
      "full-screen ad is shown.";
  const std::string rewardedRefused = "Rewarded ad " + refused;
  const std::string interstitialRefused = "Interstitial ad " + refused;
  const Case cases[] = {
      {"it arrives before the interstitial", 0.5, "", false, false, interstitialRefused.c_str()},
      {"it arrives while the interstitial covers the screen", 1.5, "", false, false,
       rewardedRefused.c_str()},
      {"it never arrives", 0.5, "no-fill", false, false,
       "Rewarded ad failed to load an ad with error : Code: 3, Domain: SimulatedAdNetwork, "
       "Message: No fill."},
      {"it arrives after the wait", 5, "", false, false, nullptr},
      {"it is held, and its show refused under the interstitial", 0.5, "", false, true,
       rewardedRefused.c_str()},
      {"it fails to show", 0.5, "", true, false,
       "Rewarded ad failed to show with error : Code: 0, Domain: SimulatedAdNetwork, Message: "
       "Internal error."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SimulatedAdNetwork::resetSettings();
    MainHandeler& main = startWithAds();
    answered();  // the interstitial asked for as the list showed
    ASSERT_TRUE(main.googleAdMobController->is_intrtstitialAd_Ready());
    SimulatedAdNetwork::loadSeconds = c.loadSeconds;
    SimulatedAdNetwork::errorMode = c.errorMode;
    SimulatedAdNetwork::failShows = c.failShows;
    engine::clearTraceHistory();
    clickLesson(2);
    if (c.tapAsTheInterstitialComes) {
      ASSERT_TRUE(framesUntil([] { return traceContains("Showing interstitial ad."); }));
    }
    ASSERT_TRUE(tapQuestions());
    closingEachAdAfterASecond(360);
    if (c.says) {
      EXPECT_TRUE(traceContains(c.says));
    } else {
      EXPECT_LT(firstLine("tempLessonPath: "), firstLine("Rewarded ad loaded with response : "));
    }
    EXPECT_EQ(opened(), 1);
    EXPECT_TRUE(shown("AllLessonsPannel"));
    EXPECT_FALSE(fullScreenAd());

    engine::Input::pressBackKey();  // the lesson closes over the video
    frames(1);
    ASSERT_FALSE(shown("AllLessonsPannel"));
    ASSERT_TRUE(tapQuestions());
    closingEachAdAfterASecond(360);
    EXPECT_EQ(opened(), 2) << "the second questions tap was ignored";
    EXPECT_TRUE(shown("AllLessonsPannel"));
  }
}

// A pending open belongs to the lesson whose questions were tapped: leaving its video cancels it,
// and the next lesson opens only when its own questions button is tapped.
TEST_F(AdPolicy, OnAPhoneLeavingTheVideoCancelsAPendingOpen) {
  copyLesson(1);
  copyLesson(2);
  SimulatedAdNetwork::errorMode = "no-fill";  // the gate waits its whole time
  for (bool backKey : {false, true}) {
    SCOPED_TRACE(backKey ? "the back key" : "the back button");
    startWithAds();
    engine::clearTraceHistory();
    clickLesson(2);
    ASSERT_TRUE(tapQuestions());
    frames(30);
    if (backKey) {
      engine::Input::pressBackKey();
      frames(1);
    } else {
      ASSERT_TRUE(click("BackBTN"));
    }
    ASSERT_TRUE(shown("UnitPanel"));
    frames(120);  // the ad warning of the tap has hidden itself
    clickLesson(1);
    frames(240);  // past the end of the first wait
    EXPECT_FALSE(shown("AllLessonsPannel"));
    EXPECT_EQ(opened(), 0);

    ASSERT_TRUE(tapQuestions());
    frames(static_cast<int>(MainHandeler::RewardedAdWaitSeconds * 60) + 1);
    std::string path;
    EXPECT_EQ(opened(&path), 1);
    EXPECT_EQ(path, lessonDataPath(0, 0));
    EXPECT_TRUE(shown("AllLessonsPannel"));
  }
}

TEST_F(AdPolicy, OnAPhoneAnAdAlreadyShownOpensTheLessonAtOnce) {
  copyLesson(2);
  MainHandeler& main = startWithAds();
  tapLesson(main, 1);
  answered();
  main.startQuestions();
  frames(1);
  adNetwork_->views().closeFullScreen();
  frames(2);
  main.closeQuestions();
  // The held ad was shown: it cannot be shown again, and nothing covers the lesson.
  main.startQuestions();
  frames(1);
  EXPECT_FALSE(fullScreenAd());
  EXPECT_TRUE(shown("AllLessonsPannel"));
}

TEST_F(AdPolicy, OnTheDesktopTheLessonOpensAtOnce) {
  copyLesson(2);
  MainHandeler& main = startWithAds(Platform::Other);
  tapLesson(main, 1);
  engine::clearTraceHistory();
  main.startQuestions();
  EXPECT_TRUE(traceContains("Loading the rewarded ad."));
  EXPECT_TRUE(shown("AllLessonsPannel"));
}

TEST_F(AdPolicy, TheTravelButtonLeavesForTheBookWithoutTheBanner) {
  engine::SceneManager::registerScene("Ebook", scenes::buildEbookScene);
  MainHandeler& main = startWithAds();
  main.EnableAds();
  answered();
  ASSERT_EQ(adNetwork_->views().bannersShown(), 1);
  engine::clearTraceHistory();
  object("TarvelButton").getComponent<engine::Button>()->press();
  EXPECT_TRUE(traceContains("DestroyBannerAd"));
  frames(1);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 0);
  EXPECT_EQ(engine::SceneManager::current()->name(), "Ebook");
}

}  // namespace
