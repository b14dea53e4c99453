#include "ads/GoogleAdMobController.h"

#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

void GoogleAdMobController::setStatus(const char* text) {
  if (statusText) statusText->setText(text);
}

void GoogleAdMobController::RequestBannerAd() { setStatus("Requesting Banner Ad."); }

void GoogleAdMobController::DestroyBannerAd() {}

void GoogleAdMobController::RequestAndLoadInterstitialAd() {
  setStatus("Requesting Interstitial Ad.");
  engine::trace("Loading the interstitial ad.");
}

bool GoogleAdMobController::is_intrtstitialAd_Ready() { return false; }

void GoogleAdMobController::ShowInterstitialAd() {
  engine::traceError("Interstitial ad is not ready yet.");
}

void GoogleAdMobController::DestroyInterstitialAd() {}

void GoogleAdMobController::RequestAndLoadRewardedAd() {
  setStatus("Requesting Rewarded Ad.");
  engine::trace("Loading the rewarded ad.");
}

void GoogleAdMobController::ShowRewardedAd() { setStatus("Rewarded ad is not ready yet."); }

void GoogleAdMobController::bind(engine::ClassBinder<GoogleAdMobController>& b) {
  b.method("RequestBannerAd", &GoogleAdMobController::RequestBannerAd)
      .method("DestroyBannerAd", &GoogleAdMobController::DestroyBannerAd)
      .method("RequestAndLoadInterstitialAd", &GoogleAdMobController::RequestAndLoadInterstitialAd)
      .method("is_intrtstitialAd_Ready", &GoogleAdMobController::is_intrtstitialAd_Ready)
      .method("ShowInterstitialAd", &GoogleAdMobController::ShowInterstitialAd)
      .method("DestroyInterstitialAd", &GoogleAdMobController::DestroyInterstitialAd)
      .method("RequestAndLoadRewardedAd", &GoogleAdMobController::RequestAndLoadRewardedAd)
      .method("ShowRewardedAd", &GoogleAdMobController::ShowRewardedAd)
      .field("statusText", &GoogleAdMobController::statusText, engine::Wiring::Optional);
}
