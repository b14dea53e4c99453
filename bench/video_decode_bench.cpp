// Decoding a packaged lesson clip with the video player, as fast as the decoder goes, against
// the same work done plainly in this process: libavformat and libavcodec on one thread, as the
// player decodes a clip of its size, and swscale to RGBA with the player's point sampling into
// one reused picture. ffmpeg's command line stays beside them, timed by the real time it reports
// for its decoding alone; its RGBA conversion goes through the filter graph and costs far more
// than the player's, so only the in-process anchor does the same work. Each also counts the CPU
// time of all its threads per decoding ("cpu_ms"): what playing the clip costs the machine, which
// the clock hides when decoding spreads over many cores, and which a busy machine disturbs less
// than the clock.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include <array>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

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

// The anchor: open, decode every frame on one thread, convert each to RGBA into one picture.
// The frame count, or -1 when the clip could not be decoded.
std::int64_t decodeToRgbaOneThread() {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, Clip.c_str(), nullptr, nullptr) < 0) return -1;
  std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closeFormat(&format,
                                                                             avformat_close_input);
  if (avformat_find_stream_info(format, nullptr) < 0) return -1;
  const AVCodec* codec = nullptr;
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (index < 0) return -1;
  std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)> context(
      avcodec_alloc_context3(codec), [](AVCodecContext* c) { avcodec_free_context(&c); });
  avcodec_parameters_to_context(context.get(), format->streams[index]->codecpar);
  context->thread_count = 1;
  if (avcodec_open2(context.get(), codec, nullptr) < 0) return -1;
  std::unique_ptr<AVPacket, void (*)(AVPacket*)> packet(av_packet_alloc(),
                                                        [](AVPacket* p) { av_packet_free(&p); });
  std::unique_ptr<AVFrame, void (*)(AVFrame*)> frame(av_frame_alloc(),
                                                     [](AVFrame* f) { av_frame_free(&f); });
  SwsContext* scaler = nullptr;
  std::vector<std::uint8_t> rgba;
  std::int64_t frames = 0;
  auto drain = [&] {
    while (avcodec_receive_frame(context.get(), frame.get()) == 0) {
      const auto pixelFormat = static_cast<AVPixelFormat>(frame->format);
      scaler = sws_getCachedContext(scaler, frame->width, frame->height, pixelFormat, frame->width,
                                    frame->height, AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr,
                                    nullptr);
      rgba.resize(static_cast<std::size_t>(frame->width) * frame->height * 4);
      std::uint8_t* planes[] = {rgba.data()};
      const int strides[] = {frame->width * 4};
      sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, planes, strides);
      ++frames;
    }
  };
  while (av_read_frame(format, packet.get()) >= 0) {
    if (packet->stream_index == index) avcodec_send_packet(context.get(), packet.get());
    av_packet_unref(packet.get());
    drain();
  }
  avcodec_send_packet(context.get(), nullptr);
  drain();
  sws_freeContext(scaler);
  return frames;
}

void BM_LibavDecodeToRgbaOneThread(benchmark::State& state) {
  std::int64_t frames = 0;
  const double cpuBefore = processCpuMs();
  for (auto _ : state) {
    frames = decodeToRgbaOneThread();
    if (frames < 0) {
      state.SkipWithError("the clip could not be decoded");
      break;
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["cpu_ms"] =
      benchmark::Counter(processCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_LibavDecodeToRgbaOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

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
