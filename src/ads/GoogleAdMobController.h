#pragma once
// The one component through which a screen talks to the ad SDK: it initialises the SDK when its
// screen starts, and requests, shows and destroys a banner, an interstitial and a rewarded ad,
// holding at most one of each. Callers learn nothing from it but whether an interstitial is ready
// (and, for the lesson gate, whether its rewarded ad is on the screen). It also shows a frame-rate
// meter.

#include <memory>
#include <string>

#include "platform/ads/AdSdk.h"
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class Text;
}

class GoogleAdMobController : public engine::CloneableComponent<GoogleAdMobController> {
 public:
  GoogleAdMobController() = default;
  GoogleAdMobController(const GoogleAdMobController& other);

  std::shared_ptr<ads::BannerView> bannerView;
  // The ads held, written on the main thread when a load completes; a copied controller holds none.
  std::shared_ptr<ads::InterstitialAd> interstitialAd;
  std::shared_ptr<ads::RewardedAd> rewardedAd;
  float deltaTime = 0;
  bool showFpsMeter = true;
  engine::Handle<engine::Text> fpsMeter;
  engine::Handle<engine::Text> statusText;

  void start() override;
  void update() override;

  void RequestBannerAd();
  void DestroyBannerAd();
  void RequestAndLoadInterstitialAd();
  bool is_intrtstitialAd_Ready();
  void ShowInterstitialAd();
  void DestroyInterstitialAd();
  void RequestAndLoadRewardedAd();
  void ShowRewardedAd();
  ads::AdRequest CreateAdRequest();
  void HandleInitCompleteAction(const ads::InitializationStatus& initstatus);

  bool hasBannerView() const { return bannerView != nullptr; }
  bool hasInterstitialAd() const { return interstitialAd != nullptr; }
  bool hasRewardedAd() const { return rewardedAd != nullptr; }
  // Between a shown rewarded ad and its closing, or its failure to show.
  bool rewardedAdOnScreen() const { return rewardedAdOnScreen_; }

  // The unit of a kind of ad ("Banner", "Interstitial" or "ReVideo") for this platform and the
  // test flag; "unused" on platforms without ads.
  static std::string unitId(const std::string& kind);

  static void bind(engine::ClassBinder<GoogleAdMobController>& b);

 private:
  void setStatus(const char* text);
  // The work that follows initialisation, on the main thread.
  void initialisationDone();

  bool rewardedAdOnScreen_ = false;
};
