/*
 * Answers ad requests in place of a real network and hands shown ads to SimulatedAdViews. A
 * request is decided at once on the calling thread, and its outcome is posted to the delivery
 * thread with a due time on the engine's clock. frame() releases what fell due, then updates the
 * views; their reward and close hooks post the app's callbacks back to the delivery thread. The
 * settings are static, so every network instance shares them.
 */
#include "platform/ads/SimulatedAdNetwork.h"

#include <cctype>
#include <cmath>
#include <set>

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"

namespace ads {

double SimulatedAdNetwork::fillRate = 1;
std::string SimulatedAdNetwork::errorMode;
double SimulatedAdNetwork::initSeconds = 0.2;
double SimulatedAdNetwork::loadSeconds = 0.5;
double SimulatedAdNetwork::rewardSeconds = 5;
bool SimulatedAdNetwork::failShows = false;

// The settings outlive any one network, so values set earlier stay until this runs. It repeats the
// initial values above: change both together.
void SimulatedAdNetwork::resetSettings() {
  fillRate = 1;
  errorMode.clear();
  initSeconds = 0.2;
  loadSeconds = 0.5;
  rewardSeconds = 5;
  failShows = false;
}

bool SimulatedAdNetwork::isUnitId(std::string_view id) {
  if (!id.starts_with(UnitPrefix)) return false;
  id.remove_prefix(UnitPrefix.size());
  // The cast matters: isdigit() is undefined for a negative char, which a non-ASCII byte can be.
  auto digits = [](std::string_view s) {
    for (char c : s)
      if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    return true;
  };
  // The length test comes first because it makes id[16] and both substr() calls valid. For
  // "sim-app-pub-5550100000000000/1000000001", 27 characters remain after the prefix: 16 digits,
  // the slash at index 16, then 10 digits from index 17.
  return id.size() == 16 + 1 + 10 && id[16] == '/' && digits(id.substr(0, 16)) &&
         digits(id.substr(17));
}

// A banner view: loaded on the network's thread, shown by the views once loaded.
class SimulatedBanner : public BannerView {
 public:
  SimulatedBanner(std::weak_ptr<SimulatedAdNetwork> network, std::string unitId,
                  std::shared_ptr<BannerState> state)
      : network_(std::move(network)), unitId_(std::move(unitId)), state_(std::move(state)) {}

  void loadAd(const AdRequest& request) override {
    auto network = network_.lock();
    // Loading after destroy(), or after the network has gone, does nothing.
    if (!network || state_->destroyed) return;
    // The outcome is fixed when the request is made; changing the error mode or fill rate during
    // the wait does not alter it.
    std::optional<LoadAdError> error = network->answer(unitId_);
    // Captures the shared state and not the banner object, so the load can finish even if the app
    // has let go of its view. A failed load only leaves the flag as it was: BannerView has no
    // callback to report it.
    network->delivery_.post(SimulatedAdNetwork::after(SimulatedAdNetwork::loadSeconds),
                            [state = state_, error] {
                              if (!error) state->loaded = true;
                            });
  }
  // Only marks the state; SimulatedAdViews drops marked banners in its next frame.
  void destroy() override { state_->destroyed = true; }

 private:
  std::weak_ptr<SimulatedAdNetwork> network_;
  std::string unitId_;
  std::shared_ptr<BannerState> state_;
};

// What an interstitial and a rewarded ad of this network share. Asked on the main thread; the
// flags are atomic because the app's callbacks may ask from the network's thread.
class SimulatedFullScreen {
 public:
  SimulatedFullScreen(std::weak_ptr<SimulatedAdNetwork> network, std::string response)
      : network_(std::move(network)), response_(std::move(response)) {}

  bool canShow() const { return !shown_ && !destroyed_; }
  void destroy() { destroyed_ = true; }
  const std::string& response() const { return response_; }

