// Headless frames at 1280 x 720 of the screens a learner sees: the main screen's lesson list at
// rest, and a lesson step on the lesson screen (auto-play off, so the step stays). Each is timed
// in two parts: the frame's update (input, systems, components, routines, layout) and its drawing
// by the software renderer, beside the same frame's paints made again by plain SDL calls with the
// same textures (paintPlainly). An empty scene gives the loop's own cost.

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <variant>
#include <vector>

#include "app/Bindings.h"
#include "app/ScriptRunner.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/backend/Renderer.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Task.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "platform/ui/UiSystems.h"
#include "scenes/Scenes.h"

namespace {

using namespace engine;

// The app as main() sets it up, headless, with the packaged resources and a data folder of its
// own; the script brings the scene to the state timed.
class App {
 public:
  App(const std::string& scene, const std::string& script) {
    data_ =
        std::filesystem::temp_directory_path() / ("huroof-frame-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(data_);
    setTraceFile(data_ / "trace.log");
    clearTraceHistory();  // the script's wait-trace reads this run's lines only
    Resources::setRoot(std::filesystem::path(HUROOF_SOURCE_DIR) / "assets");
    DataFolder::setPath(data_);
    FrameLoop::clearSystems();
    FrameLoop::setBackend(&backend_);
    installUiSystems();
    network_ = ads::SimulatedAdNetwork::install();
    Mixer::open(false);
    installFontMeasure();
    static const bool registered = [] {
      app::registerBindings();
      scenes::registerScenes();
      return true;
    }();
    (void)registered;
    SceneManager::loadSceneNow(scene);
    std::ostringstream out;
    app::ScriptRunner runner(out);
    if (auto run = runner.runText(script); !run) error_ = run.error();
    FrameLoop::runFrame();
    backend_.draw(*SceneManager::current());  // fonts opened and glyphs cached before timing
  }
  ~App() {
    TaskPool::shared().stop();
    SceneManager::unload();
    ads::AdSdk::install(nullptr);
    network_.reset();
    Mixer::close();
    FrameLoop::clearSystems();
    FrameLoop::setBackend(nullptr);
    std::filesystem::remove_all(data_);
  }
  const std::string& error() const { return error_; }
  HeadlessBackend& backend() { return backend_; }

 private:
  std::filesystem::path data_;
  HeadlessBackend backend_{1280, 720, 60};
  std::shared_ptr<ads::SimulatedAdNetwork> network_;
  std::string error_;
};

const char* const MainAtRest = "frames 3\n";
// The first step of the second lesson's questions, auto-play off, after its opening effects.
const char* const LessonStep =
    "set NetChcker.ProbeAddress \"http://127.0.0.1:1/\"\n"
    "call LessonHanderl.SetRandomSeed 7\n"
    "frames 3\n"
    "click LessonButton2\n"
    "wait-trace \"Lesson tap 1: the network check answered\"\n"
    "seconds 2\n"
    "click showQuestionsBTN\n"
    "seconds 6\n"
    "click AoutPToggleCom\n"
    "seconds 2\n";

void update(benchmark::State& state, const char* scene, const char* script) {
  App app(scene, script);
  if (!app.error().empty()) state.SkipWithError(app.error().c_str());
  for (auto _ : state) FrameLoop::runFrame();
}

void draw(benchmark::State& state, const char* scene, const char* script) {
  App app(scene, script);
  if (!app.error().empty()) state.SkipWithError(app.error().c_str());
  Scene& current = *SceneManager::current();
  for (auto _ : state) benchmark::DoNotOptimize(app.backend().draw(current));
}

Uint8 byte(float v) { return static_cast<Uint8>(std::clamp(v, 0.f, 1.f) * 255 + 0.5f); }

// The anchor of a screen's drawing: the paints of one of its frames as the renderer made them,
// with the same textures (its pictures and its texts' rasters), painted again by plain SDL calls
// on the same SDL renderer: a copy per picture and text, a filled rectangle per fill (rounded
// ones too), a fan of triangles per ellipse, lines per polyline. What it leaves out is the
// renderer's own work: listing the graphics, their primitives and the covered ones, the caches.
void paintPlainly(benchmark::State& state, const char* scene, const char* script) {
  App app(scene, script);
  if (!app.error().empty()) state.SkipWithError(app.error().c_str());
  Renderer& renderer = *app.backend().renderer();
  std::vector<Renderer::Painted> paints;
  renderer.recordPaints(&paints);
  app.backend().draw(*SceneManager::current());
  renderer.recordPaints(nullptr);
  SDL_Renderer* sdl = renderer.sdl();
  const Color clear = renderer.clearColor;
  std::vector<SDL_Vertex> fan;
  for (auto _ : state) {
    SDL_RenderSetClipRect(sdl, nullptr);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(sdl, byte(clear.r), byte(clear.g), byte(clear.b), 255);
    SDL_RenderClear(sdl);
    for (const Renderer::Painted& p : paints) {
      SDL_RenderSetClipRect(sdl, p.clip ? &*p.clip : nullptr);
      if (p.texture) {
        SDL_SetTextureColorMod(p.texture, byte(p.color.r), byte(p.color.g), byte(p.color.b));
        SDL_SetTextureAlphaMod(p.texture, byte(p.color.a));
        SDL_RenderCopyF(sdl, p.texture, p.source.w > 0 ? &p.source : nullptr, &p.destination);
        continue;
      }
      SDL_FRect area = p.destination;
      Color color = p.color;
      if (p.shape) {
        if (const auto* fill = std::get_if<draw::Fill>(&*p.shape)) {
          area = {fill->area.x, fill->area.y, fill->area.width, fill->area.height};
          color = fill->color;
        } else if (const auto* ellipse = std::get_if<draw::Ellipse>(&*p.shape)) {
          const Rect& r = ellipse->area;
          const SDL_Color c{byte(ellipse->color.r), byte(ellipse->color.g), byte(ellipse->color.b),
                            byte(ellipse->color.a)};
          fan.clear();
          const SDL_FPoint middle{r.x + r.width / 2, r.y + r.height / 2};
          for (int i = 0; i < 48; ++i)
            for (int k : {i, i + 1}) {
              const float angle = 2 * static_cast<float>(M_PI) * static_cast<float>(k) / 48;
              fan.push_back({middle, c, {}});
              fan.push_back({{middle.x + r.width / 2 * std::cos(angle),
                              middle.y + r.height / 2 * std::sin(angle)},
                             c,
                             {}});
            }
          SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
          SDL_RenderGeometry(sdl, nullptr, fan.data(), static_cast<int>(fan.size()), nullptr, 0);
          continue;
        } else if (const auto* line = std::get_if<draw::Polyline>(&*p.shape)) {
          std::vector<SDL_FPoint> points;
          for (Vec2 q : line->points)
            points.push_back(
                {line->origin.x + q.x * line->scale, line->origin.y - q.y * line->scale});
          SDL_SetRenderDrawColor(sdl, byte(line->color.r), byte(line->color.g), byte(line->color.b),
                                 byte(line->color.a));
          SDL_RenderDrawLinesF(sdl, points.data(), static_cast<int>(points.size()));
          continue;
        }
      }
      SDL_SetRenderDrawBlendMode(sdl, color.a >= 1 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
      SDL_SetRenderDrawColor(sdl, byte(color.r), byte(color.g), byte(color.b), byte(color.a));
      SDL_RenderFillRectF(sdl, &area);
    }
  }
  state.counters["paints"] = static_cast<double>(paints.size());
}

void emptyScene(Scene& scene) { scene.root().addChild("Nothing"); }

void BM_EmptyFrame(benchmark::State& state) {
  installFontMeasure();
  HeadlessBackend backend(1280, 720, 60);
  FrameLoop::clearSystems();
  FrameLoop::setBackend(&backend);
  installUiSystems();
  SceneManager::registerScene("Empty", emptyScene);
  SceneManager::loadSceneNow("Empty");
  for (auto _ : state) {
    FrameLoop::runFrame();
    benchmark::DoNotOptimize(backend.draw(*SceneManager::current()));
  }
  SceneManager::unload();
  FrameLoop::clearSystems();
  FrameLoop::setBackend(nullptr);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(update, mainScreen, "Main", MainAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(draw, mainScreen, "Main", MainAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(update, lessonStep, "Main", LessonStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(draw, lessonStep, "Main", LessonStep)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintPlainly, mainScreen, "Main", MainAtRest)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(paintPlainly, lessonStep, "Main", LessonStep)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
