// The simulated ad network behind the ad SDK's interface: unit identifiers, answers on its own
// thread in a fixed frame, fill rate and error modes, ads that show once, banners where they were
// asked, and full-screen ads that take all input until closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using ads::SimulatedAdNetwork;
using namespace engine;

// The default unit of requestInterstitial. It has to keep the form that isUnitId accepts, as a
// load for a malformed unit ends in an error, not an ad.
constexpr auto TestInterstitial = SimulatedAdNetwork::TestAndroidInterstitial;

// Tests start requests on adNetwork_, step time with frames() and then look at what the callbacks
// left behind. Nothing arrives without frames, so a test has to run enough of them to cover the
// network's latency before it reads a result.
class SimulatedNetwork : public testing_support::EngineFixture {
 protected:
  // A screen-filling button under whatever the network shows, counting its clicks.
  Scene& appScreen() {
    // The listener captures this and counts in the fixture, so the count outlives a change of
    // scene. The button is stretched over its canvas so that a click which no ad takes lands on
    // it, wherever it falls.
    return sceneFrom([this](Scene& scene) {
      SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<LayoutRect>();
      SceneObject& b = canvas.addChild("AppButton");
      b.addComponent<LayoutRect>().stretch();
      b.addComponent<Image>();
      b.addComponent<Button>().onClick.addListener([this] { ++appClicks_; });
    });
  }

  // Press and release both go in before the frame runs, so that one frame sees a whole click; its
  // effects can be checked as soon as this returns.
  void clickAt(float x, float y) {
    Input::pressPointer({x, y});
    Input::releasePointer({x, y});
    frames(1);
  }

  // Where an object of the network's views lies, in window pixels.
  Rect windowRect(const std::string& name) {
    // An object that is not in the current scene gives an empty rectangle. Otherwise the rectangle
    // is turned from canvas units into window pixels, the units clickAt takes, so a result can be
    // clicked directly.
    SceneObject* o = SceneManager::current()->find(name);
    if (!o) return {};
    return Canvas::of(*o)->rectToWindow(o->getComponent<LayoutRect>()->worldRect());
  }

  // The outcome of one request: an ad or an error. A frame of -1 means that the callback has not
  // run yet, which tells a pending request from one that was answered without an ad.
  struct Loaded {
    std::shared_ptr<ads::InterstitialAd> ad;
    std::optional<ads::LoadAdError> error;
    std::thread::id thread;
    std::int64_t frame = -1;
  };
  // Requests an interstitial; the result is filled in by the network's thread.
  std::shared_ptr<Loaded> requestInterstitial(std::string unit = std::string(TestInterstitial)) {
    // The callback holds its own share of the result, so an answer that comes after the test has
    // let go of it still writes to live memory.
    auto out = std::make_shared<Loaded>();
    adNetwork_->loadInterstitialAd(unit, {{"arabic-letters"}}, [out](auto ad, auto error) {
      out->ad = ad;
      out->error = error;
      out->thread = std::this_thread::get_id();
      out->frame = Time::frameCount();
    });
    return out;
  }

  int appClicks_ = 0;
};

TEST_F(SimulatedNetwork, UnitIdentifiersHaveOneForm) {
  struct Case {
    const char* id;
    bool valid;
  };
  // The accepted form is the prefix sim-app-pub-, 16 digits, a slash and 10 digits. Apart from
  // "unused" and the empty text, each refused case breaks it at one point: a digit too few, a dash
  // for the slash, a letter among the digits, another prefix.
  for (Case c : {Case{"sim-app-pub-5550100000000000/1000000001", true},
                 Case{"sim-app-pub-0000000000000000/0000000000", true}, Case{"unused", false},
                 Case{"sim-app-pub-555010000000000/1000000001", false},   // 15 digits
                 Case{"sim-app-pub-5550100000000000/100000001", false},   // 9 digits
                 Case{"sim-app-pub-5550100000000000-1000000001", false},  // no slash
                 Case{"sim-app-pub-55501000000000a0/1000000001", false},
                 Case{"xx-app-pub-5550100000000000/1000000001", false}, Case{"", false}})
    EXPECT_EQ(SimulatedAdNetwork::isUnitId(c.id), c.valid) << c.id;
  for (auto unit :
       {SimulatedAdNetwork::TestAndroidBanner, SimulatedAdNetwork::TestIOSBanner,
        SimulatedAdNetwork::TestAndroidInterstitial, SimulatedAdNetwork::TestIOSInterstitial,
        SimulatedAdNetwork::TestAndroidRewarded, SimulatedAdNetwork::TestIOSRewarded})
    EXPECT_TRUE(SimulatedAdNetwork::isUnitId(unit)) << unit;
}

