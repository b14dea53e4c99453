#include "platform/backend/SdlBackend.h"

#include <SDL2/SDL.h>

#include <string_view>

#include "platform/backend/Fonts.h"
#include "platform/backend/Renderer.h"
#include "platform/backend/Screenshot.h"
#include "platform/backend/SdlHost.h"
#include "platform/backend/SoftwareGlProbe.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystems.h"

namespace engine {
namespace {

constexpr std::int64_t kFirstFrame = 1'000'000'000 / 60;
// A frame never counts as longer than this, so a stall (a dragged window) does not jump time.
constexpr std::int64_t kLongestFrame = 100'000'000;

// SDL gives finger positions as fractions of the window, so x 0.5 in a drawing size 1280 wide
// becomes 640.
Point fingerPoint(const SDL_TouchFingerEvent& e, int width, int height) {
  return {e.x * static_cast<float>(width), e.y * static_cast<float>(height)};
}

// Pushed by wake from any thread; SDL's queue is thread-safe.
Uint32 wakeEvent() {
  static const Uint32 type = SDL_RegisterEvents(1);
  return type;
}

}  // namespace

Result<std::unique_ptr<SdlBackend>> SdlBackend::open(int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0)
    return Failure(std::string("no display: ") + SDL_GetError());
  // Without a display SDL quietly picks a driver that shows nothing.
  const char* driver = SDL_GetCurrentVideoDriver();
  std::string_view name = driver ? driver : "";
  if (name.empty() || name == "offscreen" || name == "dummy") {
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    return Failure("no display (set DISPLAY or WAYLAND_DISPLAY, or run with --headless)");
  }
  std::unique_ptr<SdlBackend> b(new SdlBackend);
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  b->window_ = SDL_CreateWindow("Huroof", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                height, sdlHostWindowFlags());
  if (!b->window_) return Failure(std::string("cannot open a window: ") + SDL_GetError());
  const auto text = [](const char* s) { return s ? s : ""; };
  const std::string display = cat(name, " ", text(SDL_getenv("WAYLAND_DISPLAY")), " ",
                                  text(SDL_getenv("DISPLAY")), " ", text(SDL_GetDisplayName(0)));
  if (!rememberedSoftwareGl(display)) {
    b->sdl_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_ACCELERATED);
    if (b->sdl_ && drawsWithSoftwareGl(b->sdl_)) {
      SDL_DestroyRenderer(b->sdl_);
      b->sdl_ = nullptr;
      rememberSoftwareGl(display);
    }
  }
  if (!b->sdl_) {
    // The window's own framebuffer, not one more OpenGL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    b->sdl_ = SDL_CreateRenderer(b->window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!b->sdl_) return Failure(std::string("cannot draw in the window: ") + SDL_GetError());
  b->renderer_ = std::make_unique<Renderer>(b->sdl_, sharedFonts());
  int w = width, h = height;
  SDL_GetRendererOutputSize(b->sdl_, &w, &h);
  b->resized(w, h);
  SDL_StartTextInput();
  return b;
}

SdlBackend::~SdlBackend() {
  // The Renderer works with textures that belong to the SDL renderer, so it goes first, then the
  // SDL renderer, then its window.
  renderer_.reset();
  if (sdl_) SDL_DestroyRenderer(sdl_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void SdlBackend::resized(int width, int height) {
  width_ = width;
  height_ = height;
  // The mouse speaks in the window's units; a high-density window has more pixels than those.
  int units = width;
  SDL_GetWindowSize(window_, &units, nullptr);
  pixelsPerUnit_ = units > 0 ? static_cast<float>(width) / static_cast<float>(units) : 1.f;
  Canvas::setWindowSize(width, height);
}

void SdlBackend::resizeWindow(int width, int height, bool fullScreen) {
  if (!sdlHostShapesWindow()) return;
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, width, height);
  if (fullScreen) {
    SDL_DisplayMode mode{SDL_PIXELFORMAT_UNKNOWN, width, height, 0, nullptr};
    SDL_DisplayMode closest;
    if (SDL_GetClosestDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode, &closest))
      SDL_SetWindowDisplayMode(window_, &closest);
    SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN);
  }
  // The size change arrives as a window event; the drawing size follows it there.
}

void SdlBackend::keepAwake(bool awake) {
  if (awake)
    SDL_DisableScreenSaver();
  else
    SDL_EnableScreenSaver();
}

void SdlBackend::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) traceError(cat("cannot open ", url, ": ", SDL_GetError()));
}

std::string_view SdlBackend::name() const { return sdlHostName(); }

