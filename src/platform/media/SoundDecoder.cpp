#include "platform/media/SoundDecoder.h"

#include <cmath>

#include "platform/media/AudioConverter.h"
#include "platform/media/AudioFormat.h"

namespace engine {

Result<std::unique_ptr<SoundDecoder>> SoundDecoder::open(std::shared_ptr<MediaInput> input) {
  std::unique_ptr<SoundDecoder> d(new SoundDecoder);
  d->stream_ = input->findStream(AVMEDIA_TYPE_AUDIO);
  if (d->stream_ < 0) return Failure("no sound in it");
  auto decoder = input->openDecoder(d->stream_);
  if (!decoder) return Failure(decoder.error());
  auto converter = AudioConverter::forDecoder(*decoder.value());
  if (!converter) return Failure(converter.error());
  d->input_ = std::move(input);
  d->decoder_ = decoder.value();
  d->converter_ = converter.value();
  return d;
}

SoundDecoder::~SoundDecoder() = default;

bool SoundDecoder::decodeUntil(ClipSamples& into, std::int64_t frames) {
  while (into.frames() < frames) {
    if (av_read_frame(input_->format(), packet_.get()) < 0) {
      avcodec_send_packet(decoder_.get(), nullptr);
      drain(into);
      converter_->convert(nullptr, converted_);
      add(into);
      into.finish();
      return true;
    }
    if (packet_->stream_index == stream_ && avcodec_send_packet(decoder_.get(), packet_.get()) >= 0)
      drain(into);
    av_packet_unref(packet_.get());
  }
  return false;
}

void SoundDecoder::drain(ClipSamples& into) {
  while (avcodec_receive_frame(decoder_.get(), frame_.get()) >= 0) {
    converter_->convert(frame_.get(), converted_);
    av_frame_unref(frame_.get());
    add(into);
  }
}

void SoundDecoder::add(ClipSamples& into) {
  into.append(converted_.data(), static_cast<std::int64_t>(converted_.size() / audio::Channels));
  converted_.clear();
}

std::int64_t SoundDecoder::declaredFrames() const {
  const AVStream* stream = input_->format()->streams[stream_];
  double seconds = 0;
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  else if (input_->format()->duration > 0)
    seconds = static_cast<double>(input_->format()->duration) / AV_TIME_BASE;
  return std::llround(seconds * audio::SampleRate);
}

}  // namespace engine
