/*
 * Draws the simulated banners and full-screen ad as an overlay in the current scene and runs the
 * rewarded countdown. Each frame() first advances the ad's state, then computes what should be
 * visible and rebuilds the whole overlay only if that differs from what was built or the overlay
 * is no longer in place. Closing an ad therefore changes state at once, while its widgets go in
 * the next frame that has a scene.
 */
#include "platform/ads/SimulatedAdViews.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace ads {

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace {

constexpr Color Backdrop{0.08f, 0.09f, 0.11f, 1};
constexpr Color Strip{0.13f, 0.14f, 0.17f, 1};
constexpr Color Badge{0.98f, 0.8f, 0.18f, 1};
constexpr Color Light{0.96f, 0.96f, 0.96f, 1};
constexpr Color Dark{0.1f, 0.1f, 0.1f, 1};

// The smart banner's height for a screen of this height, as phone SDKs choose it.
int smartHeight(int screenHeight) {
  // The limits are inclusive: a height of 720 gives 50, and 721 gives 90.
  if (screenHeight <= 400) return 32;
  if (screenHeight <= 720) return 50;
  return 90;
}

// Anchors are fractions of the parent with y growing upwards, so 1 is the top edge; Bottom falls
// to the default.
Vec2 anchorOf(AdPosition position) {
  switch (position) {
    case AdPosition::Top:
      return {0.5f, 1};
    case AdPosition::TopLeft:
      return {0, 1};
    case AdPosition::TopRight:
      return {1, 1};
    case AdPosition::BottomLeft:
      return {0, 0};
    case AdPosition::BottomRight:
      return {1, 0};
    case AdPosition::Center:
      return {0.5f, 0.5f};
    default:
      return {0.5f, 0};
  }
}

SceneObject& placed(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size,
                    Vec2 position = {}) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<engine::LayoutRect>().place(anchor, size, position);
  return o;
}

engine::Text& words(SceneObject& o, std::string text, int size, Color color, bool bold = false) {
  auto& t = o.addComponent<engine::Text>();
  t.setText(std::move(text));
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  // Words let the pointer through, so a tap on the close button's "X" reaches the button itself.
  t.raycastTarget = false;
  return t;
}

}  // namespace

bool SimulatedAdViews::overlayAlive() const { return overlay_ && !overlay_->destroyed(); }

SimulatedAdViews::~SimulatedAdViews() {
  // The close button's listener captures this object, so the overlay must not outlive it.
  if (overlayAlive()) overlay_->destroy();
}

void SimulatedAdViews::addBanner(std::shared_ptr<BannerState> banner) {
  banners_.push_back(std::move(banner));
}

void SimulatedAdViews::present(FullScreen ad) {
  // Replaces any ad already up without calling its onClosed; the caller checks fullScreenShown()
  // first.
  fullScreen_ = std::move(ad);
  rewardGiven_ = false;
}

int SimulatedAdViews::bannersShown() const {
  return static_cast<int>(std::count_if(banners_.begin(), banners_.end(),
                                        [](const auto& b) { return b->loaded && !b->destroyed; }));
}

void SimulatedAdViews::closeFullScreen() {
  if (!fullScreen_) return;
  // The ad is moved out and the slot emptied before the hook runs, so the hook sees no ad on
  // screen, and a second close does nothing.
  FullScreen closing = std::move(*fullScreen_);
  fullScreen_.reset();
  if (closing.onClosed) closing.onClosed();
}

void SimulatedAdViews::frame(double seconds) {
  std::erase_if(banners_, [](const auto& b) { return b->destroyed; });
  if (fullScreen_) {
    // The back key is read before swallowKeys(), which keeps the frame's keys from the app under
    // the ad.
    bool back = engine::Input::backKeyThisFrame();
    engine::Input::swallowKeys();
    if (back) {
      closeFullScreen();
    } else if (fullScreen_->onReward && !rewardGiven_) {
      // Reached only by ads with a reward hook. Closing early discards the hook along with the ad,
      // so no reward follows.
      fullScreen_->countdown -= seconds;
      if (fullScreen_->countdown <= 0) {
        // Keeps the reward to one per ad: the branch above is skipped from now on, while the ad
        // stays up until closed. With 5 seconds and frames of 0.5, this happens in the tenth
        // frame.
        rewardGiven_ = true;
        fullScreen_->onReward();
      }
    }
  }
  engine::Scene* scene = engine::SceneManager::current();
  // Without a scene nothing is drawn, but the countdown and closing above have still been handled.
  if (!scene) return;
  Shown shown = wanted();
  if (shown != built_ || !overlayInPlace(*scene)) rebuild(*scene, shown);
  // Comes after the rebuild, which clears or replaces countdown_, so the pointer belongs to the
  // overlay now in place.
  if (countdown_ && fullScreen_) countdown_->setText(countdownText());
}

SimulatedAdViews::Shown SimulatedAdViews::wanted() const {
  Shown shown;
  for (const auto& b : banners_)
    if (b->loaded && !b->destroyed) shown.banners.push_back(b.get());
  shown.fullScreen = fullScreen_.has_value();
  // Leaves the size at its default when nothing is visible, so resizing an empty window does not
  // cause a rebuild.
  if (shown.banners.empty() && !shown.fullScreen) return shown;
  Vec2 window = engine::Canvas::windowSize();
  shown.width = static_cast<int>(window.x);
  shown.height = static_cast<int>(window.y);
  return shown;
}

