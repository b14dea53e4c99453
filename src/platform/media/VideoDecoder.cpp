#include "platform/media/VideoDecoder.h"

#include <algorithm>

extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/media/AudioConverter.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/MediaInput.h"
#include "platform/media/Mixer.h"

namespace engine {
namespace {

constexpr std::size_t QueuedFrames = 4;
// A sound track that runs ahead of its pictures by more than this loses its oldest samples rather
// than hold up the decoder.
constexpr std::size_t MaxQueuedSamples = std::size_t{4} * audio::SampleRate * audio::Channels;

std::int64_t countFrames(const AVFormatContext& format, const AVStream& stream, AVRational rate) {
  if (stream.nb_frames > 0) return stream.nb_frames;
  if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
    return av_rescale_q(stream.duration, stream.time_base, av_inv_q(rate));
  if (format.duration > 0) return av_rescale_q(format.duration, AV_TIME_BASE_Q, av_inv_q(rate));
  return 0;
}

}  // namespace

struct DecodeContext {
  std::shared_ptr<MediaInput> input;
  int videoStream = -1;
  int audioStream = -1;
  std::shared_ptr<AVCodecContext> video;
  std::shared_ptr<AVCodecContext> audio;
  std::shared_ptr<AudioConverter> converter;
  SwsContext* scaler = nullptr;
  AVRational timeBase{1, 1};
  std::int64_t startTime = 0;
  std::int64_t nextIndex = 0;   // for frames without a time stamp
  std::int64_t skipBefore = 0;  // frames before a seek target are decoded but not shown
  std::uint64_t generation = 0;