TEST_F(SimulatedNetwork, AnswersOnItsOwnThreadInTheFrameTheLatencyEnds) {
  appScreen();
  // 0.5 s x 60 = 30, so after 29 frames the result is still untouched and the 30th brings it.
  // Other tests here wait 31 frames for a load; a longer latency would need longer waits there
  // too.
  SimulatedAdNetwork::loadSeconds = 0.5;  // 30 frames at 60 frames a second
  auto loaded = requestInterstitial();
  frames(29);
  EXPECT_EQ(loaded->frame, -1);
  frames(1);
  EXPECT_EQ(loaded->frame, 30);
  EXPECT_NE(loaded->thread, std::this_thread::get_id());
  ASSERT_TRUE(loaded->ad);
  EXPECT_FALSE(loaded->error);
  EXPECT_TRUE(loaded->ad->canShowAd());
  // The keyword is the one requestInterstitial sends with the request; the unit and the format
  // come back in the same text.
  EXPECT_EQ(loaded->ad->responseInfo(),
            "{ ResponseId: sim-1, Format: Interstitial, AdUnit: " + std::string(TestInterstitial) +
                ", Keywords: [arabic-letters] }");
}

TEST_F(SimulatedNetwork, ErrorModesAndInvalidUnitsFailTheLoad) {
  appScreen();
  struct Case {
    const char* mode;
    const char* unit;
    const char* error;
  };
  // The cases keep bare pointers into this string, so it has to outlive the loop.
  const std::string unit(TestInterstitial);
  for (Case c : {
           Case{"no-fill", unit.c_str(), "Code: 3, Domain: SimulatedAdNetwork, Message: No fill."},
           Case{"network", unit.c_str(),
                "Code: 2, Domain: SimulatedAdNetwork, Message: Network error."},
           Case{"internal", unit.c_str(),
                "Code: 0, Domain: SimulatedAdNetwork, Message: Internal error."},
           Case{"invalid-request", unit.c_str(),
                "Code: 1, Domain: SimulatedAdNetwork, Message: Invalid request."},
           Case{"", "unused",
                "Code: 1, Domain: SimulatedAdNetwork, Message: Invalid ad unit id: unused"},
       }) {
    // The last case sets an empty mode, so its failure comes from the unit alone. It shares code 1
    // with the invalid-request mode; the message is what tells the two apart.
    SimulatedAdNetwork::errorMode = c.mode;
    auto loaded = requestInterstitial(c.unit);
    frames(31);
    EXPECT_FALSE(loaded->ad) << c.mode;
    ASSERT_TRUE(loaded->error) << c.mode;
    EXPECT_EQ(loaded->error->toString(), c.error);
  }
}

TEST_F(SimulatedNetwork, FillRateSetsTheShareOfRequestsThatGetAnAd) {
  appScreen();
  for (double rate : {0.0, 0.5, 1.0}) {
    SimulatedAdNetwork::fillRate = rate;
    std::vector<std::shared_ptr<Loaded>> requests;
    // All 40 requests go out in the same frame, so they fall due together and one wait serves them
    // all.
    for (int i = 0; i < 40; ++i) requests.push_back(requestInterstitial());
    frames(31);
    int filled = 0;
    for (const auto& r : requests) {
      // A request without an answer would pass for one that was not filled, so each must have been
      // answered before it is counted.
      ASSERT_NE(r->frame, -1);
      if (r->ad) ++filled;
    }
    if (rate == 0) {
      EXPECT_EQ(filled, 0);
    }
    if (rate == 1) {
      EXPECT_EQ(filled, 40);
    }
    // Half of 40 is 20; the bounds let the draw fall anywhere from 9 to 31, so the test does not
    // hang on one sequence of random numbers.
    if (rate == 0.5) {
      EXPECT_GT(filled, 8);
      EXPECT_LT(filled, 32);
    }
  }
}