  // Covers the screen. The reward and the closing go to the app from the network's thread.
  void present(std::string kind, FullScreenAd& ad, std::function<void(const Reward&)> onReward) {
    auto network = network_.lock();
    // An ad already shown or destroyed is ignored without any callback, so callers should ask
    // canShowAd() first.
    if (!network || !canShow()) return;
    // One full-screen ad at a time, as on a phone: this one stays unshown, and says so.
    std::optional<AdError> failure;
    if (network->views_.fullScreenShown()) {
      engine::traceError("Simulated ad network: a full-screen ad is already shown");
      failure = AdError{SimulatedAdNetwork::ShowErrorAnotherAdShown, "SimulatedAdNetwork",
                        "Another full-screen ad is shown."};
    } else if (SimulatedAdNetwork::failShows) {
      failure =
          AdError{SimulatedAdNetwork::ShowErrorInternal, "SimulatedAdNetwork", "Internal error."};
    }
    if (failure) {
      // Copies the handler, so the ad may be released before it runs. Being posted, it reaches the
      // app in a later frame() call and not from inside show().
      if (auto onFailed = ad.onAdFullScreenContentFailed)
        network->delivery_.post(SimulatedAdNetwork::now(),
                                [onFailed, error = *failure] { onFailed(error); });
      // shown_ is still false here, so an ad refused because another covered the screen can be
      // shown later.
      return;
    }
    shown_ = true;
    SimulatedAdViews::FullScreen view;
    view.kind = std::move(kind);
    view.countdown = SimulatedAdNetwork::rewardSeconds;
    // The network owns the views, which keep these hooks; a strong pointer in them would form a
    // cycle and keep the network alive while the ad is up.
    std::weak_ptr<SimulatedAdNetwork> weak = network;
    // Interstitials pass no reward callback, which leaves view.onReward empty and so tells the
    // views not to count down.
    if (onReward)
      view.onReward = [weak, onReward = std::move(onReward)] {
        if (auto n = weak.lock())
          n->delivery_.post(SimulatedAdNetwork::now(), [onReward] {
            onReward(Reward{"coins", 10});
          });
      };
    // Taken at show time: a handler set on the ad afterwards is not called for this show.
    std::function<void()> onClosed = ad.onAdFullScreenContentClosed;
    bool pause =
        network->pauseOnIOS_ && engine::Application::platform() == engine::Platform::IPhone;
    // Read before the pause sets it to zero, so that closing restores the scale the app was using.
    double scale = engine::Time::timeScale();
    if (pause) engine::Time::setTimeScale(0);
    view.onClosed = [weak, onClosed, pause, scale] {
      // Restored directly, ahead of the weak pointer test, so time runs again even if the network
      // is gone or the app set no close handler. The app's own handler follows in a later frame.
      if (pause) engine::Time::setTimeScale(scale);
      if (auto n = weak.lock())
        if (onClosed) n->delivery_.post(SimulatedAdNetwork::now(), onClosed);
    };
    network->views_.present(std::move(view));
  }

 private:
  std::weak_ptr<SimulatedAdNetwork> network_;
  std::string response_;
  std::atomic<bool> shown_{false};
  std::atomic<bool> destroyed_{false};
};

namespace {

// An ad of this network of one kind: Base is InterstitialAd or RewardedAd.
template <typename Base>
class SimulatedAd : public Base {
 public:
  SimulatedAd(std::weak_ptr<SimulatedAdNetwork> network, std::string response)
      : ad_(std::move(network), std::move(response)) {}
  bool canShowAd() const override { return ad_.canShow(); }
  void destroy() override { ad_.destroy(); }
  std::string responseInfo() const override { return ad_.response(); }

