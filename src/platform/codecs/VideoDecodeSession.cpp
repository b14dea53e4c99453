#include "platform/codecs/VideoDecodeSession.h"

#include <algorithm>

extern "C" {
#include <libavutil/pixdesc.h>
}

#include "platform/codecs/ModuleEntry.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/Mixer.h"

namespace engine {
namespace {

// A sound track that runs ahead of its pictures by more than this loses its oldest samples rather
// than hold up the decoder.
constexpr std::size_t MaxQueuedSamples = std::size_t{4} * audio::SampleRate * audio::Channels;

// Prefers the stored count, then the stream's duration, then the container's. A duration of 10000
// in a 1/1000 time base at 25 frames per second gives 250. A result of 0 means unknown, and
// seekIfAsked then leaves the target unclamped.
std::int64_t countFrames(const AVFormatContext& format, const AVStream& stream, AVRational rate) {
  if (stream.nb_frames > 0) return stream.nb_frames;
  if (stream.duration > 0 && stream.duration != AV_NOPTS_VALUE)
    return av_rescale_q(stream.duration, stream.time_base, av_inv_q(rate));
  if (format.duration > 0) return av_rescale_q(format.duration, AV_TIME_BASE_Q, av_inv_q(rate));
  return 0;
}

// The time of one frame, the unit ffmpeg rescales frame numbers by.
AVRational frameTime(FrameRate rate) { return {rate.den, rate.num}; }

// A 4K picture: the decoder queues several and the player keeps one, so a stream of 8192 x 8192
// took 948 MB. The size is checked as the stream declares it and at every picture, as it may
// change in mid-stream.
constexpr std::int64_t MaxVideoWidth = 3840, MaxVideoHeight = 2160;

Result<void> withinBound(int width, int height) {
  if (std::int64_t{width} * height <= MaxVideoWidth * MaxVideoHeight) return {};
  return Failure(cat("a picture of ", width, " x ", height, ", larger than ", MaxVideoWidth, " x ",
                     MaxVideoHeight));
}

}  // namespace

VideoDecoder::Session::Session(VideoDecoder& decoder)
    : decoder_(decoder), packet_(av_packet_alloc()), frame_(av_frame_alloc()) {}

VideoDecoder::Session::~Session() { sws_freeContext(scaler_); }

void VideoDecoder::Session::run() {
  if (auto opened = open(); !opened) return fail(State::OpenFailed, opened.error());
  while (!decoder_.stopping_ && !broken_) {
    seekIfAsked();
    if (endOfInput_)
      waitAtEnd();
    else
      readPacket();
  }
}

Result<void> VideoDecoder::Session::open() {
  const Source& source = decoder_.source_;
  input_ = TRY(std::holds_alternative<std::string>(source)
                   ? MediaInput::openWeb(std::get<std::string>(source), &decoder_.stopping_,
                                         decoder_.webTimeout_)
                   : MediaInput::openFile(std::get<std::filesystem::path>(source)));
  videoStream_ = input_->findStream(AVMEDIA_TYPE_VIDEO);
  if (videoStream_ < 0) return Failure("no picture in it");
  video_ = TRY(input_->openDecoder(videoStream_));
  TRY(withinBound(video_->width, video_->height));
  AVStream& stream = *input_->format()->streams[videoStream_];
  timeBase_ = stream.time_base;
  startTime_ = stream.start_time == AV_NOPTS_VALUE ? 0 : stream.start_time;
  if (decoder_.withSound_) openSound();
  {
    std::lock_guard guard(decoder_.mutex_);
    AVRational rate = av_guess_frame_rate(input_->format(), &stream, nullptr);
    if (rate.num <= 0 || rate.den <= 0) rate = {25, 1};
    decoder_.info_ = {video_->width,
                      video_->height,
                      {rate.num, rate.den},
                      countFrames(*input_->format(), stream, rate)};
    decoder_.state_ = State::Ready;
    generation_ = decoder_.generation_;
  }
  decoder_.changed_.notify_all();
  return {};
}

// audio_ and converter_ are set together or not at all, so testing audio_ is enough elsewhere.
// Resetting audioStream_ to -1 makes readPacket pass over the track's packets.
void VideoDecoder::Session::openSound() {
  audioStream_ = input_->findStream(AVMEDIA_TYPE_AUDIO);
  if (audioStream_ < 0) return;
  auto audio = input_->openDecoder(audioStream_);
  auto converter = audio ? AudioConverter::forDecoder(*audio.value()) : Failure(audio.error());
  if (!converter) {
    audioStream_ = -1;
    return;
  }
  audio_ = audio.value();
  converter_ = converter.value();
}

void VideoDecoder::Session::fail(State state, std::string error) {
  {
    std::lock_guard guard(decoder_.mutex_);
    decoder_.error_ = std::move(error);
    decoder_.state_ = state;
  }
  decoder_.changed_.notify_all();
}

void VideoDecoder::Session::seekIfAsked() {
  std::optional<std::int64_t> target;
  {
    std::lock_guard guard(decoder_.mutex_);
    target.swap(decoder_.seekTo_);
    if (!target) return;
    if (decoder_.info_.frameCount > 0) *target = std::min(*target, decoder_.info_.frameCount - 1);
    generation_ = decoder_.generation_;
    decoder_.ended_ = false;
  }
  const std::int64_t ts =
      startTime_ + av_rescale_q(*target, frameTime(decoder_.info_.frameRate), timeBase_);
  input_->armTimeout();
  av_seek_frame(input_->format(), videoStream_, ts, AVSEEK_FLAG_BACKWARD);
  avcodec_flush_buffers(video_.get());
  if (audio_) {
    avcodec_flush_buffers(audio_.get());
    converter_->reset();
  }
  skipBefore_ = *target;
  nextIndex_ = *target;
  endOfInput_ = false;
  auto guard = mediaHost().lockMixer();
  decoder_.sound_->queued.clear();
}

// The wait releases the mutex and ends for a stop or a new seek. The request itself is left in
// place for seekIfAsked on the next turn of the loop, which also clears ended_.
void VideoDecoder::Session::waitAtEnd() {
  std::unique_lock guard(decoder_.mutex_);
  decoder_.ended_ = true;
  decoder_.changed_.notify_all();
  decoder_.changed_.wait(guard, [&] { return decoder_.stopping_ || decoder_.seekTo_; });
}

void VideoDecoder::Session::readPacket() {
  input_->armTimeout();
  if (int code = av_read_frame(input_->format(), packet_.get()); code < 0) {
    // A stalled server is a failure, not the end of the video.
    if (input_->timedOut()) {
      fail(State::DecodeFailed, input_->errorText(code));
      broken_ = true;
      return;
    }
    flushDecoders();
    endOfInput_ = true;
    return;
  }
  // The packet's stream index is never -1, so without a usable sound track the second branch is
  // not taken and audio_ is not touched while null.
  if (packet_->stream_index == videoStream_) {
    if (avcodec_send_packet(video_.get(), packet_.get()) >= 0) drainPictures();
  } else if (packet_->stream_index == audioStream_) {
    if (avcodec_send_packet(audio_.get(), packet_.get()) >= 0) drainSound();
  }
  av_packet_unref(packet_.get());
}

// The frames the decoders still hold at the end of the input.
void VideoDecoder::Session::flushDecoders() {
  // A null packet tells the decoder that no more input follows, so it releases the frames it was
  // holding back for reordering.
  avcodec_send_packet(video_.get(), nullptr);
  drainPictures();
  if (audio_) {
    avcodec_send_packet(audio_.get(), nullptr);
    drainSound();
  }
}

void VideoDecoder::Session::drainPictures() {
  while (!broken_ && avcodec_receive_frame(video_.get(), frame_.get()) >= 0) {
    pushPicture(*frame_);
    av_frame_unref(frame_.get());
  }
}

void VideoDecoder::Session::drainSound() {
  while (avcodec_receive_frame(audio_.get(), frame_.get()) >= 0) {
    pushSound(*frame_);
    av_frame_unref(frame_.get());
  }
}

std::int64_t VideoDecoder::Session::indexOf(const AVFrame& frame) const {
  const std::int64_t pts = frame.best_effort_timestamp;
  if (pts == AV_NOPTS_VALUE) return nextIndex_;
  return av_rescale_q_rnd(pts - startTime_, timeBase_, frameTime(decoder_.info_.frameRate),
                          AV_ROUND_NEAR_INF);
}

void VideoDecoder::Session::pushPicture(const AVFrame& frame) {
  const std::int64_t index = indexOf(frame);
  nextIndex_ = index + 1;
  if (index < skipBefore_) return;
  std::vector<std::uint8_t> pixels;
  {
    std::lock_guard guard(decoder_.mutex_);
    if (!decoder_.spare_.empty()) {
      pixels = std::move(decoder_.spare_.back());
      decoder_.spare_.pop_back();
    }
  }
  if (auto converted = toRgba(frame, pixels); !converted) {
    fail(State::DecodeFailed, converted.error());
    broken_ = true;
    return;
  }
  std::unique_lock guard(decoder_.mutex_);
  // The player clears the flag as it wakes this thread: it is set again for every wait.
  while (!decoder_.stopping_ && !decoder_.seekTo_ && generation_ == decoder_.generation_ &&
         decoder_.queue_.size() >= QueuedFrames) {
    decoder_.decoderWaiting_ = true;
    decoder_.changed_.wait(guard);
  }
  decoder_.decoderWaiting_ = false;
  if (decoder_.stopping_ || decoder_.seekTo_ || generation_ != decoder_.generation_) return;
  decoder_.queue_.push_back({index, std::move(pixels), frame.width, frame.height});
  // A waiting player takes the frames a full queue at a time (it waits only headless, for the
  // frame due, and a clip's frames come hundreds of times faster than they play); one that waits
  // for a web stream at most a time is woken by the frame it waits for.
  const bool wanted = decoder_.queue_.size() == QueuedFrames ||
                      (decoder_.takerBounded_ && index >= decoder_.takerTarget_);
  if (!decoder_.takerWaiting_ || !wanted) return;
  // Woken once, with the lock let go, so that the player does not wait for the lock next.
  decoder_.takerWaiting_ = false;
  guard.unlock();
  decoder_.changed_.notify_all();
}

Result<void> VideoDecoder::Session::toRgba(const AVFrame& frame,
                                           std::vector<std::uint8_t>& pixels) {
  TRY(withinBound(frame.width, frame.height));
  const auto format = static_cast<AVPixelFormat>(frame.format);
  scaler_ =
      sws_getCachedContext(scaler_, frame.width, frame.height, format, frame.width, frame.height,
                           AV_PIX_FMT_RGBA, SWS_POINT, nullptr, nullptr, nullptr);
  if (!scaler_) {
    const char* name = av_get_pix_fmt_name(format);
    return Failure(cat("no converter from pixel format ", name ? name : "unknown", " to RGBA"));
  }
  pixels.resize(static_cast<std::size_t>(frame.width) * frame.height * 4);
  std::uint8_t* planes[1] = {pixels.data()};
  int strides[1] = {frame.width * 4};
  sws_scale(scaler_, frame.data, frame.linesize, 0, frame.height, planes, strides);
  return {};
}

void VideoDecoder::Session::pushSound(const AVFrame& frame) {
  if (frame.best_effort_timestamp != AV_NOPTS_VALUE && skipBefore_ > 0) {
    const AVRational audioBase = input_->format()->streams[audioStream_]->time_base;
    const std::int64_t videoFrame =
        av_rescale_q(frame.best_effort_timestamp, audioBase, frameTime(decoder_.info_.frameRate));
    if (videoFrame < skipBefore_) return;
  }
  const int room = converter_->maxFramesOf(&frame);
  soundBlock_.reserve(static_cast<std::size_t>(room) * audio::Channels);
  soundBlock_.size =
      static_cast<std::size_t>(converter_->convert(&frame, soundBlock_.samples.get(), room)) *
      audio::Channels;
  auto guard = mediaHost().lockMixer();
  soundBlock_ = decoder_.sound_->queued.push(std::move(soundBlock_), MaxQueuedSamples);
}

void runVideoDecoder(VideoDecoder& decoder) { VideoDecoder::Session(decoder).run(); }

}  // namespace engine