TEST_F(SimulatedNetwork, BannersAppearWhereAskedOnceLoadedAndGoWhenDestroyed) {
  appScreen();
  auto smart = adNetwork_->createBannerView("sim-app-pub-5550100000000000/1000000001",
                                            ads::AdSize::SmartBanner, ads::AdPosition::Bottom);
  auto corner = adNetwork_->createBannerView("sim-app-pub-5550100000000000/1000000001",
                                             ads::AdSize::Banner, ads::AdPosition::TopRight);
  // A banner with a malformed unit can be created and asked to load, but is never shown: of the
  // three, two appear below.
  auto refused = adNetwork_->createBannerView("unused", ads::AdSize::Banner, ads::AdPosition::Top);
  smart->loadAd({});
  corner->loadAd({});
  refused->loadAd({});
  // One frame is too early for an answer, and until then not even an empty banner object may stand
  // in the scene. The 30 frames below bring the wait to 31.
  frames(1);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 0);
  EXPECT_EQ(SceneManager::current()->find("AdBanner"), nullptr);
  frames(30);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 2);
  SceneObject& overlay = *SceneManager::current()->find("AdOverlay");
  ASSERT_EQ(overlay.childCount(), 2u);
  // The overlay's children follow the order of loading: 0 is the smart banner, 1 the corner one.
  // In the 1280 x 720 window the first starts at 720 - 50 = 670 from the top and the second at
  // 1280 - 320 = 960 from the left.
  auto rect = [&](int i) {
    SceneObject& o = overlay.child(i);
    return Canvas::of(o)->rectToWindow(o.getComponent<LayoutRect>()->worldRect());
  };
  // The smart banner spans the width with the height phones give a 720-pixel screen.
  EXPECT_FLOAT_EQ(rect(0).x, 0);
  EXPECT_FLOAT_EQ(rect(0).y, 670);
  EXPECT_FLOAT_EQ(rect(0).width, 1280);
  EXPECT_FLOAT_EQ(rect(0).height, 50);
  EXPECT_FLOAT_EQ(rect(1).x, 960);
  EXPECT_FLOAT_EQ(rect(1).y, 0);
  EXPECT_FLOAT_EQ(rect(1).width, 320);
  EXPECT_FLOAT_EQ(overlay.child(0).find("AdBadge")->getComponent<Text>()->text().empty(), false);
  EXPECT_EQ(overlay.child(0).find("AdBadge")->getComponent<Text>()->text(), "Test Ad");
  // The overlay stays the last object of the scene, drawn over all.
  SceneObject& root = SceneManager::current()->root();
  EXPECT_EQ(&root.child(root.childCount() - 1), &overlay);

  smart->destroy();
  frames(1);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 1);
  smart->loadAd({});  // a destroyed banner stays destroyed
  frames(31);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 1);
}

TEST_F(SimulatedNetwork, BannersFollowTheAppIntoTheNextScene) {
  appScreen();
  auto banner = adNetwork_->createBannerView(std::string(SimulatedAdNetwork::TestAndroidBanner),
                                             ads::AdSize::SmartBanner, ads::AdPosition::Bottom);
  banner->loadAd({});
  frames(31);
  // This makes another scene current, one built without any banner. The search below looks in the
  // current scene, so it finds a banner only if the network's views have put it there again.
  sceneFrom([](Scene& scene) { scene.root().addChild("Other"); }, "Other");
  frames(1);
  EXPECT_NE(SceneManager::current()->find("AdBanner"), nullptr);
}

