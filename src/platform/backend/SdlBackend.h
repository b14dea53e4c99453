#pragma once
// The desktop backend: a resizable SDL window, drawn when what it shows changes, with an
// accelerated renderer (or the software one when there is none or it is OpenGL rasterized on the
// CPU), real time, and SDL's events turned into the input state: the mouse and touch as the
// pointer, text input events as typed text (so an input method's Arabic arrives whole), Backspace
// and Return as "\b" and "\n", Escape and the Android back key as the back key, window resizes as
// the canvas's window size. A resize that goes against a fixed orientation (Screen) turns the
// window back to its shape. Web addresses open in the system's browser (SDL_OpenURL).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Renderer;

class SdlBackend : public Backend {
 public:
  // Fails when no display can be opened.
  static Result<std::unique_ptr<SdlBackend>> open(int width, int height);
  ~SdlBackend() override;

  std::string_view name() const override;
  void pollEvents() override;
  std::int64_t frameNanoseconds() override;
  void render(Scene& scene) override;
  Result<void> screenshot(Scene& scene, const std::filesystem::path& file) override;
  int windowWidth() const override { return width_; }
  int windowHeight() const override { return height_; }
  void resizeWindow(int width, int height, bool fullScreen) override;
  void keepAwake(bool awake) override;
  void openURL(const std::string& url) override;
  bool lastFrameUnchanged() const override { return !drewLastFrame_; }
  void waitForEvents(std::int64_t nanoseconds) override;
  void wake() override;

 private:
  SdlBackend() = default;
  void resized(int width, int height);
  Point pixels(int x, int y) const {
    return {static_cast<float>(x) * pixelsPerUnit_, static_cast<float>(y) * pixelsPerUnit_};
  }

  SDL_Window* window_ = nullptr;
  SDL_Renderer* sdl_ = nullptr;
  std::unique_ptr<Renderer> renderer_;
  int width_ = 0;
  int height_ = 0;
  float pixelsPerUnit_ = 1.f;
  std::uint64_t lastCounter_ = 0;
  std::uint64_t rested_ = 0;  // of the time since lastCounter_, what waitForEvents waited
  bool redraw_ = true;        // draw and present the next frame whatever it shows
  bool drewLastFrame_ = true;
  int fingers_ = 0;
};

}  // namespace engine
