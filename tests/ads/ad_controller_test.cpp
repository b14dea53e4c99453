// The ad controller on the simulated network: start-up on both paths, the unit choice, loads
// that succeed and fail, ads that show once, one banner at a time, the frame-rate meter, and
// load callbacks that outlive their controller.

#include <gtest/gtest.h>

#include "ads/AdsFixture.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"

namespace {

using ads::SimulatedAdNetwork;
using engine::Platform;
using engine::traceContains;
using engine::traceHistory;

// Gives the tests a group name and adds nothing to the fixture. A test calls startController
// itself, so it can set the platform and the ad settings before the controller starts.
class AdController : public testing_support::AdsFixture {};

// Runs three platforms with both flag values through the static unitId, with no controller
// started. A platform that is neither Android nor iPhone gives "unused" for each kind of ad, the
// id that FailedLoadsHoldNothingAndSayWhy sees refused as invalid.
TEST_F(AdController, ChoosesTheUnitByPlatformAndTestFlag) {
  struct Case {
    Platform platform;
    bool test;
    std::string banner, interstitial, rewarded;
  };
  using V = iStaticVars;
  for (const Case& c : {
           Case{Platform::Android, false, V::Id_Android_Banner_App, V::Id_Android_Interstitial_App,
                V::Id_Android_ReVideo_App},
           Case{Platform::Android, true, V::Id_Android_Banner_Test, V::Id_Android_Interstitial_Test,
                V::Id_Android_ReVideo_Test},
           Case{Platform::IPhone, false, V::Id_iOS_Banner_App, V::Id_iOS_Interstitial_App,
                V::Id_iOS_ReVideo_App},
           Case{Platform::IPhone, true, V::Id_iOS_Banner_Test, V::Id_iOS_Interstitial_Test,
                V::Id_iOS_ReVideo_Test},
           Case{Platform::Other, false, "unused", "unused", "unused"},
           Case{Platform::Other, true, "unused", "unused", "unused"},
       }) {
    // Platform and flag are both set before unitId is asked, since the static call takes nothing
    // but the kind of ad.
    engine::Application::setPlatform(c.platform);
    V::IsTestAds = c.test;
    EXPECT_EQ(GoogleAdMobController::unitId("Banner"), c.banner);
    EXPECT_EQ(GoogleAdMobController::unitId("Interstitial"), c.interstitial);
    EXPECT_EQ(GoogleAdMobController::unitId("ReVideo"), c.rewarded);
  }
  // The twelve settings have the network's unit form, and the test ones are its published units.
  for (const std::string* id :
       {&V::Id_Android_Banner_App, &V::Id_iOS_Banner_App, &V::Id_Android_Interstitial_App,
        &V::Id_iOS_Interstitial_App, &V::Id_Android_ReVideo_App, &V::Id_iOS_ReVideo_App,
        &V::Id_Android_Banner_Test, &V::Id_iOS_Banner_Test, &V::Id_Android_Interstitial_Test,
        &V::Id_iOS_Interstitial_Test, &V::Id_Android_ReVideo_Test, &V::Id_iOS_ReVideo_Test})
    EXPECT_TRUE(SimulatedAdNetwork::isUnitId(*id)) << *id;
  // The loop above checks the form alone; these two compare one test unit of each platform with
  // the network's own constant.
  EXPECT_EQ(V::Id_iOS_ReVideo_Test, SimulatedAdNetwork::TestIOSRewarded);
  EXPECT_EQ(V::Id_Android_Banner_Test, SimulatedAdNetwork::TestAndroidBanner);
}

TEST_F(AdController, StartsTheSdkOnTheTestPathWithItsDeviceList) {
  iStaticVars::IsTestAds = true;
  GoogleAdMobController& c = startController();
  EXPECT_TRUE(traceContains("is Test Ads.........."));
  EXPECT_TRUE(traceContains(
      "Simulated ad network: request configuration: child-directed Unspecified, test devices "
      "SIMULATOR," +
      iStaticVars::AdsTestDeviceId));
  EXPECT_EQ(iStaticVars::AdsTestDeviceId.size(), 32u);
  // The status is still empty right after the start, which shows that the completion text below
  // comes from the SDK's answer and not from the start itself.
  EXPECT_EQ(status(c), "");
  // The SDK answers after its latency on its own thread; the status changes a frame later.
  frames(12);
  EXPECT_EQ(status(c), "");
  // Twelve frames are 0.2 seconds at 60 a second and still show nothing; the thirteenth brings the
  // status. A change in the latency or in the hand-over to the main thread moves this boundary.
  frames(1);
  EXPECT_EQ(status(c), "Initialization complete");
  EXPECT_FALSE(c.hasBannerView());  // not asked for unless AutoShowAdsBanner
}

TEST_F(AdController, StartsTheSdkOnTheRealPathAndMayShowABannerAtOnce) {
  engine::Application::setPlatform(Platform::Android);
  // Must be set before the controller starts; the test above leaves it alone and ends with no
  // banner view.
  iStaticVars::AutoShowAdsBanner = true;
  GoogleAdMobController& c = startController();
  EXPECT_TRUE(traceContains("is Real Ads.........."));
  for (const auto& line : traceHistory()) EXPECT_FALSE(line.find("request configuration") == 0);
  // Thirteen frames bring the SDK's answer, as in the test above, and the banner request has gone
  // out by then. The network's reply to that request needs a wait of its own, so the shown count
  // is read after answered().
  frames(13);
  EXPECT_TRUE(c.hasBannerView());
  EXPECT_EQ(status(c), "Requesting Banner Ad.");
  answered();
  EXPECT_EQ(adNetwork_->views().bannersShown(), 1);
}

// Leaves IsTestAds alone and confirms by the trace that the real path ran. The tag has to reach
// the request configuration there, with no test device beside it.
TEST_F(AdController, AReleaseForChildrenSendsItsTagWithRealAdsToo) {
  iStaticVars::AdsChildDirectedTag = "True";
  startController();
  EXPECT_TRUE(traceContains("is Real Ads.........."));
  EXPECT_EQ(adNetwork_->requestConfiguration().tagForChildDirectedTreatment,
            ads::TagForChildDirectedTreatment::True);
  EXPECT_TRUE(adNetwork_->requestConfiguration().testDeviceIds.empty());
  // Drops the lines of the first start, so what is found below comes from the second.
  engine::clearTraceHistory();
  iStaticVars::AdsChildDirectedTag = "yes";  // not a tag: unspecified, with an error line
  startController();
  EXPECT_TRUE(traceContains(
      "Unknown child-directed treatment tag \"yes\": use Unspecified, True or False"));
}

TEST_F(AdController, TwoBannerRequestsLeaveOneBanner) {
  engine::Application::setPlatform(Platform::Android);
  GoogleAdMobController& c = startController();
  c.RequestBannerAd();
  answered();
  auto first = c.bannerView;
  c.RequestBannerAd();
  // The reference changes with the request itself, before the network has answered it.
  EXPECT_NE(c.bannerView, first);
  answered();
  // Two loads have succeeded by now, so a count of one means the first banner was taken down and
  // not left beside the second.
  EXPECT_EQ(adNetwork_->views().bannersShown(), 1);
  c.DestroyBannerAd();
  // The banner is looked for again a frame after the call, not at once.
  frames(1);
  EXPECT_EQ(adNetwork_->views().bannersShown(), 0);
  EXPECT_TRUE(c.hasBannerView());  // destroyed, the reference stays
}

TEST_F(AdController, AnInterstitialLoadsShowsOnceAndIsReplacedByTheNextRequest) {
  engine::Application::setPlatform(Platform::Android);
  GoogleAdMobController& c = startController();
  c.RequestAndLoadInterstitialAd();
  EXPECT_EQ(status(c), "Requesting Interstitial Ad.");
  EXPECT_TRUE(traceContains("Loading the interstitial ad."));
  // A request alone makes nothing ready; only the answer after the latency does.
  EXPECT_FALSE(c.is_intrtstitialAd_Ready());
  answered();
  ASSERT_TRUE(c.is_intrtstitialAd_Ready());
  EXPECT_TRUE(
      traceContains("Interstitial ad loaded with response : { ResponseId: sim-1, Format: "
                    "Interstitial, AdUnit: " +
                    iStaticVars::Id_Android_Interstitial_App + ", Keywords: [" +
                    iStaticVars::AdsRequestKeyword + "] }"));

  // A new request destroys the held one: not ready until the new one arrives.
  c.RequestAndLoadInterstitialAd();
  // Reference and readiness part here: the controller still refers to an ad, yet it cannot be
  // shown. A caller that wants to show one must ask is_intrtstitialAd_Ready, as hasInterstitialAd
  // alone does not tell.
  EXPECT_FALSE(c.is_intrtstitialAd_Ready());
  EXPECT_TRUE(c.hasInterstitialAd());
  answered();
  ASSERT_TRUE(c.is_intrtstitialAd_Ready());

  // Leaves only the lines of the two shows below: the first is accepted, the second refused.
  engine::clearTraceHistory();
  c.ShowInterstitialAd();
  EXPECT_TRUE(traceContains("Showing interstitial ad."));
  frames(1);
  EXPECT_TRUE(adNetwork_->views().fullScreenShown());
  EXPECT_FALSE(c.is_intrtstitialAd_Ready());
  // Being shown has already used the ad up, so a second call is refused while the first is still
  // on the screen.
  c.ShowInterstitialAd();
  EXPECT_TRUE(traceContains("Interstitial ad is not ready yet."));
}

// Each case starts a controller of its own and requests both kinds of ad. It then expects no
// reference to be held and the network's full error text in the trace, under the wording of each
// kind.
TEST_F(AdController, FailedLoadsHoldNothingAndSayWhy) {
  struct Case {
    Platform platform;
    const char* mode;
    const char* error;
  };
  // The first two cases fail through the simulated network's error mode. The third fails through
  // its platform, whose unit id "unused" is not a valid one.
  for (Case k :
       {Case{Platform::Android, "no-fill",
             "Code: 3, Domain: SimulatedAdNetwork, Message: No fill."},
        Case{Platform::IPhone, "network",
             "Code: 2, Domain: SimulatedAdNetwork, Message: Network error."},
        Case{Platform::Other, "",
             "Code: 1, Domain: SimulatedAdNetwork, Message: Invalid ad unit id: unused"}}) {
    engine::Application::setPlatform(k.platform);
    SimulatedAdNetwork::errorMode = k.mode;
    GoogleAdMobController& c = startController();
    // Keeps the lines of start-up and of earlier cases out of the search below.
    engine::clearTraceHistory();
    c.RequestAndLoadInterstitialAd();
    c.RequestAndLoadRewardedAd();
    // Both requests went out in the same frame, so one wait covers both answers.
    answered();
    EXPECT_FALSE(c.hasInterstitialAd()) << k.mode;
    EXPECT_FALSE(c.hasRewardedAd()) << k.mode;
    EXPECT_TRUE(
        traceContains(std::string("interstitial ad failed to load an ad with error : ") + k.error));
    EXPECT_TRUE(
        traceContains(std::string("Rewarded ad failed to load an ad with error : ") + k.error));
  }
}

TEST_F(AdController, ARewardedAdShowsOnceAndRewardsByItsCountdown) {
  engine::Application::setPlatform(Platform::Android);
  // Shortens the countdown to one second, which is what the wait of 62 frames below is measured
  // against.
  SimulatedAdNetwork::rewardSeconds = 1;
  GoogleAdMobController& c = startController();
  // Nothing has been requested yet, so the show is refused with a status and no ad appears.
  c.ShowRewardedAd();
  EXPECT_EQ(status(c), "Rewarded ad is not ready yet.");
  c.RequestAndLoadRewardedAd();
  EXPECT_EQ(status(c), "Requesting Rewarded Ad.");
  EXPECT_TRUE(traceContains("Loading the rewarded ad."));
  answered();
  ASSERT_TRUE(c.hasRewardedAd());
  EXPECT_TRUE(
      traceContains("Rewarded ad loaded with response : { ResponseId: sim-1, Format: "
                    "Rewarded, AdUnit: " +
                    iStaticVars::Id_Android_ReVideo_App + ", Keywords: [] }"));
  // A second reference to the ad, kept because the controller's own is gone after the next
  // request, while the last check still asks this ad whether it can show.
  auto held = c.rewardedAd;

  c.ShowRewardedAd();
  // True straight after the call, before a frame has passed.
  EXPECT_TRUE(c.rewardedAdOnScreen());
  // The one-second countdown takes 60 frames at 60 a second; this waits two frames more.
  frames(62);
  EXPECT_TRUE(traceContains("Rewarded ad rewarded the user. Type: coins, amount: 10."));
  // The back key closes the ad once the reward is given, and three frames are left for the closing
  // to reach the controller.
  engine::Input::pressBackKey();
  frames(3);
  EXPECT_FALSE(c.rewardedAdOnScreen());

  // Shown once; asking again requests nothing.
  engine::clearTraceHistory();
  // The reference is still held at this point, so the refusal comes from the ad having been shown,
  // not from its absence.
  c.ShowRewardedAd();
  EXPECT_EQ(status(c), "Rewarded ad is not ready yet.");
  EXPECT_FALSE(c.rewardedAdOnScreen());
  // The status goes to the trace too; nothing else does.
  EXPECT_EQ(traceHistory(), std::vector<std::string>{"Ads status: Rewarded ad is not ready yet."});
  EXPECT_EQ(c.rewardedAd, held);  // held until the next request

  // A new request clears the reference at once.
  c.RequestAndLoadRewardedAd();
  // The interstitial test differs here: there the reference is still set right after a new
  // request.
  EXPECT_FALSE(c.hasRewardedAd());
  EXPECT_FALSE(held->canShowAd());
}

// The network's closing never comes for a show that failed: its failure ends the rewarded ad's
// time on the screen instead.
TEST_F(AdController, AFullScreenAdThatFailsToShowSaysWhyAndLeavesTheScreen) {
  engine::Application::setPlatform(Platform::Android);
  // Only shows fail; the loads still succeed, so both ads are there when they are asked to show.
  SimulatedAdNetwork::failShows = true;
  GoogleAdMobController& c = startController();
  c.RequestAndLoadInterstitialAd();
  c.RequestAndLoadRewardedAd();
  answered();
  c.ShowInterstitialAd();
  c.ShowRewardedAd();
  // The ad counts as on the screen as soon as the show is asked for, even though it will fail.
  // Without the failure callback this state would stay.
  EXPECT_TRUE(c.rewardedAdOnScreen());
  frames(2);  // the failure comes back from the network's thread through the main thread
  EXPECT_FALSE(c.rewardedAdOnScreen());
  const std::string error = "Code: 0, Domain: SimulatedAdNetwork, Message: Internal error.";
  // One network error, looked for under two wordings, shows that each kind of ad reports its own
  // failure.
  EXPECT_TRUE(traceContains("Interstitial ad failed to show with error : " + error));
  EXPECT_TRUE(traceContains("Rewarded ad failed to show with error : " + error));
}

TEST_F(AdController, TheFrameRateMeterFollowsTheFrameTime) {
  GoogleAdMobController& c = startController();
  // The text is read after 200 frames, about 3.3 seconds at 60 a second.
  frames(200);
  EXPECT_EQ(c.fpsMeter->text(), "60 fps");
  EXPECT_TRUE(c.fpsMeter->object().activeSelf());
  c.showFpsMeter = false;
  // One frame lets the controller act on the flag. The meter is hidden through its object's active
  // state, not by emptying its text.
  frames(1);
  EXPECT_FALSE(c.fpsMeter->object().activeSelf());
}

TEST_F(AdController, ALoadAnsweredAfterTheControllerIsGoneTouchesNothingElse) {
  engine::Application::setPlatform(Platform::Android);
  GoogleAdMobController& c = startController();
  c.RequestAndLoadInterstitialAd();
  c.RequestAndLoadRewardedAd();
  // From here c refers to a freed controller, so the checks below use the trace alone.
  engine::SceneManager::unload();  // the controller is freed while both loads are on their way
  // An unrelated scene takes over, so the answers arrive while frames go on without a controller.
  sceneFrom([](engine::Scene& scene) { scene.root().addChild("Empty"); }, "Empty");
  // Cleared after the unload and the new scene, so that their lines do not enter the count below.
  engine::clearTraceHistory();
  answered();
  EXPECT_TRUE(traceContains(
      engine::cat("Interstitial ad loaded with response : { ResponseId: "
                  "sim-1, Format: Interstitial, AdUnit: ",
                  iStaticVars::Id_Android_Interstitial_App, ", Keywords: [arabic-letters] }")));
  // Two requests, two lines. A late callback that set the status would add another, since the
  // status goes to the trace too.
  EXPECT_EQ(traceHistory().size(), 2u);
}

}  // namespace
