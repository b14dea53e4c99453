/*
 * Draws a scene on request into a memory surface through SDL's software renderer, while the clock
 * advances by frame count alone. The surface, its SDL renderer and the Renderer live together in
 * Offscreen, which draw() makes at first need and remakes when the canvas's window size changes. A
 * screenshot is one draw() saved as a PNG, and fails when there is no renderer to draw with.
 */
#include "platform/backend/HeadlessBackend.h"

#include <SDL2/SDL.h>

#include "platform/backend/Fonts.h"
#include "platform/backend/Renderer.h"
#include "platform/backend/Screenshot.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystems.h"

namespace engine {

struct HeadlessBackend::Offscreen {
  SDL_Surface* surface = nullptr;
  SDL_Renderer* sdl = nullptr;
  std::unique_ptr<Renderer> renderer;

  Offscreen(int width, int height) {
    surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
    if (sdl)
      renderer = std::make_unique<Renderer>(sdl, sharedFonts());
    else
      traceError(cat("headless drawing: ", SDL_GetError()));
  }
  ~Offscreen() {
    // The Renderer goes first: its destructor destroys textures that belong to the SDL renderer,
    // which must still exist then.
    renderer.reset();
    if (sdl) SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(surface);
  }
};

HeadlessBackend::HeadlessBackend(int width, int height, int framesPerSecond)
    : width_(width), height_(height), framesPerSecond_(framesPerSecond) {
  Canvas::setWindowSize(width, height);
}

HeadlessBackend::~HeadlessBackend() = default;

void HeadlessBackend::resizeWindow(int width, int height, bool) {
  width_ = width;
  height_ = height;
  Canvas::setWindowSize(width, height);
}

void HeadlessBackend::openURL(const std::string& url) { trace(cat("Open URL: ", url)); }

// At 60 frames per second the first three steps are 16666666, 16666667 and 16666667, which add up
// to exactly 50000000. The rate must not be zero.
std::int64_t HeadlessBackend::frameNanoseconds() {
  // Frame n ends at n * 1e9 / fps nanoseconds exactly; the step is the difference.
  std::int64_t before = frame_ * 1'000'000'000 / framesPerSecond_;
  ++frame_;
  return frame_ * 1'000'000'000 / framesPerSecond_ - before;
}

SDL_Surface* HeadlessBackend::draw(Scene& scene) {
  Vec2 size = Canvas::windowSize();
  int w = static_cast<int>(size.x), h = static_cast<int>(size.y);
  // Remaking frees the old surface, so a pointer from an earlier draw() does not survive a size
  // change.
  if (!offscreen_ || !offscreen_->surface || offscreen_->surface->w != w ||
      offscreen_->surface->h != h)
    offscreen_ = std::make_unique<Offscreen>(w, h);
  if (!offscreen_->renderer) return nullptr;
  applyShownLayout(scene.root());
  offscreen_->renderer->draw(scene);
  return offscreen_->surface;
}

Renderer* HeadlessBackend::renderer() { return offscreen_ ? offscreen_->renderer.get() : nullptr; }

Result<void> HeadlessBackend::screenshot(Scene& scene, const std::filesystem::path& file) {
  SDL_Surface* surface = draw(scene);
  if (!surface) return Failure("nothing could be drawn");
  return savePng(surface, file);
}

}  // namespace engine
