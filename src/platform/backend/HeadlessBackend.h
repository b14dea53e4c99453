#pragma once
// The headless backend: no window, no audio device, no events but those a script injects. Time
// advances a fixed step per frame (1/60 s by default), derived from the frame number, so every run
// of the same script sees the same times. Frames are drawn only when a screenshot asks for one.

#include <cstdint>

#include "platform/engine/FrameLoop.h"

namespace engine {

class HeadlessBackend : public Backend {
 public:
  HeadlessBackend(int width, int height, int framesPerSecond);

  std::string_view name() const override { return "headless"; }
  void pollEvents() override {}
  std::int64_t frameNanoseconds() override;
  void render(Scene&) override {}
  bool screenshot(Scene& scene, const std::filesystem::path& file) override;
  int windowWidth() const override { return width_; }
  int windowHeight() const override { return height_; }

 private:
  int width_;
  int height_;
  int framesPerSecond_;
  std::int64_t frame_ = 0;
};

}  // namespace engine
