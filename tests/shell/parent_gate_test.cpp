// What a child may not do by chance: quit, change the video quality, forget the stars or touch
// anything about ads. Each of these controls opens only when a finger holds it for three seconds,
// while a ring fills around it; a tap, or letting go earlier, does nothing and the ring empties.
// And where no ad can show (the desktop), ads never switch on: no strip kept for a banner, no
// advert card on a lesson tap.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <sstream>

#include "ads/GoogleAdMobController.h"
#include "app/AppScenesFixture.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Selectable.h"
#include "shell/MainHandeler.h"
#include "shell/PressAndHold.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"
#include "video/NetChcker.h"

namespace {

using testing_support::findNamed;
using testing_support::readFile;

using namespace engine;
using lessons::LessonProgress;
using lessons::LessonRecord;
using nlohmann::json;
using testing_support::LocalHttpServer;

class ParentGate : public testing_support::AppScenesFixture {
 protected:
  void TearDown() override {
    LessonProgress::reset();
    AppScenesFixture::TearDown();
  }

  Scene& startMain(Platform platform) {
    Application::setPlatform(platform);
    LessonProgress::load();
    EXPECT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(2);
    return *SceneManager::current();
  }
  // A finger down on the control for `frameCount` frames (60 a second), still down.
  void hold(const std::string& name, int frameCount) {
    Input::pressPointer(centreOf(name));
    frames(frameCount);
  }
  void letGo(const std::string& name) {
    Input::releasePointer(centreOf(name));
    frames(2);
  }

  // The ring's filled arc as a share of the circle, measured from the top going clockwise; -1
  // when the ring is not shown.
  double ringFilled(const std::string& name) {
    SceneObject* ring = object(name).find("GateRing");
    if (!ring || !ring->activeInHierarchy()) return -1;
    const auto* arc = ring->find("GateArc")->getComponent<LineWidget>();
    if (arc->points.size() < 2) return 0;
    const Vec2 end = arc->points.back();
    // Clockwise from twelve o'clock, in (0, 1].
    double turn = std::atan2(end.x, end.y) / (2 * M_PI);
    return turn <= 0 ? turn + 1 : turn;
  }
};

struct GatedControl {
  const char* name;
  Platform platform;
  // What the control does, and whether it has been done.
  std::function<void(MainHandeler&)> before;
  std::function<bool(MainHandeler&)> done;
};

const GatedControl Controls[] = {
    {"CloseBTN", Platform::Other, [](MainHandeler&) {},
     [](MainHandeler&) { return Application::quitRequested(); }},
    {"ChangeQuiltyBTN", Platform::Other, [](MainHandeler&) {},
     [](MainHandeler& m) { return m.QualityPanel->activeInHierarchy(); }},
    {"ResetProgressBTN", Platform::Other,
     [](MainHandeler& m) {
       LessonProgress::finish(0, 1, 2);
       m.ShowLessonProgress();
     },
     [](MainHandeler&) { return LessonProgress::of(0, 1) == LessonRecord{}; }},
    {"mainScreenAdsBtn", Platform::Android, [](MainHandeler& m) { m.EnableAds(); },
     [](MainHandeler& m) { return !iStaticVars::ShowAds && !m.TarvelButton->activeInHierarchy(); }},
};

TEST_F(ParentGate, ATapOrAShortHoldDoesNothingAndThreeSecondsOpenTheGate) {
  for (const GatedControl& c : Controls) {
    SCOPED_TRACE(c.name);
    Scene& scene = startMain(c.platform);
    MainHandeler& main = *scene.findComponent<MainHandeler>();
    c.before(main);
    clearTraceHistory();
    const std::string opened = std::string("Parent's gate opened: ") + c.name;

    // A child's tap, on the screen and through the button itself.
    hold(c.name, 1);
    letGo(c.name);
    object(c.name).getComponent<Button>()->press();
    frames(1);
    EXPECT_FALSE(c.done(main));

    // Half held: the ring is half full; let go, it empties and nothing happened.
    hold(c.name, 90);
    EXPECT_NEAR(ringFilled(c.name), 0.5, 0.03);
    letGo(c.name);
    EXPECT_EQ(ringFilled(c.name), -1);
    EXPECT_FALSE(c.done(main));
    EXPECT_FALSE(traceContains(opened));
    // Held again, the ring starts from nothing.
    hold(c.name, 30);
    EXPECT_NEAR(ringFilled(c.name), 1.0 / 6, 0.03);
    letGo(c.name);

    hold(c.name, 181);
    EXPECT_TRUE(c.done(main));
    EXPECT_TRUE(traceContains(opened));
    letGo(c.name);
    EXPECT_EQ(ringFilled(c.name), -1);
    Application::clearQuit();
  }
}

// The ring stands around the control, clear of its picture, and the control keeps its size.
TEST_F(ParentGate, TheRingSurroundsTheControl) {
  for (const GatedControl& c : Controls) {
    SCOPED_TRACE(c.name);
    startMain(c.platform);
    hold(c.name, 90);
    SceneObject& control = object(c.name);
    SceneObject* ring = control.find("GateRing");
    ASSERT_TRUE(ring && ring->activeInHierarchy());
    const Rect button = control.getComponent<LayoutRect>()->worldRect();
    const Rect around = ring->getComponent<LayoutRect>()->worldRect();
    EXPECT_GT(around.width, button.width);
    EXPECT_GT(around.height, button.height);
    EXPECT_NEAR(around.center().x, button.center().x, 0.5);
    EXPECT_NEAR(around.center().y, button.center().y, 0.5);
    // A faint full circle under the arc, so a parent sees how far there is to go.
    EXPECT_TRUE(ring->getComponent<CircleWidget>());
    EXPECT_FALSE(ring->getComponent<CircleWidget>()->raycastTarget);
    const Rect r = Canvas::of(control)->rectToWindow(button);
    EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), 48);
    letGo(c.name);
  }
}