  ~DecodeContext() { sws_freeContext(scaler); }
};

VideoDecoder::VideoDecoder(Source source, bool withSound)
    : source_(std::move(source)), withSound_(withSound), sound_(Mixer::addVoice()) {
  sound_->streamed = true;
  thread_ = std::thread([this] { run(); });
}

VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard guard(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  thread_.join();
  auto guard = Mixer::lock();
  sound_->playing = false;
  sound_->queued.clear();
}

VideoDecoder::State VideoDecoder::state() const {
  std::lock_guard guard(mutex_);
  return state_;
}

bool VideoDecoder::waitUntilOpened() {
  std::unique_lock guard(mutex_);
  changed_.wait(guard, [&] { return state_ != State::Opening; });
  return state_ == State::Ready;
}

std::optional<VideoFrame> VideoDecoder::takeUpTo(std::int64_t target, bool wait) {
  std::unique_lock guard(mutex_);
  std::optional<VideoFrame> latest;
  for (;;) {
    while (!queue_.empty() && queue_.front().index <= target && !seekTo_) {
      if (latest) spare_.push_back(std::move(latest->pixels));
      latest = std::move(queue_.front());
      queue_.pop_front();
      changed_.notify_all();
    }
    if (!wait || state_ == State::Failed || (latest && latest->index >= target)) break;
    if (!queue_.empty() && !seekTo_) break;  // the next frame is later than the target
    if (ended_ && !seekTo_) break;
    changed_.wait(guard);
  }
  return latest;
}

void VideoDecoder::recycle(std::vector<std::uint8_t> pixels) {
  std::lock_guard guard(mutex_);
  if (spare_.size() < QueuedFrames) spare_.push_back(std::move(pixels));
}

bool VideoDecoder::finished() const {
  std::lock_guard guard(mutex_);
  return ended_ && queue_.empty() && !seekTo_;
}

void VideoDecoder::seek(std::int64_t frame) {
  {
    std::lock_guard guard(mutex_);
    seekTo_ = std::max<std::int64_t>(frame, 0);
    ++generation_;
    for (auto& f : queue_) spare_.push_back(std::move(f.pixels));
    queue_.clear();
  }
  changed_.notify_all();
  auto guard = Mixer::lock();
  sound_->queued.clear();
}

void VideoDecoder::setSoundPlaying(bool playing) {
  auto guard = Mixer::lock();
  sound_->playing = playing;
}

void VideoDecoder::run() {
  DecodeContext c;
  auto fail = [&](std::string error) {
    std::lock_guard guard(mutex_);
    error_ = std::move(error);
    state_ = State::Failed;
    changed_.notify_all();
  };
  auto input = std::holds_alternative<std::string>(source_)
                   ? MediaInput::openWeb(std::get<std::string>(source_), &stopping_)
                   : MediaInput::openFile(std::get<std::filesystem::path>(source_));
  if (!input) return fail(input.error());
  c.input = input.value();
  c.videoStream = c.input->findStream(AVMEDIA_TYPE_VIDEO);
  if (c.videoStream < 0) return fail("no picture in it");
  auto video = c.input->openDecoder(c.videoStream);
  if (!video) return fail(video.error());
  c.video = video.value();
  AVStream& stream = *c.input->format()->streams[c.videoStream];
  c.timeBase = stream.time_base;
  c.startTime = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  if (withSound_) {
    // A sound track that cannot be decoded leaves the pictures playing without sound.
    c.audioStream = c.input->findStream(AVMEDIA_TYPE_AUDIO);
    if (c.audioStream >= 0) {
      auto audio = c.input->openDecoder(c.audioStream);
      auto converter = audio ? AudioConverter::forDecoder(*audio.value()) : Failure(audio.error());
      if (converter) {
        c.audio = audio.value();
        c.converter = converter.value();
      } else {
        c.audioStream = -1;
      }
    }
  }
  {
    std::lock_guard guard(mutex_);
    AVRational rate = av_guess_frame_rate(c.input->format(), &stream, nullptr);
    if (rate.num <= 0 || rate.den <= 0) rate = {25, 1};
    info_ = {c.video->width, c.video->height, rate, countFrames(*c.input->format(), stream, rate)};
    state_ = State::Ready;
    c.generation = generation_;
  }
  changed_.notify_all();
  decodeLoop(c);
}

void VideoDecoder::decodeLoop(DecodeContext& c) {
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  std::vector<float> samples;
  bool endOfInput = false;

  auto seekIfAsked = [&] {
    std::optional<std::int64_t> target;
    {
      std::lock_guard guard(mutex_);
      target.swap(seekTo_);
      if (!target) return;
      if (info_.frameCount > 0) *target = std::min(*target, info_.frameCount - 1);
      c.generation = generation_;
      ended_ = false;
    }
    const std::int64_t ts =
        c.startTime + av_rescale_q(*target, av_inv_q(info_.frameRate), c.timeBase);
    av_seek_frame(c.input->format(), c.videoStream, ts, AVSEEK_FLAG_BACKWARD);
    avcodec_flush_buffers(c.video.get());
    if (c.audio) {
      avcodec_flush_buffers(c.audio.get());
      c.converter->reset();
    }
    c.skipBefore = *target;
    c.nextIndex = *target;
    endOfInput = false;
    auto guard = Mixer::lock();
    sound_->queued.clear();
  };

  auto indexOf = [&](const AVFrame& f) {
    std::int64_t pts = f.best_effort_timestamp;
    if (pts == AV_NOPTS_VALUE) return c.nextIndex;
    return av_rescale_q_rnd(pts - c.startTime, c.timeBase, av_inv_q(info_.frameRate),
                            AV_ROUND_NEAR_INF);
  };

  auto pushPicture = [&](const AVFrame& f) {
    const std::int64_t index = indexOf(f);
    c.nextIndex = index + 1;
    if (index < c.skipBefore) return;
    std::vector<std::uint8_t> pixels;
    {
      std::lock_guard guard(mutex_);
      if (!spare_.empty()) {
        pixels = std::move(spare_.back());
        spare_.pop_back();
      }
    }
    pixels.resize(static_cast<std::size_t>(f.width) * f.height * 4);
    c.scaler = sws_getCachedContext(c.scaler, f.width, f.height,
                                    static_cast<AVPixelFormat>(f.format), f.width, f.height,
                                    AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
    if (!c.scaler) return;
    std::uint8_t* planes[1] = {pixels.data()};
    int strides[1] = {f.width * 4};
    sws_scale(c.scaler, f.data, f.linesize, 0, f.height, planes, strides);

    std::unique_lock guard(mutex_);
    changed_.wait(guard, [&] {
      return stopping_ || seekTo_ || c.generation != generation_ || queue_.size() < QueuedFrames;
    });
    if (stopping_ || seekTo_ || c.generation != generation_) return;
    queue_.push_back({index, std::move(pixels)});
    changed_.notify_all();
  };

  auto pushSound = [&](const AVFrame& f) {
    if (f.best_effort_timestamp != AV_NOPTS_VALUE && c.skipBefore > 0) {
      const AVRational audioBase = c.input->format()->streams[c.audioStream]->time_base;
      const std::int64_t videoFrame =
          av_rescale_q(f.best_effort_timestamp, audioBase, av_inv_q(info_.frameRate));
      if (videoFrame < c.skipBefore) return;
    }
    samples.clear();
    c.converter->convert(&f, samples);
    auto guard = Mixer::lock();
    sound_->queued.insert(sound_->queued.end(), samples.begin(), samples.end());
    if (sound_->queued.size() > MaxQueuedSamples)
      sound_->queued.erase(sound_->queued.begin(),
                           sound_->queued.begin() + static_cast<std::ptrdiff_t>(
                                                        sound_->queued.size() - MaxQueuedSamples));
  };

  auto drain = [&](AVCodecContext* decoder, bool isVideo) {
    while (avcodec_receive_frame(decoder, frame.get()) >= 0) {
      if (isVideo)
        pushPicture(*frame);
      else
        pushSound(*frame);
      av_frame_unref(frame.get());
    }
  };

  while (!stopping_) {
    seekIfAsked();
    if (endOfInput) {
      std::unique_lock guard(mutex_);
      ended_ = true;
      changed_.notify_all();
      changed_.wait(guard, [&] { return stopping_ || seekTo_; });
      continue;
    }
    if (av_read_frame(c.input->format(), packet.get()) < 0) {
      avcodec_send_packet(c.video.get(), nullptr);
      drain(c.video.get(), true);
      if (c.audio) {
        avcodec_send_packet(c.audio.get(), nullptr);
        drain(c.audio.get(), false);
      }
      endOfInput = true;
      continue;
    }
    if (packet->stream_index == c.videoStream) {
      if (avcodec_send_packet(c.video.get(), packet.get()) >= 0) drain(c.video.get(), true);
    } else if (packet->stream_index == c.audioStream) {
      if (avcodec_send_packet(c.audio.get(), packet.get()) >= 0) drain(c.audio.get(), false);
    }
    av_packet_unref(packet.get());
  }
}

}  // namespace engine
