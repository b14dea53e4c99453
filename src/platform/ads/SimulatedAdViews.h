#pragma once
// What the simulated ad network shows: banner strips where they were asked, and one full-screen
// ad at a time with its close control and, for a rewarded ad, the countdown to its reward. The
// views are objects at the end of the current scene's tree, under a canvas of their own in window
// pixels, so they are drawn over everything and take the pointer first; they follow the app from
// scene to scene like a system view would. Main thread only.

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads/AdTypes.h"
#include "platform/engine/Handle.h"

namespace engine {
class SceneObject;
class Scene;
class Text;
}  // namespace engine

namespace ads {

struct BannerState {
  AdSize size;
  AdPosition position = AdPosition::Bottom;
  std::atomic<bool> loaded{false};  // set by the network's thread
  bool destroyed = false;
};

class SimulatedAdViews {
 public:
  struct FullScreen {
    std::string kind;  // "Interstitial" or "Rewarded"
    double countdown = 0;
    // Run on the main thread; the network hands them on to its own thread.
    std::function<void()> onReward;  // rewarded ads only
    std::function<void()> onClosed;
  };

  SimulatedAdViews() = default;
  ~SimulatedAdViews();  // takes its objects off the screen
  SimulatedAdViews(const SimulatedAdViews&) = delete;
  SimulatedAdViews& operator=(const SimulatedAdViews&) = delete;

  void addBanner(std::shared_ptr<BannerState> banner);
  void present(FullScreen ad);
  bool fullScreenShown() const { return fullScreen_.has_value(); }
  int bannersShown() const;

  // The frame's work: a full-screen ad takes the keys (the back key closes it) and counts down;
  // the objects on the screen are made again when what is shown changed.
  void frame(double seconds);
  // Takes the full-screen ad away, as its close control does.
  void closeFullScreen();

 private:
  struct Shown {
    std::vector<const BannerState*> banners;
    bool fullScreen = false;
    int width = 0, height = 0;
    friend bool operator==(const Shown&, const Shown&) = default;
  };
  Shown wanted() const;
  bool overlayAlive() const;
  bool overlayInPlace(engine::Scene& scene) const;
  void rebuild(engine::Scene& scene, const Shown& shown);
  void buildBanner(engine::SceneObject& overlay, const BannerState& banner, int width, int height);
  void buildFullScreen(engine::SceneObject& overlay);
  std::string countdownText() const;

  std::vector<std::shared_ptr<BannerState>> banners_;
  std::optional<FullScreen> fullScreen_;
  bool rewardGiven_ = false;
  engine::Handle<engine::SceneObject> overlay_;
  engine::Handle<engine::Text> countdown_;
  Shown built_;
};

}  // namespace ads
