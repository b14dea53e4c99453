/*
 * Loads and shows banner, interstitial and rewarded ads through the ad SDK, and keeps a small
 * frame-rate display. Work starts in start(), which configures the SDK before initialising it;
 * once that is done the banner may be requested, while the full-screen ads wait for a call to load
 * them and another to show them. SDK callbacks carry a Handle instead of the bare controller and
 * post state changes through engine::replyTo, so the ad references and the on-screen flag change
 * on the main thread. A loaded ad therefore reaches its reference a frame later at the earliest.
 */
#include "ads/GoogleAdMobController.h"

#include <cmath>

#include "catalog/iStaticVars.h"
#include "platform/engine/Application.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Task.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

using engine::cat;
using engine::trace;

namespace {

// The controller as a callback from the SDK names it: the main thread's share of the work runs
// in the next frame, and only if the controller still lives then (engine::replyTo).
using Self = engine::Handle<GoogleAdMobController>;

// A load's completion, run on the SDK's thread: the trace log, then the ad to the controller's
// reference of its kind on the main thread.
template <typename Ad>
auto whenLoaded(Self self, std::shared_ptr<Ad> GoogleAdMobController::*held, const char* failed,
                const char* loaded) {
  // The member pointer names the reference to fill, so one template serves both full-screen kinds.
  // The messages are kept as bare pointers until the load ends, so callers must pass literals or
  // other text that lives that long.
  return [self, held, failed, loaded](std::shared_ptr<Ad> ad,
                                      std::optional<ads::LoadAdError> error) {
    // A missing ad counts as a failure even without an error; the message then ends after its
    // fixed prefix. The controller's reference is left as it was.
    if (!ad || error) {
      engine::traceError(cat(failed, error ? error->toString() : std::string()));
      return;
    }
    trace(cat(loaded, ad->responseInfo()));
    // The closure owns the ad until the frame that stores it; if the controller has gone by then,
    // the ad is released with the closure.
    engine::replyTo(self, [held, ad = std::move(ad)](GoogleAdMobController& c) { c.*held = ad; });
  };
}

// A show's failure, run on the SDK's thread: the trace log, then `then` on the main thread.
auto failedToShow(const char* failed, Self self, void (*then)(GoogleAdMobController&)) {
  // Returned as a closure to be set on an ad before its show. `then` is a plain function pointer,
  // so it can carry no state and gets the controller as its argument; null means the failure is
  // only traced.
  return [failed, self = std::move(self), then](const ads::AdError& error) {
    engine::traceError(cat(failed, error.toString()));
    if (then) engine::replyTo(self, then);
  };
}

}  // namespace

// A copy takes the frame average and the screen wiring but no ads: the banner, both full-screen
// ads and the on-screen flag are left out, so the copy cannot destroy or show what the other
// controller holds. A new field that a clone should keep must be added to this list by hand.
GoogleAdMobController::GoogleAdMobController(const GoogleAdMobController& other)
    : CloneableComponent(other),
      deltaTime(other.deltaTime),
      showFpsMeter(other.showFpsMeter),
      fpsMeter(other.fpsMeter),
      statusText(other.statusText) {}

void GoogleAdMobController::setStatus(const char* text) {
  trace(cat("Ads status: ", text));
  if (statusText) statusText->setText(text);
}

// Platform is decided first, then the kind, then test or real. A kind other than "Banner" or
// "Interstitial" gets the rewarded unit, so a misspelt kind goes unnoticed here.
std::string GoogleAdMobController::unitId(const std::string& kind) {
  using V = iStaticVars;
  const bool test = V::IsTestAds;
  switch (engine::Application::platform()) {
    case engine::Platform::Android:
      if (kind == "Banner") return test ? V::Id_Android_Banner_Test : V::Id_Android_Banner_App;
      if (kind == "Interstitial")
        return test ? V::Id_Android_Interstitial_Test : V::Id_Android_Interstitial_App;
      return test ? V::Id_Android_ReVideo_Test : V::Id_Android_ReVideo_App;
    case engine::Platform::IPhone:
      if (kind == "Banner") return test ? V::Id_iOS_Banner_Test : V::Id_iOS_Banner_App;
      if (kind == "Interstitial")
        return test ? V::Id_iOS_Interstitial_Test : V::Id_iOS_Interstitial_App;
      return test ? V::Id_iOS_ReVideo_Test : V::Id_iOS_ReVideo_App;
    default:
      // adsCanShowHere() compares with this exact word, so the two must change together. Test ads
      // make no difference on these platforms.
      return "unused";
  }
}

