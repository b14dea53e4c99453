// The longest frame when a 20-minute sound starts: the sound is loaded and played in one frame of
// a headless scene, and the frames after it run one after another for two seconds of engine time.
// Beside it, the whole sound decoded at once, which is what that one frame lasted when a sound was
// decoded whole before it played. The sound (Vorbis, 22.05 kHz mono like the lessons' sounds) is
// made by ffmpeg when the program starts.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Mixer.h"
#include "platform/store/Resources.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int LongSoundSeconds = 20 * 60;

struct Setup {
  engine::HeadlessBackend backend{1280, 720, 60};
  std::filesystem::path folder = std::filesystem::temp_directory_path() / "huroof-sound-bench";
  std::filesystem::path file = folder / "sounds" / "long.ogg";
  Setup() {
    engine::setTraceFile("/dev/null");
    std::filesystem::create_directories(file.parent_path());
    const std::string made =
        "ffmpeg -nostdin -y -loglevel error -f lavfi -i sine=f=440:r=22050:d=" +
        std::to_string(LongSoundSeconds) + " -c:a libvorbis " + file.string();
    if (std::system(made.c_str()) != 0) std::abort();
    engine::Resources::setRoot(folder);
    engine::FrameLoop::setBackend(&backend);
    engine::Mixer::open(false);
    engine::SceneManager::registerScene("Speaker", [](engine::Scene& s) {
      s.root().addChild("Speaker").addComponent<engine::AudioSource>().playOnAwake = false;
    });
  }
  ~Setup() { std::filesystem::remove_all(folder); }
};

Setup& setup() {
  static Setup s;
  return s;
}

double millisecondsOf(auto&& work) {
  const auto start = Clock::now();
  work();
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

void BM_LongestFrameWhenALongSoundStarts(benchmark::State& state) {
  setup();
  double startFrame = 0, longest = 0;
  for (auto _ : state) {
    engine::SceneManager::loadSceneNow("Speaker");
    auto* source = engine::SceneManager::current()->findComponent<engine::AudioSource>();
    engine::FrameLoop::runFrame();
    startFrame = millisecondsOf([&] {
      source->setClip(engine::loadAudioClip("sounds/long"));
      source->play();
      engine::FrameLoop::runFrame();
    });
    longest = startFrame;
    for (int frame = 0; frame < 120; ++frame)
      longest = std::max(longest, millisecondsOf([] { engine::FrameLoop::runFrame(); }));
    if (!source->isPlaying()) state.SkipWithError("the sound does not play");
    source->setClip(nullptr);
  }
  state.counters["start_frame_ms"] = startFrame;
  state.counters["longest_frame_ms"] = longest;
}
BENCHMARK(BM_LongestFrameWhenALongSoundStarts)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DecodeALongSoundWhole(benchmark::State& state) {
  Setup& s = setup();
  std::ifstream in(s.file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  for (auto _ : state) {
    auto clip = engine::AudioClip::fromBytes(bytes, "long");
    if (!clip) state.SkipWithError("the sound does not decode");
    benchmark::DoNotOptimize(clip);
  }
}
BENCHMARK(BM_DecodeALongSoundWhole)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
