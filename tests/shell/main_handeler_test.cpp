#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <utility>

#include "arabic/ArabicDigits.h"
#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/ShellFixture.h"
#include "support/LocalHttpServer.h"
#include "video/NetChcker.h"

namespace {

using engine::traceContains;

// A one-line title as the Arabic layout component shows it.
std::string onScreen(const std::string& title) {
  return text::shapeArabic(title, {.keepMarks = true, .arabicDigits = true});
}

class MainHandelerTest : public testing_support::ShellFixture {
 protected:
  std::string textOf(const std::string& path) {
    auto* o = engine::SceneManager::current()->root().find("Canvas")->findPath(path);
    return o ? o->getComponent<engine::Text>()->text() : "(missing)";
  }

  // Which of the views' objects are shown, in the order of the table.
  struct Views {
    bool unitPanel, backGrounds, closeBtn, qualityBtn, adsBtn, player, backBtn, questions,
        lessonPanel;
    friend bool operator==(const Views&, const Views&) = default;
  };
  Views views() {
    return {shown("UnitPanel"),       shown("BackGrounds"),      shown("CloseBTN"),
            shown("ChangeQuiltyBTN"), shown("mainScreenAdsBtn"), shown("YoutubePlayerContainer"),
            shown("BackBTN"),         shown("showQuestionsBTN"), shown("AllLessonsPannel")};
  }
  // The ad button shows only where ads can show; the fixture runs as the desktop, which has none.
  static constexpr Views ListView{true, true, true, true, false, false, false, false, false};
  static constexpr Views VideoView{false, true, false, false, false, true, true, false, false};
  static constexpr Views VideoWithQuestions{false, true, false, false, false,
                                            true,  true, true,  false};
};

TEST_F(MainHandelerTest, StartsOnTheListOfTheDefaultUnit) {
  MainHandeler& main = startMain();
  EXPECT_EQ(views(), ListView);
  EXPECT_FALSE(shown("NoInternetPanel"));
  EXPECT_FALSE(shown("QualityPanel"));
  EXPECT_FALSE(shown("TarvelButton"));
  EXPECT_FALSE(main.CurrntLessonHaseQuestions);
  EXPECT_TRUE(traceContains("Current unit is: 0"));
  EXPECT_TRUE(traceContains("Add btn for unit: 0 for lesson: 13"));
  EXPECT_EQ(main.UnitTitle->text(), onScreen("حروف الهجاء 1"));

  ASSERT_EQ(main.LessonBTNPanel->childCount(), 14u);
  for (int i = 0; i < 14; ++i) {
    engine::SceneObject& button = main.LessonBTNPanel->child(i);
    std::string name = "LessonButton" + std::to_string(i + 1);
    EXPECT_EQ(button.name(), name);
    EXPECT_EQ(textOf("UnitPanel/LessonBTNPanel/" + name + "/Title"),
              onScreen(iStaticVars::lessonsNames[0][i]));
    EXPECT_EQ(textOf("UnitPanel/LessonBTNPanel/" + name + "/NumberBadge/Number"),
              arabic::arabicIndicDigits(i + 1));
    EXPECT_EQ(button.getComponent<engine::Image>()->color,
              iStaticVars::LessonButtonColeres[i].toColor());
    EXPECT_TRUE(button.getComponent<engine::Button>()->interactable());
  }
  // Right to left: lesson 1 at the top right, lesson 2 to its left.
  auto rectOf = [&](int i) {
    return main.LessonBTNPanel->child(i).getComponent<engine::LayoutRect>()->worldRect();
  };
  EXPECT_GT(rectOf(0).x, rectOf(1).x);
  EXPECT_FLOAT_EQ(rectOf(0).y, rectOf(1).y);
  for (int i = 1; i < 14; ++i) EXPECT_LE(rectOf(i).y, rectOf(0).y);
}

TEST_F(MainHandelerTest, UnitNavigationStopsAtTheEnds) {
  MainHandeler& main = startMain();
  engine::clearTraceHistory();
  main.NextUnit();
  main.PrevUnit();
  EXPECT_EQ(iStaticVars::CurrentUnitID, 0);
  EXPECT_TRUE(engine::traceHistory().empty());

  // A second unit: next moves to it, rebuilds its list, and stops there.
  iStaticVars::units = {"حروف الهجاء 1", "الوحدة 2"};
  iStaticVars::lessonsNames.push_back({"أ", "ب"});
  main.NextUnit();
  main.NextUnit();
  EXPECT_EQ(iStaticVars::CurrentUnitID, 1);
  frames(1);
  EXPECT_EQ(main.UnitTitle->text(), onScreen("الوحدة 2"));
  EXPECT_EQ(main.LessonBTNPanel->childCount(), 2u);
  main.PrevUnit();
  EXPECT_EQ(iStaticVars::CurrentUnitID, 0);
  EXPECT_EQ(main.LessonBTNPanel->childCount(), 14u);
}

// An arrow a child can tap always leads somewhere: at either end of the units it is not offered.
TEST_F(MainHandelerTest, TheUnitArrowsAreOfferedOnlyWhereThereIsAUnit) {
  iStaticVars::units = {"حروف الهجاء 1", "الوحدة 2", "الوحدة 3"};
  iStaticVars::lessonsNames.push_back({"أ", "ب"});
  iStaticVars::lessonsNames.push_back({"ت"});
  iStaticVars::lessonsVedioURLS.push_back({{"t"}, {"t"}});
  iStaticVars::lessonsVedioURLS.push_back({{"t"}});
  MainHandeler& main = startMain();
  auto offered = [&] {
    return std::pair{main.PrevUnitButton->interactable(), main.NextUnitButton->interactable()};
  };
  EXPECT_EQ(offered(), std::pair(false, true));
  ASSERT_TRUE(click("NextUnitBTN"));
  EXPECT_EQ(offered(), std::pair(true, true));
  ASSERT_TRUE(click("NextUnitBTN"));
  EXPECT_EQ(iStaticVars::CurrentUnitID, 2);
  EXPECT_EQ(offered(), std::pair(true, false));
  ASSERT_TRUE(click("NextUnitBTN"));  // not offered: the tap leaves the unit as it is
  EXPECT_EQ(iStaticVars::CurrentUnitID, 2);
  ASSERT_TRUE(click("PrevUnitBTN"));
  ASSERT_TRUE(click("PrevUnitBTN"));
  EXPECT_EQ(offered(), std::pair(false, true));
}

TEST_F(MainHandelerTest, LessonTapWalksTheViewsAndSearchesTheDataFile) {
  const std::string paragraph =
      "<Paragraph><Type>NRL</Type><Header>h</Header><HeaderAnimation>a</HeaderAnimation>"
      "<CulculateAns>c</CulculateAns><Text1>t</Text1><TextAnimation1>a</TextAnimation1>"
      "<Ans1>NULLTEXT</Ans1></Paragraph>";
  addResource("AppData/xml0/units/unit1/lesson2/data.xml", "<lesson>" + paragraph + "</lesson>");
  addResource("AppData/xml0/units/unit1/lesson3/data.xml", "<lesson><p></lesson>");
  addResource("AppData/xml0/units/unit1/lesson4/data.xml", "<lesson/><lesson/>");
  addResource("AppData/xml0/units/unit1/lesson6/data.xml", "stray<lesson/>");
  addResource("AppData/xml0/units/unit1/lesson7/data.xml", "");
  // Well-formed, but the lesson engine refuses them (issue 12): they offered a questions button
  // whose tap only paused the video.
  addResource("AppData/xml0/units/unit1/lesson8/data.xml", "<lesson><p/></lesson>");
  addResource("AppData/xml0/units/unit1/lesson9/data.xml",
              "<lesson>" + paragraph +
                  "<Paragraph><Type>NRL</Type><Header>h</Header><HeaderAnimation>a"
                  "</HeaderAnimation><CulculateAns>c</CulculateAns><Text1> </Text1>"
                  "<TextAnimation1>a</TextAnimation1><Ans1>x</Ans1></Paragraph></lesson>");
  addResource("AppData/xml0/units/unit1/lesson10/data.xml",
              "<lesson><Paragraph><Type>NRL</Type><Header>h</Header></Paragraph></lesson>");
  MainHandeler& main = startMain();

  struct Tap {
    int lesson;
    bool questions;
    const char* why = "";
  };
  // Lesson 5 has no file; lessons 3, 4, 6 and 7 files that are not well-formed (mismatched tags,
  // two roots, text beside the root, empty); lessons 8, 9 and 10 files the loader refuses; lesson
  // 2 a good one.
  for (Tap tap :
       {Tap{4, false}, Tap{2, false}, Tap{3, false}, Tap{5, false}, Tap{6, false},
        Tap{7, false, "Lesson file has no Paragraph"}, Tap{8, false, "Paragraph 2 has no sub text"},
        Tap{9, false, "Paragraph 1 has no HeaderAnimation"}, Tap{1, true}, Tap{1, true}}) {
    SCOPED_TRACE(tap.lesson);
    engine::clearTraceHistory();
    tapLesson(main, tap.lesson);
    EXPECT_EQ(iStaticVars::CurrentLessonID, tap.lesson);
    EXPECT_TRUE(traceContains(engine::cat("try load unit: 0 lesson:", tap.lesson)));
    EXPECT_TRUE(traceContains("URL: [\"t\"]"));
    EXPECT_TRUE(traceContains(lessonDataPath(0, tap.lesson)));
    EXPECT_TRUE(traceContains(tap.questions ? "Yes we found Question file"
                                            : "No Question file not Found.."));
    if (*tap.why) {
      EXPECT_TRUE(traceContains(tap.why));
    }
    EXPECT_EQ(main.CurrntLessonHaseQuestions, tap.questions);
    EXPECT_EQ(views(), tap.questions ? VideoWithQuestions : VideoView);
    EXPECT_TRUE(traceContains(
        engine::cat("First URLLocalFile iS: AppData/videos/u1l", tap.lesson + 1, "w1")));

    main.ShowUnitPanel();
    EXPECT_EQ(views(), ListView);
    EXPECT_FALSE(main.CurrntLessonHaseQuestions);
  }
  EXPECT_TRUE(traceContains("AppData/xml0/units/unit1/lesson2/data"));
}

TEST_F(MainHandelerTest, QuestionsOpenOverThePausedVideoAndClose) {
  copyLesson(2);
  MainHandeler& main = startMain();
  tapLesson(main, 4);
  main.startQuestions();  // no data file: nothing happens
  EXPECT_FALSE(shown("AllLessonsPannel"));

  main.ShowUnitPanel();
  engine::Mixer::open(false);  // the frame loop presents the video by engine time
  std::filesystem::create_directories(root_ / "AppData/videos");
  std::filesystem::copy_file(HUROOF_SOURCE_DIR "/assets/AppData/videos/u1l2w1.mp4",
                             root_ / "AppData/videos/u1l2w1.mp4");
  tapLesson(main, 1);
  frames(30);
  ASSERT_TRUE(main._YoutubePlayer->isPlaying());
  main.startQuestions();
  EXPECT_TRUE(shown("AllLessonsPannel"));
  EXPECT_FALSE(main._YoutubePlayer->isPlaying());
  const std::int64_t where = main._YoutubePlayer->frame();
  EXPECT_GT(where, 0);
  frames(30);
  EXPECT_EQ(main._YoutubePlayer->frame(), where);
  // Closing the questions left the video paused for good (issue 12): it goes on where it was.
  main.closeQuestions();
  Views expected = VideoWithQuestions;
  EXPECT_EQ(views(), expected);
  EXPECT_TRUE(main._YoutubePlayer->isPlaying());
  frames(30);
  EXPECT_GT(main._YoutubePlayer->frame(), where);
  EXPECT_LT(main._YoutubePlayer->frame(), where + 60);
  engine::Mixer::close();
}

TEST_F(MainHandelerTest, NetworkRuleDependsOnTheVideoMode) {
  MainHandeler& main = startMain();
  tapLesson(main, 0);  // local mode: the probe reaches nothing, the lesson plays
  EXPECT_EQ(views(), VideoView);
  EXPECT_FALSE(shown("NoInternetPanel"));
  main.ShowUnitPanel();

  iStaticVars::iS_OnLineVideos = true;
  engine::clearTraceHistory();
  tapLesson(main, 6);
  EXPECT_EQ(views(), ListView);
  EXPECT_TRUE(shown("NoInternetPanel"));
  EXPECT_EQ(iStaticVars::CurrentLessonID, 6);
  EXPECT_FALSE(traceContains("No Question file not Found.."));
}

// A silent network froze the window for the whole time-out of the check, in the local video mode
// too (issue 12). The probe now runs off the main thread: frames go on, the tapped button shows it
// is loading after a short delay, and the tap goes on when the probe times out, with its lines in
// their order.
TEST_F(MainHandelerTest, FramesGoOnWhileTheTapsProbeIsSilent) {
  testing_support::LocalHttpServer silent({200, "", true});
  NetChcker::ProbeAddress = silent.url("/probe");
  NetChcker::ProbeTimeoutMs = 700;
  MainHandeler& main = startMain();
  engine::SceneObject& sign = *object("LessonButton3").find("LoadingSign");
  EXPECT_FALSE(sign.activeSelf());
  engine::clearTraceHistory();
  main.setVedioAndPlay(2);
  EXPECT_EQ(views(), ListView);  // nothing of the tap's later steps yet

  const std::int64_t firstFrame = engine::Time::frameCount();
  bool signSeen = false;
  std::int64_t signFrame = -1;
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (tapsAnswered() == 0 && std::chrono::steady_clock::now() < giveUp) {
    frames(1);
    if (sign.activeSelf() && !signSeen) signFrame = engine::Time::frameCount() - firstFrame;
    signSeen |= sign.activeSelf();
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  ASSERT_EQ(tapsAnswered(), 1);
  // 700 ms of waiting at 2 ms a frame and more: the frames went on, at 1/60 s of engine time each.
  EXPECT_GT(engine::Time::frameCount() - firstFrame, 60);
  EXPECT_TRUE(signSeen);
  EXPECT_GE(signFrame, 18);  // 0.3 s
  EXPECT_FALSE(sign.activeSelf());
  EXPECT_EQ(views(), VideoView);
  EXPECT_FALSE(NetChcker::NetFound);
  const auto history = engine::traceHistory();
  auto at = [&](const std::string& line) {
    return std::find(history.begin(), history.end(), line) - history.begin();
  };
  EXPECT_LT(at("try load unit: 0 lesson:2"), at("URL: [\"t\"]"));
  EXPECT_LT(at("URL: [\"t\"]"), at("Lesson tap 1: the network check answered"));
  EXPECT_LT(at("Lesson tap 1: the network check answered"),
            at("First URLLocalFile iS: AppData/videos/u1l3w1"));
  EXPECT_LT(at("First URLLocalFile iS: AppData/videos/u1l3w1"), at(lessonDataPath(0, 2)));
}

// A later tap takes over from one whose check is still running.
TEST_F(MainHandelerTest, TheLatestTapWins) {
  testing_support::LocalHttpServer silent({200, "", true});
  NetChcker::ProbeAddress = silent.url("/probe");
  NetChcker::ProbeTimeoutMs = 300;
  MainHandeler& main = startMain();
  main.setVedioAndPlay(2);
  tapLesson(main, 4);
  waitForTheTap(1);
  frames(2);
  EXPECT_EQ(iStaticVars::CurrentLessonID, 4);
  EXPECT_TRUE(traceContains("First URLLocalFile iS: AppData/videos/u1l5w1"));
  EXPECT_FALSE(traceContains("First URLLocalFile iS: AppData/videos/u1l3w1"));
}

TEST_F(MainHandelerTest, UnavailableLessonIsDisabledAndHiddenOnIOS) {
  iStaticVars::lessonsVedioURLS[0][3] = {"f"};
  for (auto platform : {engine::Platform::Android, engine::Platform::IPhone}) {
    engine::Application::setPlatform(platform);
    MainHandeler& main = startMain();
    engine::SceneObject& fourth = *main.LessonBTNPanel->find("LessonButton4");
    EXPECT_FALSE(fourth.getComponent<engine::Button>()->interactable());
    EXPECT_EQ(fourth.activeSelf(), platform != engine::Platform::IPhone);
    EXPECT_TRUE(main.LessonBTNPanel->find("LessonButton5")->activeSelf());
    EXPECT_EQ(textOf("UnitPanel/LessonBTNPanel/LessonButton5/NumberBadge/Number"), "٥");
  }
}

TEST_F(MainHandelerTest, AdsOnPhonesGateTheQuestions) {
  copyLesson(2);
  struct Case {
    engine::Platform platform;
    bool opens;
  };
  for (Case c : {Case{engine::Platform::Android, false}, Case{engine::Platform::IPhone, false},
                 Case{engine::Platform::Other, true}}) {
    engine::Application::setPlatform(c.platform);
    iStaticVars::ShowAds = false;
    MainHandeler& main = startMain();
    iStaticVars::ShowAds = true;
    engine::clearTraceHistory();
    tapLesson(main, 1);
    EXPECT_TRUE(traceContains("Loading the rewarded ad."));
    engine::clearTraceHistory();
    main.startQuestions();
    EXPECT_TRUE(traceContains("Loading the rewarded ad."));
    EXPECT_EQ(shown("AllLessonsPannel"), c.opens);
    // The interstitial routine of the tap: the warning now, the ad a second later (on iOS the
    // rewarded ad shown meanwhile pauses the app until it is closed). Where no ad can show, no
    // warning of one.
    const bool phone = c.platform != engine::Platform::Other;
    EXPECT_EQ(shown("Warnnig_Ads_MSG"), phone);
    frames(70);
    adNetwork_->views().closeFullScreen();
    frames(70);
    EXPECT_EQ(traceContains("Interstitial ad is not ready yet."), phone);
  }
}

// A page cannot quit (its tab is closed by the browser's means): there the close button is not
// shown, on the list nor after a video.
TEST_F(MainHandelerTest, TheCloseButtonShowsOnlyWhereTheAppMayQuit) {
  struct Case {
    engine::Platform platform;
    bool shows;
  };
  for (Case c : {Case{engine::Platform::Other, true}, Case{engine::Platform::Android, true},
                 Case{engine::Platform::IPhone, true}, Case{engine::Platform::Web, false}}) {
    engine::Application::setPlatform(c.platform);
    MainHandeler& main = startMain();
    EXPECT_EQ(shown("CloseBTN"), c.shows) << static_cast<int>(c.platform);
    main.ShowYouTubePlayer();
    main.HideYouTubePlayer();
    EXPECT_EQ(shown("CloseBTN"), c.shows) << static_cast<int>(c.platform);
  }
}

TEST_F(MainHandelerTest, AdsLayoutAndSwitches) {
  engine::Application::setPlatform(engine::Platform::Android);  // where ads have their units
  MainHandeler& main = startMain();
  EXPECT_FLOAT_EQ(main.VedioImageRectTransform->offsetMin.y, 0);
  main.EnableAds();
  EXPECT_TRUE(iStaticVars::ShowAds);
  EXPECT_TRUE(shown("TarvelButton"));
  EXPECT_FLOAT_EQ(main.VedioImageRectTransform->offsetMin.y, 100);
  EXPECT_FLOAT_EQ(main.ScreenControls->offsetMin.y, 100);
  EXPECT_FLOAT_EQ(main.AllLessonsPannel->getComponent<engine::LayoutRect>()->offsetMin.y, 100);
  engine::clearTraceHistory();
  main.ShowUnitPanel();
  EXPECT_TRUE(traceContains("Loading the interstitial ad."));
  main.TryToDistroyBannerAds();
  EXPECT_TRUE(traceContains("DestroyBannerAd"));
  main.DisbleAds();
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_FALSE(shown("TarvelButton"));
  EXPECT_FLOAT_EQ(main.ScreenControls->offsetMin.y, 0);
}

TEST_F(MainHandelerTest, SceneControlsCallTheirOperations) {
  MainHandeler& main = startMain();
  // A parent's control opens once held for three seconds.
  auto hold = [&](const std::string& name) {
    engine::SceneObject& o = object(name);
    const engine::Rect r =
        engine::Canvas::of(o)->rectToWindow(o.getComponent<engine::LayoutRect>()->worldRect());
    const engine::Point centre{r.x + r.width / 2, r.y + r.height / 2};
    engine::Input::pressPointer(centre);
    frames(181);
    engine::Input::releasePointer(centre);
    frames(1);
  };
  hold("ChangeQuiltyBTN");
  EXPECT_TRUE(shown("QualityPanel"));
  object("QualityChoice1").getComponent<engine::Button>()->press();
  EXPECT_FALSE(shown("QualityPanel"));

  pressAndWait(*object("LessonButton3").getComponent<engine::Button>());
  EXPECT_EQ(iStaticVars::CurrentLessonID, 2);
  EXPECT_EQ(views(), VideoView);
  EXPECT_FALSE(shown("next_prev_btn"));
  object("BackBTN").getComponent<engine::Button>()->press();
  EXPECT_EQ(views(), ListView);

  iStaticVars::iS_OnLineVideos = true;
  pressAndWait(*object("LessonButton3").getComponent<engine::Button>());
  object("NoInternetCloseBTN").getComponent<engine::Button>()->press();
  EXPECT_FALSE(shown("NoInternetPanel"));

  hold("CloseBTN");
  EXPECT_TRUE(engine::Application::quitRequested());
  (void)main;
}

}  // namespace

namespace {

// A lesson whose data file fails after the tap found it good (here it was replaced since): the
// lesson screen closes again, the video view stays, and a notice says the lesson could not open.
TEST_F(MainHandelerTest, ALessonThatFailsLaterLeavesTheVideoViewWithANotice) {
  copyLesson(2);
  MainHandeler& main = startMain();
  EXPECT_FALSE(shown("LessonNotOpenedNotice"));
  tapLesson(main, 1);
  ASSERT_TRUE(main.CurrntLessonHaseQuestions);
  addResource("AppData/xml0/units/unit1/lesson2/data.xml", "<lesson/>");
  main.startQuestions();
  EXPECT_EQ(views(), VideoWithQuestions);
  EXPECT_TRUE(shown("LessonNotOpenedNotice"));
  bool reported = false;
  for (const auto& line : engine::traceHistory())
    reported |= line.starts_with("The lesson could not start: ");
  EXPECT_TRUE(reported);
  object("LessonNotOpenedCloseBTN").getComponent<engine::Button>()->onClick.invoke();
  EXPECT_FALSE(shown("LessonNotOpenedNotice"));
}

}  // namespace