bool SimulatedAdViews::overlayInPlace(engine::Scene& scene) const {
  bool nothing = built_.banners.empty() && !built_.fullScreen;
  if (nothing) return true;
  SceneObject& root = scene.root();
  // The overlay must be the root's last child to stay on top; an object the scene adds later
  // triggers a rebuild. Testing the parent first ensures that the root has a child before
  // childCount() - 1 is used.
  return overlayAlive() && overlay_->parent() == &root &&
         &root.child(root.childCount() - 1) == overlay_;
}

void SimulatedAdViews::rebuild(engine::Scene& scene, const Shown& shown) {
  if (overlayAlive()) overlay_->destroy();
  overlay_ = nullptr;
  // The text belonged to the old overlay; buildFullScreen() sets this again for a rewarded ad
  // only.
  countdown_ = nullptr;
  built_ = shown;
  if (shown.banners.empty() && !shown.fullScreen) return;

  // A canvas in window pixels: its reference resolution is the window's.
  SceneObject& overlay = scene.root().addChild("AdOverlay");
  auto& canvas = overlay.addComponent<engine::Canvas>();
  canvas.referenceResolution = {static_cast<float>(shown.width), static_cast<float>(shown.height)};
  overlay.addComponent<engine::LayoutRect>().stretch();
  overlay_ = &overlay;
  // Banners are added first, so the full-screen ad, a later sibling, covers them.
  for (const BannerState* banner : shown.banners)
    buildBanner(overlay, *banner, shown.width, shown.height);
  if (shown.fullScreen) buildFullScreen(overlay);
}

void SimulatedAdViews::buildBanner(SceneObject& overlay, const BannerState& banner, int width,
                                   int height) {
  // A fixed width is cut to the window: a 728-wide leaderboard in a 640-pixel window becomes 640.
  // The height is not cut.
  int w = banner.size.width == AdSize::FullWidth ? width : std::min(banner.size.width, width);
  int h = banner.size.height == AdSize::ChosenBySdk ? smartHeight(height) : banner.size.height;
  SceneObject& strip = placed(overlay, "AdBanner", anchorOf(banner.position),
                              {static_cast<float>(w), static_cast<float>(h)});
  strip.addComponent<engine::Image>().color = Strip;
  // Two fifths of the height in whole pixels, at least 12: a height of 50 gives 20, and 32 gives
  // 12.
  const int textSize = std::max(12, h * 2 / 5);
  SceneObject& badge = placed(strip, "AdBadge", {0, 0.5f}, {textSize * 4.5f, h * 0.7f}, {8, 0});
  auto& badgeBox = badge.addComponent<engine::Image>();
  badgeBox.color = Badge;
  badgeBox.cornerRadius = 6;
  badgeBox.raycastTarget = false;
  words(badge, "Test Ad", textSize, Dark, true);
  SceneObject& label = badge.parent()->addChild("AdLabel");
  label.addComponent<engine::LayoutRect>().stretch(textSize * 5.f, 0, 8, 0);
  words(label, engine::cat("Simulated banner ", w, " x ", h), textSize, Light);
}

void SimulatedAdViews::buildFullScreen(SceneObject& overlay) {
  // The backdrop receives hits, so nothing under it hears the pointer.
  SceneObject& screen = overlay.addChild("AdFullScreen");
  screen.addComponent<engine::LayoutRect>().stretch();
  screen.addComponent<engine::Image>().color = Backdrop;
  words(placed(screen, "AdTitle", {0.5f, 0.6f}, {900, 120}), "Test Ad", 72, Light, true);
  // Relies on the exact kind string that the network's rewarded ad passes to present().
  const bool rewarded = fullScreen_->kind == "Rewarded";
  words(placed(screen, "AdKind", {0.5f, 0.45f}, {900, 60}),
        rewarded ? "Simulated rewarded ad" : "Simulated interstitial ad", 34, Light);
  if (rewarded) {
    countdown_ = &words(placed(screen, "AdCountdown", {0.5f, 0.32f}, {900, 60}), countdownText(),
                        34, Badge, true);
  }
  // In window pixels, so sized by the screen's density: a finger's 48 dp on every phone.
  const float dp = engine::Canvas::pixelsPerDp();
  // At 2 pixels per dp the button is 96 pixels wide, its corner radius of 48 makes it a circle,
  // and it sits 24 pixels in from the corner.
  const float side = 48 * dp;
  SceneObject& close = placed(screen, "AdCloseButton", {1, 1}, {side, side}, {-12 * dp, -12 * dp});
  auto& closeBox = close.addComponent<engine::Image>();
  closeBox.color = Light;
  closeBox.cornerRadius = side / 2;
  // The listener only empties the ad slot, so the button is not destroyed while its own click is
  // being handled.
  close.addComponent<engine::Button>().onClick.addListener([this] { closeFullScreen(); });
  words(close, "X", static_cast<int>(side / 2), Dark, true);
}

std::string SimulatedAdViews::countdownText() const {
  if (!fullScreen_ || rewardGiven_) return "Reward earned";
  // Rounded up, so 4.2 seconds left reads "5 s" and the text does not reach 0 while time remains.
  return engine::cat("Reward in ", static_cast<int>(std::ceil(fullScreen_->countdown)), " s");
}

}  // namespace ads