// A finger that slides off the control and lets go elsewhere opens nothing either.
TEST_F(ParentGate, LettingGoOutsideBeforeTheEndDoesNothing) {
  startMain(Platform::Other);
  hold("CloseBTN", 120);
  Input::releasePointer({640, 700});
  frames(120);
  EXPECT_FALSE(Application::quitRequested());
  EXPECT_EQ(ringFilled("CloseBTN"), -1);
}

// A parent who switched ads off keeps them off for the run, the auto-enable and the book
// notwithstanding.
TEST_F(ParentGate, AdsSwitchedOffByAParentStayOffForTheRun) {
  LocalHttpServer server({204, ""});
  const std::string savedProbe = NetChcker::ProbeAddress;
  const int savedCount = iStaticVars::timeWithnonet;
  NetChcker::ProbeAddress = server.url("/generate_204");
  iStaticVars::timeWithnonet = 3;
  Scene& scene = startMain(Platform::Android);
  MainHandeler& main = *scene.findComponent<MainHandeler>();
  ASSERT_TRUE(framesUntil([] { return iStaticVars::ShowAds; }));
  hold("mainScreenAdsBtn", 181);
  letGo("mainScreenAdsBtn");
  EXPECT_FALSE(iStaticVars::ShowAds);
  const int checks = server.requests();
  frames(30);
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_EQ(server.requests(), checks);
  EXPECT_FLOAT_EQ(main.ScreenControls->offsetMin.y, 0);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 0);
  ASSERT_TRUE(SceneManager::loadSceneNow("Ebook"));
  frames(2);
  EXPECT_FALSE(iStaticVars::ShowAds);
  NetChcker::ProbeAddress = savedProbe;
  iStaticVars::timeWithnonet = savedCount;
}