 protected:
  SimulatedFullScreen ad_;
};

class Interstitial : public SimulatedAd<InterstitialAd> {
 public:
  using SimulatedAd::SimulatedAd;
  // The kind strings are a contract with SimulatedAdViews, which compares against "Rewarded" to
  // choose its texts and countdown.
  void show() override { ad_.present("Interstitial", *this, nullptr); }
};

class Rewarded : public SimulatedAd<RewardedAd> {
 public:
  using SimulatedAd::SimulatedAd;
  void show(std::function<void(const Reward&)> onUserEarnedReward) override {
    // Without a callback the ad still counts down: the learner cannot tell.
    if (!onUserEarnedReward) onUserEarnedReward = [](const Reward&) {};
    ad_.present("Rewarded", *this, std::move(onUserEarnedReward));
  }
};

std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

}  // namespace

SimulatedAdNetwork::SimulatedAdNetwork() = default;
SimulatedAdNetwork::~SimulatedAdNetwork() = default;

std::shared_ptr<SimulatedAdNetwork> SimulatedAdNetwork::install() {
  auto network = std::make_shared<SimulatedAdNetwork>();
  AdSdk::install(network);
  // The frame loop keeps this system, so it holds a weak pointer: once the network is released,
  // the system does nothing.
  std::weak_ptr<SimulatedAdNetwork> weak = network;
  engine::FrameLoop::addSystem([weak] {
    if (auto n = weak.lock()) n->frame();
  });
  return network;
}

// Engine seconds as whole nanoseconds, the unit of DeliveryThread: 1.5 s becomes 1,500,000,000.
std::int64_t SimulatedAdNetwork::now() {
  return std::llround(engine::Time::realtimeSinceStartup() * 1e9);
}

std::int64_t SimulatedAdNetwork::after(double seconds) {
  // A negative wait counts as none.
  return now() + std::llround(std::max(0.0, seconds) * 1e9);
}

void SimulatedAdNetwork::frame() {
  // Callbacks run before the views, so a banner whose load falls due now appears in this same
  // frame. Whatever the views post afterwards, such as a reward or a closing, waits for the next
  // runDue().
  delivery_.runDue(now());
  // Unscaled time keeps a rewarded ad counting down while the iOS pause holds the time scale at
  // zero.
  views_.frame(engine::Time::unscaledDeltaTime());
}

void SimulatedAdNetwork::initialize(std::function<void(const InitializationStatus&)> onComplete) {
  if (!onComplete) return;
  delivery_.post(after(initSeconds), [onComplete = std::move(onComplete)] {
    onComplete(InitializationStatus{{{"SimulatedAdNetwork", true}}});
  });
}

void SimulatedAdNetwork::setRequestConfiguration(const RequestConfiguration& configuration) {
  configuration_ = configuration;
  engine::trace(engine::cat("Simulated ad network: request configuration: child-directed ",
                            nameOf(configuration.tagForChildDirectedTreatment), ", test devices ",
                            joined(configuration.testDeviceIds)));
}

void SimulatedAdNetwork::setiOSAppPauseOnBackground(bool pause) { pauseOnIOS_ = pause; }

// Checks run from the most specific cause to chance: a malformed unit id fails as an invalid
// request whatever the error mode, and a set error mode wins over the fill rate.
std::optional<LoadAdError> SimulatedAdNetwork::answer(const std::string& adUnitId) {
  const std::string domain = "SimulatedAdNetwork";
  if (!isUnitId(adUnitId))
    return LoadAdError{{ErrorInvalidRequest, domain, "Invalid ad unit id: " + adUnitId}};
  if (errorMode == "invalid-request")
    return LoadAdError{{ErrorInvalidRequest, domain, "Invalid request."}};
  if (errorMode == "network") return LoadAdError{{ErrorNetwork, domain, "Network error."}};
  if (errorMode == "internal") return LoadAdError{{ErrorInternal, domain, "Internal error."}};
  if (errorMode == "no-fill") return LoadAdError{{ErrorNoFill, domain, "No fill."}};
  // The draw lies in [0, 1), so with >= a rate of 1 fills every request and a rate of 0 none. At
  // 0.25, a draw of 0.2 brings an ad and 0.25 does not. The generator's fixed seed makes the
  // sequence repeat from run to run.
  if (std::uniform_real_distribution<double>(0, 1)(random_) >= fillRate)
    return LoadAdError{{ErrorNoFill, domain, "No fill."}};
  return std::nullopt;
}

std::string SimulatedAdNetwork::responseInfo(const std::string& adUnitId, const AdRequest& request,
                                             std::string_view format) const {
  // Uses the counter as it stands, so callers increment it first; the first response is sim-1.
  return engine::cat("{ ResponseId: sim-", responses_, ", Format: ", format, ", AdUnit: ", adUnitId,
                     ", Keywords: [", joined(request.keywords), "] }");
}

std::shared_ptr<BannerView> SimulatedAdNetwork::createBannerView(const std::string& adUnitId,
                                                                 AdSize size, AdPosition position) {
  auto state = std::make_shared<BannerState>();
  state->size = size;
  state->position = position;
  // The views get their own reference before the next line moves this one into the banner, so both
  // sides share one state.
  views_.addBanner(state);
  return std::make_shared<SimulatedBanner>(weak_from_this(), adUnitId, std::move(state));
}

void SimulatedAdNetwork::loadInterstitialAd(const std::string& adUnitId, const AdRequest& request,
                                            InterstitialLoadCallback onLoaded) {
  std::optional<LoadAdError> error = answer(adUnitId);
  std::shared_ptr<InterstitialAd> ad;
  // Failed requests are numbered too: if the first fails, the second request's ad is sim-2.
  ++responses_;
  if (!error)
    ad = std::make_shared<Interstitial>(weak_from_this(),
                                        responseInfo(adUnitId, request, "Interstitial"));
  // Runs on the delivery thread with either an ad or an error, not both. The closure owns the ad
  // until then; afterwards it lives only as long as the app keeps it.
  delivery_.post(after(loadSeconds), [ad, error, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded(ad, error);
  });
}

void SimulatedAdNetwork::loadRewardedAd(const std::string& adUnitId, const AdRequest& request,
                                        RewardedLoadCallback onLoaded) {
  std::optional<LoadAdError> error = answer(adUnitId);
  std::shared_ptr<RewardedAd> ad;
  ++responses_;
  if (!error)
    ad = std::make_shared<Rewarded>(weak_from_this(), responseInfo(adUnitId, request, "Rewarded"));
  // Same delivery as for interstitials: the wait is read from loadSeconds now, so a later change
  // leaves this request's due time alone.
  delivery_.post(after(loadSeconds), [ad, error, onLoaded = std::move(onLoaded)] {
    if (onLoaded) onLoaded(ad, error);
  });
}

bool SimulatedAdNetwork::SetFillRate(double share) {
  // Written as a negated range so that NaN, which fails both comparisons, is refused too.
  if (!(share >= 0 && share <= 1)) return false;
  fillRate = share;
  return true;
}

bool SimulatedAdNetwork::SetErrorMode(std::string mode) {
  static const std::set<std::string, std::less<>> modes{"", "no-fill", "network", "internal",
                                                        "invalid-request"};
  // An unknown mode is refused and the previous one stays in force.
  if (!modes.contains(mode)) return false;
  errorMode = std::move(mode);
  return true;
}

namespace {

// A wait of none or more seconds.
template <double* Seconds>
bool setSeconds(double seconds) {
  // Infinity and NaN are refused because after() could not round them to a nanosecond count.
  if (!std::isfinite(seconds) || seconds < 0) return false;
  *Seconds = seconds;
  return true;
}

}  // namespace

// Scripts and tests set how the network answers (README: Ads).
void SimulatedAdNetwork::bind(engine::ClassBinder<SimulatedAdNetwork>& b) {
  // A setter's false reports a refused value. setSeconds takes the variable as a template
  // argument, which gives each wait a plain function of its own; failShows needs no check and is
  // written directly.
  b.property("fillRate", &fillRate, &SetFillRate)
      .property("errorMode", &errorMode, &SetErrorMode)
      .property("initSeconds", &initSeconds, &setSeconds<&initSeconds>)
      .property("loadSeconds", &loadSeconds, &setSeconds<&loadSeconds>)
      .property("rewardSeconds", &rewardSeconds, &setSeconds<&rewardSeconds>)
      .field("failShows", &failShows, engine::Access::Writable);
}

}  // namespace ads