TEST_F(SimulatedNetwork, AFullScreenAdTakesAllInputUntilClosedAndShowsOnce) {
  appScreen();
  auto loaded = requestInterstitial();
  frames(31);
  ASSERT_TRUE(loaded->ad);
  // Written on the network's thread and read on the test's, hence atomic.
  std::atomic<int> closedOn{0};
  std::thread::id closeThread;
  loaded->ad->onAdFullScreenContentClosed = [&] {
    // The thread is noted before the atomic frame number is stored, and the checks below read the
    // frame number first. In the other order the plain closeThread could be read while it is being
    // written.
    closeThread = std::this_thread::get_id();
    closedOn = static_cast<int>(Time::frameCount());
  };
  // Shows that the button does take clicks at this point, so that the unchanged count under the ad
  // means something.
  clickAt(640, 360);
  EXPECT_EQ(appClicks_, 1);

  // Showing uses the ad up at once: canShowAd is false before any frame has run.
  loaded->ad->show();
  EXPECT_FALSE(loaded->ad->canShowAd());
  frames(1);
  EXPECT_TRUE(adNetwork_->views().fullScreenShown());
  clickAt(640, 360);
  EXPECT_EQ(appClicks_, 1);  // the ad took it

  Rect close = windowRect("AdCloseButton");
  EXPECT_GT(close.x, 1100);
  EXPECT_LT(close.y, 100);
  // clickAt runs one frame, and the closing is reported within that same frame, though on the
  // network's thread.
  clickAt(close.x + close.width / 2, close.y + close.height / 2);
  EXPECT_FALSE(adNetwork_->views().fullScreenShown());
  EXPECT_EQ(closedOn, Time::frameCount());
  EXPECT_NE(closeThread, std::this_thread::get_id());
  EXPECT_EQ(SceneManager::current()->find("AdFullScreen"), nullptr);
  clickAt(640, 360);
  EXPECT_EQ(appClicks_, 2);

  loaded->ad->show();  // shown once: a second show does nothing
  frames(1);
  EXPECT_FALSE(adNetwork_->views().fullScreenShown());
}

// The way out of a full-screen ad is a finger's 48 dp at every window size, on the screen: its
// canvas is in window pixels, where a fixed size was 24 dp on a 1080 x 2400 phone.
TEST_F(SimulatedNetwork, AFullScreenAdsCloseButtonTakesAFingerAtEverySize) {
  appScreen();
  for (auto [w, h] :
       {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1080, 2400}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    Canvas::setWindowSize(w, h);
    // Each size needs a freshly loaded ad, as an ad shows once.
    auto loaded = requestInterstitial();
    frames(31);
    ASSERT_TRUE(loaded->ad);
    loaded->ad->show();
    frames(1);
    const Rect close = windowRect("AdCloseButton");
    // The smaller side decides. At 3 pixels per dp, for example, it would have to be at least 144
    // pixels.
    EXPECT_GE(std::min(close.width, close.height) / Canvas::pixelsPerDp(), 48);
    EXPECT_TRUE(close.x >= 0 && close.y >= 0 && close.x + close.width <= w &&
                close.y + close.height <= h);
    clickAt(close.x + close.width / 2, close.y + close.height / 2);
    EXPECT_FALSE(adNetwork_->views().fullScreenShown());
  }
  // The window size is set by a static call and not held by this test, so it is put back to the
  // size the other tests' coordinates are worked out for.
  Canvas::setWindowSize(1280, 720);
}

