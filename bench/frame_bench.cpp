// Headless frames at 1280 x 720 of the screens a learner sees: the main screen's lesson list at
// rest, and a lesson step on the lesson screen (auto-play off, so the step stays). Each is timed
// in two parts: the frame's update (input, systems, components, routines, layout) and its drawing
// by the software renderer. An empty scene gives the loop's own cost.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/Bindings.h"
#include "app/ScriptRunner.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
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

}  // namespace

BENCHMARK_MAIN();
