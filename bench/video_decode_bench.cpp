// Decoding a packaged lesson clip with the video player, as fast as the decoder goes, against
// the same work done plainly in this process on one thread: libavformat and libavcodec decoding
// the pictures, swscale converting each to RGBA with the player's point sampling into one reused
// picture, and the sound track decoded too and resampled by libswresample to the mixer's format
// into one reused buffer, as the player must to play the clip. The older anchor, pictures only,
// stays beside it. ffmpeg's command line stays too, timed by the real time it reports for its
// decoding alone; its RGBA conversion goes through the filter graph and costs far more than the
// player's, so only the in-process anchors do the same work. Each also counts the CPU time of all
// its threads per decoding ("cpu_ms"): what playing the clip costs the machine, which the clock
// hides when decoding spreads over many cores, and which a busy machine disturbs less than the
// clock.

#include <benchmark/benchmark.h>
#include <sys/resource.h>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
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
#include "platform/media/AudioFormat.h"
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

using CodecPtr = std::unique_ptr<AVCodecContext, void (*)(AVCodecContext*)>;

CodecPtr openOneThreadDecoder(const AVFormatContext& format, int index) {
  CodecPtr context(nullptr, [](AVCodecContext* c) { avcodec_free_context(&c); });
  const AVCodecParameters& parameters = *format.streams[index]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters.codec_id);
  if (!codec) return context;
  context.reset(avcodec_alloc_context3(codec));
  avcodec_parameters_to_context(context.get(), &parameters);
  context->thread_count = 1;
  if (avcodec_open2(context.get(), codec, nullptr) < 0) context.reset();
  return context;
}

// The sound track resampled to the mixer's format (AudioFormat.h) into one reused buffer.
struct SoundAnchor {
  CodecPtr decoder{nullptr, [](AVCodecContext* c) { avcodec_free_context(&c); }};
  SwrContext* resampler = nullptr;
  std::vector<float> samples;

  ~SoundAnchor() { swr_free(&resampler); }

  bool open(const AVFormatContext& format, int index) {
    decoder = openOneThreadDecoder(format, index);
    if (!decoder) return false;
    AVChannelLayout out{};
    av_channel_layout_default(&out, audio::Channels);
    const int code = swr_alloc_set_opts2(&resampler, &out, AV_SAMPLE_FMT_FLT, audio::SampleRate,
                                         &decoder->ch_layout, decoder->sample_fmt,
                                         decoder->sample_rate, 0, nullptr);
    return code >= 0 && swr_init(resampler) >= 0;
  }

  void resample(const AVFrame& frame) {
    const int room = swr_get_out_samples(resampler, frame.nb_samples);
    if (room <= 0) return;
    if (samples.size() < static_cast<std::size_t>(room) * audio::Channels)
      samples.resize(static_cast<std::size_t>(room) * audio::Channels);
    auto* out = reinterpret_cast<std::uint8_t*>(samples.data());
    swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame.extended_data),
                frame.nb_samples);
  }
};

// An anchor: open, decode every picture on one thread and convert each to RGBA into one picture,
// and with `withSound` decode the sound track and resample it as well. The picture count, or -1
// when the clip could not be decoded.
std::int64_t decodeOneThread(bool withSound) {
  AVFormatContext* format = nullptr;
  if (avformat_open_input(&format, Clip.c_str(), nullptr, nullptr) < 0) return -1;
  std::unique_ptr<AVFormatContext*, void (*)(AVFormatContext**)> closeFormat(&format,
                                                                             avformat_close_input);
  if (avformat_find_stream_info(format, nullptr) < 0) return -1;
  const int index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  if (index < 0) return -1;
  CodecPtr context = openOneThreadDecoder(*format, index);
  if (!context) return -1;
  SoundAnchor sound;
  const int soundIndex =
      withSound ? av_find_best_stream(format, AVMEDIA_TYPE_AUDIO, -1, index, nullptr, 0) : -1;
  if (withSound && (soundIndex < 0 || !sound.open(*format, soundIndex))) return -1;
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
  auto drainSound = [&] {
    while (avcodec_receive_frame(sound.decoder.get(), frame.get()) == 0) sound.resample(*frame);
  };
  while (av_read_frame(format, packet.get()) >= 0) {
    if (packet->stream_index == index) {
      avcodec_send_packet(context.get(), packet.get());
      drain();
    } else if (packet->stream_index == soundIndex) {
      avcodec_send_packet(sound.decoder.get(), packet.get());
      drainSound();
    }
    av_packet_unref(packet.get());
  }
  avcodec_send_packet(context.get(), nullptr);
  drain();
  if (withSound) {
    avcodec_send_packet(sound.decoder.get(), nullptr);
    drainSound();
  }
  sws_freeContext(scaler);
  return frames;
}

void libavDecodeOneThread(benchmark::State& state, bool withSound) {
  std::int64_t frames = 0;
  const double cpuBefore = processCpuMs();
  for (auto _ : state) {
    frames = decodeOneThread(withSound);
    if (frames < 0) {
      state.SkipWithError("the clip could not be decoded");
      break;
    }
  }
  state.counters["frames"] = static_cast<double>(frames);
  state.counters["cpu_ms"] =
      benchmark::Counter(processCpuMs() - cpuBefore, benchmark::Counter::kAvgIterations);
}

void BM_LibavDecodeToRgbaOneThread(benchmark::State& state) { libavDecodeOneThread(state, false); }
BENCHMARK(BM_LibavDecodeToRgbaOneThread)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1);

void BM_LibavDecodeToRgbaWithSoundOneThread(benchmark::State& state) {
  libavDecodeOneThread(state, true);
}
BENCHMARK(BM_LibavDecodeToRgbaWithSoundOneThread)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(1);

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
