#pragma once
// An ad network that runs on this machine, behind the ad SDK's interface: what the desktop and
// headless builds use where a phone build has the real SDK. It answers like a real network would:
// after a latency, on a thread of its own, with an ad or a load error; an ad shows once; a banner
// appears where it was asked once loaded; a full-screen ad covers the screen, takes every input
// until its close control is tapped (or the back key pressed) and, if rewarded, counts down to its
// reward; a show while another full-screen ad is up fails. Tests set its fill rate, its error
// mode, its latencies and whether shows fail.
//
// Ad unit identifiers have the form "sim-app-pub-" + 16 digits + "/" + 10 digits; a request for
// anything else fails as an invalid request. The network publishes six test units, one per
// platform and kind of ad.

#include <cstdint>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ads/AdSdk.h"
#include "platform/ads/DeliveryThread.h"
#include "platform/ads/SimulatedAdViews.h"
#include "platform/engine/Registry.h"

namespace ads {

class SimulatedAdNetwork : public AdSdk, public std::enable_shared_from_this<SimulatedAdNetwork> {
 public:
  // Settings, read when a request is made.
  static double fillRate;        // share of requests that get an ad, 0 to 1
  static std::string errorMode;  // "" (none), "no-fill", "network", "internal" or "invalid-request"
  static double initSeconds;     // engine seconds from initialize() to its callback
  static double loadSeconds;     // engine seconds from a request to its answer
  static double rewardSeconds;   // countdown of a rewarded ad before its reward
  static bool failShows;         // every show fails, as when an ad expired on a phone
  // What scripts set: a share from 0 to 1, one of the error modes above.
  static bool SetFillRate(double share);
  static bool SetErrorMode(std::string mode);
  static void resetSettings();

  static constexpr std::string_view UnitPrefix = "sim-app-pub-";
  static bool isUnitId(std::string_view id);
  static constexpr std::string_view TestAndroidBanner = "sim-app-pub-5550100000000000/1000000001";
  static constexpr std::string_view TestIOSBanner = "sim-app-pub-5550100000000000/1000000002";
  static constexpr std::string_view TestAndroidInterstitial =
      "sim-app-pub-5550100000000000/2000000001";
  static constexpr std::string_view TestIOSInterstitial = "sim-app-pub-5550100000000000/2000000002";
  static constexpr std::string_view TestAndroidRewarded = "sim-app-pub-5550100000000000/3000000001";
  static constexpr std::string_view TestIOSRewarded = "sim-app-pub-5550100000000000/3000000002";

  // Load errors, with their codes.
  static constexpr int ErrorInternal = 0;
  static constexpr int ErrorInvalidRequest = 1;
  static constexpr int ErrorNetwork = 2;
  static constexpr int ErrorNoFill = 3;
  // Show errors, with their codes.
  static constexpr int ShowErrorInternal = 0;
  static constexpr int ShowErrorAnotherAdShown = 1;

  SimulatedAdNetwork();
  ~SimulatedAdNetwork() override;

  // Makes a network, installs it as the ad SDK and adds its per-frame work to the frame loop.
  static std::shared_ptr<SimulatedAdNetwork> install();

  void initialize(std::function<void(const InitializationStatus&)> onComplete) override;
  void setRequestConfiguration(const RequestConfiguration& configuration) override;
  void setiOSAppPauseOnBackground(bool pause) override;
  std::shared_ptr<BannerView> createBannerView(const std::string& adUnitId, AdSize size,
                                               AdPosition position) override;
  void loadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                          InterstitialLoadCallback onLoaded) override;
  void loadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                      RewardedLoadCallback onLoaded) override;

  // The main thread's share of a frame: callbacks that fell due run on the network's thread,
  // then the screen is brought up to date.
  void frame();

  const RequestConfiguration& requestConfiguration() const { return configuration_; }
  SimulatedAdViews& views() { return views_; }

  static void bind(engine::ClassBinder<SimulatedAdNetwork>& b);

 private:
  friend class SimulatedBanner;
  friend class SimulatedFullScreen;
  static std::int64_t now();
  static std::int64_t after(double seconds);
  // The answer to a request made now: nothing when it fills, else the error it gets.
  std::optional<LoadAdError> answer(const std::string& adUnitId);
  std::string responseInfo(const std::string& adUnitId, const AdRequest& request,
                           std::string_view format) const;

  SimulatedAdViews views_;
  RequestConfiguration configuration_;
  bool pauseOnIOS_ = false;
  std::mt19937 random_{20240601};
  std::uint64_t responses_ = 0;
  // Last, so that its thread stops before anything it might reach goes.
  DeliveryThread delivery_;
};

}  // namespace ads
