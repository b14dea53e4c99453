// Decoding a packaged lesson clip with the video player, as fast as the decoder goes, against
// ffmpeg's own decoding of it: `ffmpeg -benchmark -i CLIP -f null -`, and the same with the
// player's conversion to RGBA, each timed by the real time ffmpeg reports for its decoding alone
// (after start-up and opening the file, so the process start is not counted against ffmpeg).
// Each also counts the CPU time of all its threads per decoding ("cpu_ms"): what playing the clip
// costs the machine, which the clock hides when decoding spreads over many cores, and which a
// busy machine disturbs less than the clock.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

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

// The CPU time of all this process's threads so far, in milliseconds.
double processCpuMs() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

const std::filesystem::path Clip =
    std::filesystem::path(HUROOF_SOURCE_DIR) / "assets/AppData/videos/u1l1w1.mp4";

void BM_VideoPlayerDecode(benchmark::State& state) {
  Mixer::open(false);
  SceneObject holder("Video");
  auto& player = holder.addComponent<VideoPlayer>();
  auto clip = std::make_shared<VideoClip>(Clip, "bench");
  std::int64_t frames = 0;
  const double cpuBefore = processCpuMs();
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
  state.counters["cpu_ms"] =
      benchmark::Counter(processCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
  Mixer::close();
}
BENCHMARK(BM_VideoPlayerDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

struct FfmpegTimes {
  double realSeconds = -1;  // negative when ffmpeg failed
  double cpuSeconds = 0;
};

// ffmpeg's "bench: utime=U stime=S rtime=R" line: the CPU and real time of its decoding.
FfmpegTimes ffmpegDecodeTimes(const std::string& filters) {
  const std::string command = "ffmpeg -nostdin -benchmark -i '" + Clip.string() + "' " + filters +
                              " -f null - 2>&1 >/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  FfmpegTimes times;
  if (!pipe) return times;
  std::array<char, 512> line{};
  while (std::fgets(line.data(), line.size(), pipe.get())) {
    const char* utime = std::strstr(line.data(), "utime=");
    const char* stime = std::strstr(line.data(), "stime=");
    const char* rtime = std::strstr(line.data(), "rtime=");
    if (!utime || !stime || !rtime) continue;
    times.cpuSeconds = std::atof(utime + 6) + std::atof(stime + 6);
    times.realSeconds = std::atof(rtime + 6);
  }
  return times;
}

void ffmpegDecode(benchmark::State& state, const char* filters) {
  double cpuMs = 0;
  for (auto _ : state) {
    const FfmpegTimes times = ffmpegDecodeTimes(filters);
    if (times.realSeconds < 0) {
      state.SkipWithError("ffmpeg failed");
      break;
    }
    state.SetIterationTime(times.realSeconds);
    cpuMs += times.cpuSeconds * 1e3;
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpuMs, benchmark::Counter::kAvgIterations);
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
