/*
 * Pulls sound out of an opened media input one packet at a time. InputSoundDecoder::open picks the
 * audio stream and builds its decoder and converter, and hands out an object only when all of them
 * exist. Each decodeMore call then reads one packet, and drain moves the decoded frames through
 * the converter into the caller's buffer.
 */
#include "platform/codecs/InputSoundDecoder.h"

#include <cmath>

#include "platform/codecs/AudioConverter.h"
#include "platform/media/AudioFormat.h"

namespace engine {

Result<std::unique_ptr<SoundDecoder>> InputSoundDecoder::open(
    Result<std::shared_ptr<MediaInput>> input) {
  if (!input) return Failure(input.error());
  std::unique_ptr<InputSoundDecoder> d(new InputSoundDecoder);
  d->stream_ = input.value()->findStream(AVMEDIA_TYPE_AUDIO);
  if (d->stream_ < 0) return Failure("no sound in it");
  auto decoder = input.value()->openDecoder(d->stream_);
  if (!decoder) return Failure(decoder.error());
  auto converter = AudioConverter::forDecoder(*decoder.value());
  if (!converter) return Failure(converter.error());
  d->input_ = input.value();
  d->decoder_ = decoder.value();
  d->converter_ = converter.value();
  return std::unique_ptr<SoundDecoder>(std::move(d));
}

InputSoundDecoder::~InputSoundDecoder() = default;

// Returns true once the input is exhausted, and a read error counts as that too. False can come
// with nothing appended, for instance after a packet of another stream.
bool InputSoundDecoder::decodeMore(std::vector<float>& out) {
  if (av_read_frame(input_->format(), packet_.get()) < 0) {
    // The decoder is emptied before the converter, because its last frames still pass through the
    // resampler and can leave samples there.
    avcodec_send_packet(decoder_.get(), nullptr);
    drain(out);
    converter_->convert(nullptr, out);
    return true;
  }
  if (packet_->stream_index == stream_ && avcodec_send_packet(decoder_.get(), packet_.get()) >= 0)
    drain(out);
  av_packet_unref(packet_.get());
  return false;
}

void InputSoundDecoder::drain(std::vector<float>& out) {
  while (avcodec_receive_frame(decoder_.get(), frame_.get()) >= 0) {
    converter_->convert(frame_.get(), out);
    av_frame_unref(frame_.get());
  }
}

// Prefers the stream's own duration, then the container's, else gives 0. A duration of 3000 in a
// 1/1000 time base is 3 seconds, so three times the sample rate.
std::int64_t InputSoundDecoder::declaredFrames() const {
  const AVStream* stream = input_->format()->streams[stream_];
  double seconds = 0;
  if (stream->duration != AV_NOPTS_VALUE && stream->duration > 0)
    seconds = static_cast<double>(stream->duration) * av_q2d(stream->time_base);
  else if (input_->format()->duration > 0)
    seconds = static_cast<double>(input_->format()->duration) / AV_TIME_BASE;
  return std::llround(seconds * audio::SampleRate);
}

Result<std::unique_ptr<SoundDecoder>> openSoundFile(const std::filesystem::path& file) {
  return InputSoundDecoder::open(MediaInput::openFile(file));
}

Result<std::unique_ptr<SoundDecoder>> openSoundBytes(std::string bytes) {
  return InputSoundDecoder::open(MediaInput::openBytes(std::move(bytes)));
}

}  // namespace engine
