#pragma once
// The mobile ad SDK as the app sees it: initialisation, the request configuration, banner views,
// and interstitial and rewarded ads with their load callbacks. This is the seam where a phone
// build plugs in the real SDK; the desktop and headless builds plug in the simulated network.
//
// Threads: every call into the SDK is made on the main thread. The SDK may run its callbacks (the
// end of initialisation, load completions, a reward, the closing of a full-screen ad or its
// failure to show) on a thread of its own: work that must touch the app goes through
// engine::replyTo() (platform/engine/Task.h), which runs it in the next frame while its owner
// lives.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/AdTypes.h"

namespace ads {

class BannerView {
 public:
  virtual ~BannerView() = default;
  // The banner shows itself once an ad is loaded into it.
  virtual void loadAd(const AdRequest& request) = 0;
  // Takes the banner off the screen for good; the object stays valid and does nothing more.
  virtual void destroy() = 0;
};

// What an interstitial and a rewarded ad share.
class FullScreenAd {
 public:
  virtual ~FullScreenAd() = default;
  // False once shown or destroyed: each ad is shown at most once.
  virtual bool canShowAd() const = 0;
  virtual void destroy() = 0;
  // The ad network's description of the response that brought the ad.
  virtual std::string responseInfo() const = 0;
  // Called when the learner closes the ad; set before show().
  std::function<void()> onAdFullScreenContentClosed;
  // Called instead of the closing when a show cannot cover the screen (another full-screen ad
  // does, or the SDK fails it); set before show().
  std::function<void(const AdError&)> onAdFullScreenContentFailed;
};

class InterstitialAd : public FullScreenAd {
 public:
  virtual void show() = 0;
};

class RewardedAd : public FullScreenAd {
 public:
  // The reward callback runs when the ad grants its reward, before or without the closing.
  virtual void show(std::function<void(const Reward&)> onUserEarnedReward) = 0;
};

// A load completes with an ad, or with no ad and (usually) an error.
using InterstitialLoadCallback =
    std::function<void(std::shared_ptr<InterstitialAd>, std::optional<LoadAdError>)>;
using RewardedLoadCallback =
    std::function<void(std::shared_ptr<RewardedAd>, std::optional<LoadAdError>)>;

class AdSdk {
 public:
  virtual ~AdSdk() = default;

  virtual void initialize(std::function<void(const InitializationStatus&)> onComplete) = 0;
  virtual void setRequestConfiguration(const RequestConfiguration& configuration) = 0;
  // On iOS, pause the app while a full-screen ad covers it.
  virtual void setiOSAppPauseOnBackground(bool pause) = 0;

  virtual std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                                       AdPosition position) = 0;
  virtual void loadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                  InterstitialLoadCallback onLoaded) = 0;
  virtual void loadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                              RewardedLoadCallback onLoaded) = 0;

  // The SDK the app talks to. Installed once by the program (or a test) before any scene starts.
  static AdSdk& current();
  static bool installed();
  static void install(std::shared_ptr<AdSdk> sdk);
};

}  // namespace ads