TEST_F(SimulatedNetwork, OneFullScreenAdAtATimeAndIOSPausesUnderIt) {
  appScreen();
  Application::setPlatform(Platform::IPhone);
  // The setting stays on for the rest of the test. The third ad is shown with it still on, so the
  // platform alone makes the difference there.
  adNetwork_->setiOSAppPauseOnBackground(true);
  auto first = requestInterstitial();
  auto second = requestInterstitial();
  frames(31);
  first->ad->show();
  EXPECT_EQ(Time::timeScale(), 0);  // the app is paused under the ad
  // A refused show does not use the ad up, which is why the same ad can be shown once the first is
  // closed.
  second->ad->show();
  EXPECT_TRUE(second->ad->canShowAd());  // refused while the first covers the screen
  EXPECT_TRUE(traceContains("Simulated ad network: a full-screen ad is already shown"));
  frames(1);
  adNetwork_->views().closeFullScreen();
  EXPECT_EQ(Time::timeScale(), 1);
  second->ad->show();
  EXPECT_FALSE(second->ad->canShowAd());
  adNetwork_->views().closeFullScreen();
  // Elsewhere the app runs on under the ad.
  Application::setPlatform(Platform::Android);
  auto third = requestInterstitial();
  frames(31);
  third->ad->show();
  EXPECT_EQ(Time::timeScale(), 1);
  Application::setPlatform(Platform::Other);
}

// A show that cannot cover the screen, because another full-screen ad does or because the network
// fails it, is reported on the network's thread as a real SDK reports it; no closing follows.
TEST_F(SimulatedNetwork, AShowThatCannotCoverTheScreenSaysWhy) {
  appScreen();
  struct Case {
    const char* name;
    bool anotherShown;
    bool failShows;
    const char* error;
  };
  for (Case c : {Case{"another ad covers the screen", true, false,
                      "Code: 1, Domain: SimulatedAdNetwork, Message: Another full-screen ad is "
                      "shown."},
                 Case{"the network fails it", false, true,
                      "Code: 0, Domain: SimulatedAdNetwork, Message: Internal error."}}) {
    SCOPED_TRACE(c.name);
    // A static switch, so it is turned off again at the end of each pass. In the first case it is
    // off, and the failure can come only from the ad that already covers the screen.
    SimulatedAdNetwork::failShows = c.failShows;
    auto first = requestInterstitial();
    auto second = requestInterstitial();
    frames(31);
    ASSERT_TRUE(first->ad && second->ad);
    if (c.anotherShown) first->ad->show();
    std::atomic<bool> closed{false};
    std::optional<std::string> failure;
    std::thread::id failedOn;
    second->ad->onAdFullScreenContentClosed = [&] { closed = true; };
    second->ad->onAdFullScreenContentFailed = [&](const ads::AdError& error) {
      failure = error.toString();
      failedOn = std::this_thread::get_id();
    };
    second->ad->show();
    // The failure arrives from the network's thread during this frame; failure and failedOn are
    // read after it.
    frames(1);
    ASSERT_TRUE(failure);
    EXPECT_EQ(*failure, c.error);
    EXPECT_NE(failedOn, std::this_thread::get_id());
    EXPECT_EQ(adNetwork_->views().fullScreenShown(), c.anotherShown);
    // In the first case this closes the other ad, whose end must not be reported to the second
    // one. The frame after it gives a stray closing time to arrive.
    adNetwork_->views().closeFullScreen();
    frames(1);
    EXPECT_FALSE(closed);
    SimulatedAdNetwork::failShows = false;
  }
}

// A component that notes whether it saw the back key.
struct BackWatcher : CloneableComponent<BackWatcher> {
  // Counts frames in which the key was visible to the app's components.
  int seen = 0;
  void update() override {
    if (Input::backKeyThisFrame()) ++seen;
  }
};

TEST_F(SimulatedNetwork, TheBackKeyClosesAFullScreenAdAndGoesNoFurther) {
  Scene& scene = appScreen();
  auto& watcher = scene.root().addComponent<BackWatcher>();
  auto loaded = requestInterstitial();
  frames(31);
  loaded->ad->show();
  frames(1);
  Input::pressBackKey();
  frames(1);
  EXPECT_FALSE(adNetwork_->views().fullScreenShown());
  EXPECT_EQ(watcher.seen, 0);
  // With no ad left the same key reaches the watcher, which proves that the 0 above was the ad's
  // doing.
  Input::pressBackKey();
  frames(1);
  EXPECT_EQ(watcher.seen, 1);
}

