// Decoding a packaged lesson clip with the video player, as fast as the decoder goes, against
// ffmpeg's own decoding of it: `ffmpeg -benchmark -i CLIP -f null -`, and the same with the
// player's conversion to RGBA, each timed by the real time ffmpeg reports for its decoding alone
// (after start-up and opening the file, so the process start is not counted against ffmpeg).

#include <benchmark/benchmark.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"

namespace {

using namespace engine;

const std::filesystem::path Clip =
    std::filesystem::path(HUROOF_SOURCE_DIR) / "assets/AppData/videos/u1l1w1.mp4";

void BM_VideoPlayerDecode(benchmark::State& state) {
  Mixer::open(false);
  SceneObject holder("Video");
  auto& player = holder.addComponent<VideoPlayer>();
  auto clip = std::make_shared<VideoClip>(Clip, "bench");
  std::int64_t frames = 0;
  for (auto _ : state) {
    player.setClip(clip);
    player.play();
    // Steps of engine time shorter than a clip frame: headless presentation waits for each frame.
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
BENCHMARK(BM_VideoPlayerDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

// ffmpeg's "bench: ... rtime=S" line: the real time of its decoding, in seconds; negative when
// ffmpeg failed.
double ffmpegDecodeSeconds(const std::string& filters) {
  const std::string command = "ffmpeg -nostdin -benchmark -i '" + Clip.string() + "' " + filters +
                              " -f null - 2>&1 >/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return -1;
  std::array<char, 512> line{};
  double seconds = -1;
  while (std::fgets(line.data(), line.size(), pipe.get()))
    if (const char* rtime = std::strstr(line.data(), "rtime=")) seconds = std::atof(rtime + 6);
  return seconds;
}

void ffmpegDecode(benchmark::State& state, const char* filters) {
  for (auto _ : state) {
    const double seconds = ffmpegDecodeSeconds(filters);
    if (seconds < 0) {
      state.SkipWithError("ffmpeg failed");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
BENCHMARK_CAPTURE(ffmpegDecode, decodeOnly, "")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1);
BENCHMARK_CAPTURE(ffmpegDecode, toRgba, "-vf scale=flags=neighbor,format=rgba")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