// The app itself, headless: the same gate through the script's pointer, and the desktop against a
// phone once the ad auto-enable's count has passed with a network that answers.
TEST(ParentGateApp, TheCloseButtonQuitsOnlyWhenHeld) {
  // The close button stands at the top left: 24 + 48, 32 + 48 window pixels at 1280 x 720.
  auto quick = testing_support::runApp(
      "press 72 80\nframes 1\nrelease 72 80\nframes 60\nget iStaticVars.ShowAds\n");
  EXPECT_EQ(quick.status, 0) << quick.err;
  EXPECT_FALSE(quick.traced("Parent's gate opened: CloseBTN"));
  auto early = testing_support::runApp(
      "press 72 80\nframes 90\nrelease 72 80\nframes 60\nget iStaticVars.ShowAds\n");
  EXPECT_EQ(early.status, 0) << early.err;
  EXPECT_FALSE(early.traced("Parent's gate opened: CloseBTN"));
  // Once the app has quit, the command after the hold has no frame to run in.
  auto held = testing_support::runApp("press 72 80\nframes 181\nrelease 72 80\nframes 1\n");
  EXPECT_TRUE(held.traced("Parent's gate opened: CloseBTN"));
  EXPECT_EQ(held.status, 1);
  EXPECT_NE(held.err.find("the app has quit"), std::string::npos) << held.err;
}

TEST(ParentGateApp, WhereNoAdCanShowAdsNeverSwitchOnAndNothingIsKeptForThem) {
  LocalHttpServer server({204, ""});
  const auto out = testing_support::makeTempDir("huroof-gate-");
  struct Case {
    const char* platform;
    bool ads;
  };
  for (Case c : {Case{"other", false}, Case{"android", true}}) {
    SCOPED_TRACE(c.platform);
    const std::string dir = (out / c.platform).string();
    std::filesystem::create_directories(dir);
    // On a phone the count ends in a network check, which answers from another thread.
    std::string script = "set iStaticVars.timeWithnonet 5\nframes 30\n";
    if (c.ads) script += "wait-trace \"************************************** Ads is Enabaled\"\n";
    script +=
        "seconds 1\n"
        "get iStaticVars.ShowAds\n"
        "click LessonButton2\n"
        "wait-trace \"Lesson tap 1: the network check answered\"\n"
        "frames 2\n"
        "dump " +
        dir + "/video.json\n";
    // On the desktop the lesson opens at once, with no ad before it.
    if (!c.ads) script += "click showQuestionsBTN\nframes 3\ndump " + dir + "/lesson.json\n";
    auto r = testing_support::runApp(
        script, {"--platform", c.platform, "--probe", server.url("/generate_204")});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find(std::string("iStaticVars.ShowAds = ") + (c.ads ? "true" : "false")),
              std::string::npos)
        << r.out;
    EXPECT_EQ(r.traced("************************************** Ads is Enabaled"), c.ads);
    if (!c.ads) {
      const json video = json::parse(readFile(dir + "/video.json"));
      EXPECT_FALSE(findNamed(video, "Warnnig_Ads_MSG")->at("shown").get<bool>());
      EXPECT_FALSE(findNamed(video, "AdBanner"));
      // The picture and its controls reach the window's bottom edge.
      for (const char* name : {"VedioImageRectTransform", "ScreenControls"}) {
        const json& rect = findNamed(video, name)->at("rect");
        EXPECT_EQ(rect[1].get<float>() + rect[3].get<float>(), 720) << name;
      }
      const json lesson = json::parse(readFile(dir + "/lesson.json"));
      const json* panel = findNamed(lesson, "AllLessonsPannel");
      ASSERT_TRUE(panel->at("shown").get<bool>());
      EXPECT_EQ(panel->at("rect")[1].get<float>() + panel->at("rect")[3].get<float>(), 720);
    } else {
      const json video = json::parse(readFile(dir + "/video.json"));
      EXPECT_TRUE(findNamed(video, "Warnnig_Ads_MSG")->at("shown").get<bool>());
      ASSERT_TRUE(findNamed(video, "AdBanner"));
      EXPECT_TRUE(findNamed(video, "AdBanner")->at("shown").get<bool>());
      const json& rect = findNamed(video, "ScreenControls")->at("rect");
      EXPECT_LT(rect[1].get<float>() + rect[3].get<float>(), 720);
    }
  }
  std::filesystem::remove_all(out);
}

}  // namespace