namespace {

ads::TagForChildDirectedTreatment childDirectedTag() {
  auto tag = ads::childDirectedTagNamed(iStaticVars::AdsChildDirectedTag);
  if (!tag)
    engine::traceError(cat("Unknown child-directed treatment tag \"",
                           iStaticVars::AdsChildDirectedTag, "\": use Unspecified, True or False"));
  // An unknown name acts as Unspecified after the trace, so with real ads it leads to no
  // configuration being sent.
  return tag.value_or(ads::TagForChildDirectedTreatment::Unspecified);
}

}  // namespace

// In both branches the configuration is set before initialize(), because its completion may
// request a banner at once, and that request must already go out under the child-directed tag.
void GoogleAdMobController::start() {
  ads::AdSdk& sdk = ads::AdSdk::current();
  sdk.setiOSAppPauseOnBackground(true);
  const ads::TagForChildDirectedTreatment tag = childDirectedTag();
  if (iStaticVars::IsTestAds) {
    ads::RequestConfiguration configuration;
    configuration.testDeviceIds = {"SIMULATOR", iStaticVars::AdsTestDeviceId};
    configuration.tagForChildDirectedTreatment = tag;
    sdk.setRequestConfiguration(configuration);
    // The callbacks run on the SDK's thread, where the controller may already be gone: they only
    // post the rest to the main thread.
    sdk.initialize([self = Self(this)](const ads::InitializationStatus& status) {
      engine::replyTo(self,
                      [status](GoogleAdMobController& c) { c.HandleInitCompleteAction(status); });
    });
    trace("is Test Ads..........");
  } else {
    // Real ads go out without a configuration, unless a release for children sets the tag: it
    // must reach the network with every request, test ads or not.
    if (tag != ads::TagForChildDirectedTreatment::Unspecified) {
      ads::RequestConfiguration configuration;
      configuration.tagForChildDirectedTreatment = tag;
      sdk.setRequestConfiguration(configuration);
    }
    sdk.initialize([self = Self(this)](const ads::InitializationStatus&) {
      engine::replyTo(self, [](GoogleAdMobController& c) { c.initialisationDone(); });
    });
    trace("is Real Ads..........");
  }
}

// The status is not looked at: test ads go on exactly as real ones do.
void GoogleAdMobController::HandleInitCompleteAction(const ads::InitializationStatus& initstatus) {
  initialisationDone();
}

void GoogleAdMobController::initialisationDone() {
  setStatus("Initialization complete");
  // With the setting off, no banner is requested until RequestBannerAd is called from elsewhere.
  if (iStaticVars::AutoShowAdsBanner) RequestBannerAd();
}

void GoogleAdMobController::update() {
  if (!fpsMeter) return;
  // While the meter is off the average stands still, and it goes on from its old value when
  // switched on again.
  if (!showFpsMeter) {
    fpsMeter->object().setActive(false);
    return;
  }
  fpsMeter->object().setActive(true);
  // Moves the average a tenth of the way to the latest frame time, so single slow frames barely
  // shake the number. From 0 with steady frames of 0.02 s it goes 0.002, then 0.0038, shown as 500
  // and 263 fps, and settles towards 50. Unscaled time keeps the meter independent of the game's
  // time scale.
  deltaTime += (static_cast<float>(engine::Time::unscaledDeltaTime()) - deltaTime) * 0.1f;
  // Guards the division: while the average is still zero the text stays as it was.
  if (deltaTime > 0)
    fpsMeter->setText(cat(static_cast<long>(std::lround(1.0f / deltaTime)), " fps"));
}

// An empty request, used for the banner and the rewarded ad; the interstitial builds its own with
// a keyword.
ads::AdRequest GoogleAdMobController::CreateAdRequest() { return ads::AdRequest{}; }

void GoogleAdMobController::RequestBannerAd() {
  setStatus("Requesting Banner Ad.");
  std::string id = unitId("Banner");
  // The old banner must go before its reference is overwritten below, since afterwards nothing
  // here could destroy it.
  if (bannerView) bannerView->destroy();
  auto size = ads::AdSize::named(iStaticVars::BannerAdSize);
  auto position = ads::adPositionNamed(iStaticVars::BannerAdPosition);
  if (!size || !position)
    engine::traceError(cat("Unknown banner size or position \"", iStaticVars::BannerAdSize,
                           "\", \"", iStaticVars::BannerAdPosition,
                           "\": the smart banner at the bottom is used"));
  // Size and position fall back separately: a known size with an unknown position keeps its size
  // and goes to the bottom.
  bannerView = ads::AdSdk::current().createBannerView(id, size.value_or(ads::AdSize::SmartBanner),
                                                      position.value_or(ads::AdPosition::Bottom));
  bannerView->loadAd(CreateAdRequest());
}

