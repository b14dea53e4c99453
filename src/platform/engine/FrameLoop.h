#pragma once
// The frame loop. One frame, in order:
//   1. input is read (the backend's events, then whatever a script injected);
//   2. work posted by other threads runs (MainThreadQueue);
//   3. engine systems run in the order added (pointer events, fades and tints, the mixer's
//      voices, then video presentation), then the per-frame work of the scene's components in
//      tree order;
//   4. frame routines whose wait has ended resume;
//   5. layout is brought up to date and the frame is drawn;
//   6. routines waiting for the end of the frame resume;
//   7. a scene change asked for during the frame takes effect, and destroyed objects are freed.

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace engine {

class Scene;

// What a frame loop needs of a platform: its events, its clock and its drawing.
class Backend {
 public:
  virtual ~Backend() = default;
  virtual std::string_view name() const = 0;
  // Fills the input state with the events since the last frame; may ask the app to quit.
  virtual void pollEvents() = 0;
  // Unscaled duration of the frame about to run, in nanoseconds.
  virtual std::int64_t frameNanoseconds() = 0;
  virtual void render(Scene& scene) = 0;
  virtual Result<void> screenshot(Scene& scene, const std::filesystem::path& file) = 0;
  virtual int windowWidth() const = 0;
  virtual int windowHeight() const = 0;

  // Requests of the app to the platform (see Screen and Application). A backend without a window
  // takes a new size as the size it draws at.
  virtual void resizeWindow(int width, int height, bool fullScreen) = 0;
  virtual void keepAwake(bool awake) = 0;
  // Hands an http or https address to the system's browser.
  virtual void openURL(const std::string& url) = 0;

  // Resting, for a backend that draws only what changed (a window): whether its last frame showed
  // nothing new, and a wait for the next event of at most `nanoseconds` (or for wake). wake may
  // be called on any thread. A backend that never rests (headless: frames are the script's) keeps
  // these.
  virtual bool lastFrameUnchanged() const { return false; }
  virtual void waitForEvents(std::int64_t nanoseconds) { (void)nanoseconds; }
  virtual void wake() {}
};

class FrameLoop {
 public:
  using System = std::function<void()>;

  // Engine systems that run every frame before the components' per-frame work, in the order added.
  static void addSystem(System system);
  // Work done before drawing (layout, for instance), in the order added.
  static void addPreRender(System system);
  static void clearSystems();  // and the work waiting for the next frame
  // Work for once the next frame is drawn (and presented, in a window), run once at the end of
  // that frame: what a first frame does not need and would only delay.
  static void afterNextFrame(System work);

  static void setBackend(Backend* backend);
  static Backend* backend();

  // Whether something keeps the loop running frame after frame though the screen does not change
  // (a sound playing, say): asked before the loop rests, in the order added.
  static void addAwakeCheck(std::function<bool()> awake);

  static void runFrame();
  // After a frame: when the screen has shown nothing new for a few frames and nothing is awake
  // (no pointer held, no posted work, no routine waiting for a condition or a frame's end, no
  // awake check), waits for the next event, the next routine due at a time, or at most
  // RestLimit, whichever comes first. Returns whether it waited.
  static bool rest();
  // Frames until the app asks to quit, resting between them.
  static void run();

  // Frames of an unchanged screen before the loop rests: a video's frames come every few loop
  // frames, so one unchanged frame says nothing.
  static constexpr int QuietFramesBeforeRest = 10;
  // The longest rest: work due by the clock that no routine waits for (an ad's delivery, say)
  // is at most this late.
  static constexpr std::int64_t RestLimit = 1'000'000'000;
};

// The frame loop of one engine context (Context.h).
struct FrameLoopState {
  std::atomic<Backend*> backend{nullptr};  // read by MainThreadQueue::post on any thread
  std::vector<FrameLoop::System> systems;
  std::vector<FrameLoop::System> preRender;
  std::vector<FrameLoop::System> afterNextFrame;
  std::vector<std::function<bool()>> awakeChecks;
  int quietFrames = 0;
};

}  // namespace engine
