#pragma once
// The one component through which a screen talks to the ad SDK. Until the SDK is connected it
// holds no ad: requests only write their trace lines and nothing is ever ready to show.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class Text;
}

class GoogleAdMobController : public engine::CloneableComponent<GoogleAdMobController> {
 public:
  engine::Handle<engine::Text> statusText;

  void RequestBannerAd();
  void DestroyBannerAd();
  void RequestAndLoadInterstitialAd();
  bool is_intrtstitialAd_Ready();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();

  bool hasBannerView() const { return false; }
  bool hasInterstitialAd() const { return false; }
  bool hasRewardedAd() const { return false; }

  static void bind(engine::ClassBinder<GoogleAdMobController>& b);

 private:
  void setStatus(const char* text);
};