void GoogleAdMobController::DestroyBannerAd() {
  if (bannerView) bannerView->destroy();
}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  setStatus("Requesting Interstitial Ad.");
  std::string id = unitId("Interstitial");
  if (interstitialAd) interstitialAd->destroy();
  trace("Loading the interstitial ad.");
  // The braces nest the keyword as the one entry of the request's keyword list.
  ads::AdRequest request{{iStaticVars::AdsRequestKeyword}};
  ads::AdSdk::current().loadInterstitialAd(
      id, request,
      whenLoaded(Self(this), &GoogleAdMobController::interstitialAd,
                 "interstitial ad failed to load an ad with error : ",
                 "Interstitial ad loaded with response : "));
}

bool GoogleAdMobController::is_intrtstitialAd_Ready() {
  // The local copy keeps the ad alive and makes both the null test and the question go to the same
  // ad.
  std::shared_ptr<ads::InterstitialAd> held = interstitialAd;
  return held && held->canShowAd();
}

void GoogleAdMobController::ShowInterstitialAd() {
  std::shared_ptr<ads::InterstitialAd> held = interstitialAd;
  if (!held || !held->canShowAd()) {
    engine::traceError("Interstitial ad is not ready yet.");
    return;
  }
  trace("Showing interstitial ad.");
  // Set before show(), so that a failure during the call is already caught. No follow-up is
  // passed, as the controller keeps no on-screen state for this kind.
  held->onAdFullScreenContentFailed =
      failedToShow("Interstitial ad failed to show with error : ", Self(this), nullptr);
  held->show();
}

void GoogleAdMobController::DestroyInterstitialAd() {
  if (interstitialAd) interstitialAd->destroy();
}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
  setStatus("Requesting Rewarded Ad.");
  std::string id = unitId("ReVideo");
  if (rewardedAd) {
    rewardedAd->destroy();
    // Emptied at once, so that ShowRewardedAd reports "not ready" until the new ad arrives, and a
    // failed load leaves no destroyed ad behind.
    rewardedAd = nullptr;
  }
  trace("Loading the rewarded ad.");
  ads::AdSdk::current().loadRewardedAd(id, CreateAdRequest(),
                                       whenLoaded(Self(this), &GoogleAdMobController::rewardedAd,
                                                  "Rewarded ad failed to load an ad with error : ",
                                                  "Rewarded ad loaded with response : "));
}

void GoogleAdMobController::ShowRewardedAd() {
  std::shared_ptr<ads::RewardedAd> held = rewardedAd;
  if (!held || !held->canShowAd()) {
    setStatus("Rewarded ad is not ready yet.");
    return;
  }
  // Raised before show() and lowered by whichever comes, the closing or the failure. The early
  // return above leaves it untouched, since nothing was shown.
  rewardedAdOnScreen_ = true;
  // Captures nothing, so it converts to the function pointer failedToShow takes, and the same step
  // serves both endings.
  auto offTheScreen = [](GoogleAdMobController& c) { c.rewardedAdOnScreen_ = false; };
  held->onAdFullScreenContentClosed = [self = Self(this), offTheScreen] {
    engine::replyTo(self, offTheScreen);
  };
  // A show that never covered the screen sends no closing: its failure ends the time on it.
  held->onAdFullScreenContentFailed =
      failedToShow("Rewarded ad failed to show with error : ", Self(this), offTheScreen);
  // The reward is only traced. The callback needs no controller, so it captures none and can run
  // after the controller is gone.
  held->show([](const ads::Reward& reward) {
    trace(cat("Rewarded ad rewarded the user. Type: ", reward.type, ", amount: ", reward.amount,
              "."));
  });
}

// The strings are the names the registry knows these members by, so renaming a C++ member need not
// change them. The two optional fields may stay unset because update() and setStatus() test them
// before use.
void GoogleAdMobController::bind(engine::ClassBinder<GoogleAdMobController>& b) {
  b.method("RequestBannerAd", &GoogleAdMobController::RequestBannerAd)
      .method("DestroyBannerAd", &GoogleAdMobController::DestroyBannerAd)
      .method("RequestAndLoadInterstitialAd", &GoogleAdMobController::RequestAndLoadInterstitialAd)
      .method("is_intrtstitialAd_Ready", &GoogleAdMobController::is_intrtstitialAd_Ready)
      .method("ShowInterstitialAd", &GoogleAdMobController::ShowInterstitialAd)
      .method("DestroyInterstitialAd", &GoogleAdMobController::DestroyInterstitialAd)
      .method("RequestAndLoadRewardedAd", &GoogleAdMobController::RequestAndLoadRewardedAd)
      .method("ShowRewardedAd", &GoogleAdMobController::ShowRewardedAd)
      .field("deltaTime", &GoogleAdMobController::deltaTime)
      .field("showFpsMeter", &GoogleAdMobController::showFpsMeter)
      // A screen may do without the meter and the status line: they are for developers.
      .field("fpsMeter", &GoogleAdMobController::fpsMeter, engine::Wiring::Optional)
      .field("statusText", &GoogleAdMobController::statusText, engine::Wiring::Optional);
}
