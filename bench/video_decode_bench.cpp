// Decoding one clip with the video player, as fast as the decoder goes, against
// `ffmpeg -i CLIP -f null -` on the same clip, and the ratio of the two (player / ffmpeg).
// The clip (10 s of 1280x720 at 30 fps, H.264 with an AAC sound track) is made with ffmpeg at
// start-up in a temporary folder.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"

namespace {

using namespace engine;

std::filesystem::path& clipFile() {
  static std::filesystem::path file;
  return file;
}

void BM_VideoPlayerDecode(benchmark::State& state) {
  Mixer::open(false);
  SceneObject holder("Video");
  auto& player = holder.addComponent<VideoPlayer>();
  auto clip = std::make_shared<VideoClip>(clipFile(), "bench");
  std::int64_t frames = 0;
  for (auto _ : state) {
    player.setClip(clip);
    player.play();
    // One clip frame of engine time per step: headless presentation waits for each frame.
    while (player.isPlaying()) {
      Time::advance(1'000'000'000 / 30);
      Mixer::update();
      VideoPlayer::presentAll();
    }
    frames = player.frame() + 1;
  }
  state.counters["frames"] = static_cast<double>(frames);
  Mixer::close();
}
BENCHMARK(BM_VideoPlayerDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_FfmpegNull(benchmark::State& state) {
  const std::string command =
      "ffmpeg -nostdin -loglevel error -i " + clipFile().string() + " -f null - >/dev/null 2>&1";
  for (auto _ : state)
    if (std::system(command.c_str()) != 0) state.SkipWithError("ffmpeg failed");
}
BENCHMARK(BM_FfmpegNull)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Prints the usual table, then the ratio of the two mean times.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs)
      if (run.run_type == Run::RT_Iteration)
        times[run.run_name.function_name] = run.GetAdjustedRealTime();
  }
  std::map<std::string, double> times;
};

}  // namespace

int main(int argc, char** argv) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("huroof-bench-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  clipFile() = folder / "clip.mp4";
  const std::string make =
      "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc2=size=1280x720:rate=30:duration=10 "
      "-f lavfi -i sine=f=440:d=10 -c:v libx264 -pix_fmt yuv420p -c:a aac -shortest " +
      clipFile().string();
  if (std::system(make.c_str()) != 0) {
    std::fprintf(stderr, "could not make the clip with ffmpeg\n");
    return 1;
  }
  benchmark::Initialize(&argc, argv);
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const auto player = reporter.times.find("BM_VideoPlayerDecode");
  const auto ffmpeg = reporter.times.find("BM_FfmpegNull");
  if (player != reporter.times.end() && ffmpeg != reporter.times.end())
    std::printf("player / ffmpeg -f null: %.2f\n", player->second / ffmpeg->second);
  benchmark::Shutdown();
  std::filesystem::remove_all(folder);
}
