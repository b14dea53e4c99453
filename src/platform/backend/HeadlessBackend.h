#pragma once
// The headless backend: no window, no audio device, no events but those a script injects. Time
// advances a fixed step per frame (1/60 s by default), derived from the frame number, so every run
// of the same script sees the same times. Frames are drawn, by SDL's software renderer into an
// offscreen surface, only when a screenshot (or a benchmark) asks for one; no video driver is
// opened, so a display is never needed. Window requests change the drawing size; a web address to
// open is written to the trace log.

#include <cstdint>
#include <memory>

#include "platform/engine/FrameLoop.h"

struct SDL_Surface;

namespace engine {

class Renderer;

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int width, int height, int framesPerSecond);
  ~HeadlessBackend() override;

  std::string_view name() const override { return "headless"; }
  void pollEvents() override {}
  std::int64_t frameNanoseconds() override;
  void render(Scene&) override {}
  Result<void> screenshot(Scene& scene, const std::filesystem::path& file) override;
  int windowWidth() const override { return width_; }
  int windowHeight() const override { return height_; }
  // The drawing size changes; full screen means nothing without a screen.
  void resizeWindow(int width, int height, bool fullScreen) override;
  void keepAwake(bool) override {}
  // Writes "Open URL: " and the address to the trace log instead.
  void openURL(const std::string& url) override;

  // Lays the scene out and draws it into the offscreen surface now (at the canvas's window
  // size); null when the surface could not be made.
  SDL_Surface* draw(Scene& scene);
  Renderer* renderer();

 private:
  struct Offscreen;
  int width_;
  int height_;
  int framesPerSecond_;
  std::int64_t frame_ = 0;
  std::unique_ptr<Offscreen> offscreen_;
};

}  // namespace engine