std::int64_t SdlBackend::frameNanoseconds() {
  std::uint64_t now = SDL_GetPerformanceCounter();
  std::int64_t step = kFirstFrame;
  if (lastCounter_ != 0) {
    const auto nanos = [](std::uint64_t ticks) {
      return static_cast<std::int64_t>(static_cast<double>(ticks) * 1e9 /
                                       SDL_GetPerformanceFrequency());
    };
    // A rest counts whole (what waited for its time is due now); the frame itself is capped.
    const std::uint64_t rested = std::min(rested_, now - lastCounter_);
    step = std::min(kLongestFrame, nanos(now - lastCounter_ - rested)) + nanos(rested);
  }
  lastCounter_ = now;
  rested_ = 0;
  return step;
}

void SdlBackend::pollEvents() {
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        Application::quit();
        break;
      case SDL_WINDOWEVENT:
        redraw_ = true;  // shown, exposed, resized: the window's pixels may be gone
        if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
          int w = e.window.data1, h = e.window.data2;
          WindowSize shape = Screen::shapeFor({w, h});
          if (sdlHostShapesWindow() && shape != WindowSize{w, h}) {
            SDL_SetWindowSize(window_, shape.width, shape.height);
            break;
          }
          SDL_GetRendererOutputSize(sdl_, &w, &h);
          resized(w, h);
        }
        break;
      // Touches also arrive as synthesized mouse events; those are left to the finger events.
      case SDL_MOUSEMOTION:
        if (e.motion.which != SDL_TOUCH_MOUSEID) Input::movePointer(pixels(e.motion.x, e.motion.y));
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::pressPointer(pixels(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
          Input::releasePointer(pixels(e.button.x, e.button.y));
        break;
      case SDL_FINGERDOWN:
        Input::setTouchCount(++fingers_);
        if (fingers_ == 1) Input::pressPointer(fingerPoint(e.tfinger, width_, height_));
        break;
      case SDL_FINGERMOTION:
        if (fingers_ >= 1) Input::movePointer(fingerPoint(e.tfinger, width_, height_));
        break;
      case SDL_FINGERUP:
        fingers_ = std::max(0, fingers_ - 1);
        Input::setTouchCount(fingers_);
        if (fingers_ == 0) Input::releasePointer(fingerPoint(e.tfinger, width_, height_));
        break;
      case SDL_TEXTINPUT:
        Input::addTypedText(e.text.text);
        break;
      case SDL_KEYDOWN:
        switch (e.key.keysym.sym) {
          case SDLK_ESCAPE:
          case SDLK_AC_BACK:
            Input::pressBackKey();
            break;
          case SDLK_BACKSPACE:
            Input::addTypedText("\b");
            break;
          case SDLK_RETURN:
          case SDLK_KP_ENTER:
            Input::addTypedText("\n");
            break;
          default:
            break;
        }
        break;
      default:
        break;
    }
  }
}

// A frame that would show what the window shows already is neither drawn nor presented, so a
// screen at rest costs only its per-frame work, and once still for a few frames, nothing
// (FrameLoop::rest).
void SdlBackend::render(Scene& scene) {
  drewLastFrame_ = true;
  if (redraw_) {
    renderer_->draw(scene);
    SDL_RenderPresent(sdl_);
  } else if (renderer_->drawIfChanged(scene)) {
    SDL_RenderPresent(sdl_);
  } else {
    drewLastFrame_ = false;
  }
  redraw_ = false;
  sdlHostPaceFrame(lastCounter_);
}

void SdlBackend::waitForEvents(std::int64_t nanoseconds) {
  const std::uint64_t started = SDL_GetPerformanceCounter();
  // The event is left in the queue for pollEvents; a wake's own event is only a wake.
  SDL_WaitEventTimeout(nullptr,
                       static_cast<int>(std::max<std::int64_t>(1, nanoseconds / 1'000'000)));
  SDL_FlushEvent(wakeEvent());
  rested_ += SDL_GetPerformanceCounter() - started;
}

void SdlBackend::wake() {
  SDL_Event e{};
  e.type = wakeEvent();
  SDL_PushEvent(&e);
}

Result<void> SdlBackend::screenshot(Scene& scene, const std::filesystem::path& file) {
  applyShownLayout(scene.root());
  renderer_->draw(scene);
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_ARGB8888);
  // The pixels are read before the present, while the target still holds the frame just drawn. A
  // null rectangle reads the whole target, so the surface must have the drawing size and the same
  // pixel format as the read.
  Result<void> saved =
      surface && SDL_RenderReadPixels(sdl_, nullptr, SDL_PIXELFORMAT_ARGB8888, surface->pixels,
                                      surface->pitch) == 0
          ? savePng(surface, file)
          : Failure(std::string("cannot read the window's pixels: ") + SDL_GetError());
  SDL_FreeSurface(surface);
  SDL_RenderPresent(sdl_);
  redraw_ = true;  // the back buffer after a present is undefined
  return saved;
}

}  // namespace engine