TEST_F(SimulatedNetwork, ARewardedAdCountsDownToItsReward) {
  appScreen();
  // 2 s are 120 frames. The label is read after 1 frame, still at 2 s, and again after 121, when
  // the reward has been earned.
  SimulatedAdNetwork::rewardSeconds = 2;
  struct Result {
    std::shared_ptr<ads::RewardedAd> ad;
  };
  auto loaded = std::make_shared<Result>();
  // Puts a new ad in loaded on each call, since the one watched to the end cannot be shown again.
  auto load = [&] {
    adNetwork_->loadRewardedAd(std::string(SimulatedAdNetwork::TestAndroidRewarded), {},
                               [loaded](auto ad, auto) { loaded->ad = ad; });
    frames(31);
    ASSERT_TRUE(loaded->ad);
  };
  std::vector<std::string> events;
  std::mutex lock;
  // Runs on the network's thread, so the list is filled under the lock. The frame number after the
  // @ helps to read a failure; the checks compare just the part before it.
  auto note = [&](std::string what) {
    std::lock_guard guard(lock);
    events.push_back(std::move(what) + "@" + std::to_string(Time::frameCount()));
  };

  // Watched to the end: the reward, then the closing.
  load();
  loaded->ad->onAdFullScreenContentClosed = [&] { note("closed"); };
  loaded->ad->show([&](const ads::Reward& r) {
    note(r.type + " " + std::to_string(static_cast<int>(r.amount)));
  });
  frames(1);
  EXPECT_EQ(SceneManager::current()->find("AdCountdown")->getComponent<Text>()->text(),
            "Reward in 2 s");
  frames(120);
  EXPECT_EQ(SceneManager::current()->find("AdCountdown")->getComponent<Text>()->text(),
            "Reward earned");
  // Earning the reward does not close the ad; it stays until it is dismissed, so the reward is the
  // first event and the closing the second.
  Input::pressBackKey();
  frames(2);  // the closing reaches the app from the network's thread in the next frame
  ASSERT_EQ(events.size(), 2u);
  EXPECT_TRUE(events[0].starts_with("coins 10@"));
  EXPECT_TRUE(events[1].starts_with("closed@"));

  // Closed early: no reward.
  events.clear();
  load();
  loaded->ad->onAdFullScreenContentClosed = [&] { note("closed"); };
  loaded->ad->show([&](const ads::Reward&) { note("reward"); });
  // Half a second of the two. The 200 frames after the key are more than the 90 that were left, so
  // a countdown that ran on after the closing would be caught.
  frames(30);
  Input::pressBackKey();
  frames(200);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_TRUE(events[0].starts_with("closed@"));
}

TEST_F(SimulatedNetwork, ReportsTheRequestConfigurationItWasGiven) {
  ads::RequestConfiguration configuration;
  // Nothing else is set, so the trace reports the child-directed choice at its default,
  // Unspecified, and joins the devices with a comma.
  configuration.testDeviceIds = {"SIMULATOR", "203DCCE0298B7D5570DEFEF522900168"};
  adNetwork_->setRequestConfiguration(configuration);
  EXPECT_TRUE(
      traceContains("Simulated ad network: request configuration: child-directed "
                    "Unspecified, test devices SIMULATOR,203DCCE0298B7D5570DEFEF522900168"));
  EXPECT_EQ(adNetwork_->requestConfiguration().testDeviceIds, configuration.testDeviceIds);
}

TEST_F(SimulatedNetwork, AnAnswerDueAfterTheNetworkIsGoneIsDropped) {
  appScreen();
  auto loaded = requestInterstitial();
  // No frame has run since the request, so it is still waiting when the network goes. The 40
  // frames below pass the time it was due, and a frame still at -1 shows that the callback never
  // ran.
  adNetwork_.reset();
  ads::AdSdk::install(nullptr);
  frames(40);
  EXPECT_EQ(loaded->frame, -1);
}

}  // namespace
