#include "platform/media/AudioClip.h"

#include "platform/engine/Trace.h"
#include "platform/media/AudioConverter.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/MediaInput.h"

namespace engine {
namespace {

// Decodes the best audio stream of an input from start to end.
Result<std::shared_ptr<Samples>> decodeAll(const MediaInput& input) {
  int stream = input.findStream(AVMEDIA_TYPE_AUDIO);
  if (stream < 0) return Failure("no sound in it");
  auto decoder = input.openDecoder(stream);
  if (!decoder) return Failure(decoder.error());
  auto converter = AudioConverter::forDecoder(*decoder.value());
  if (!converter) return Failure(converter.error());

  auto samples = std::make_shared<Samples>();
  PacketPtr packet(av_packet_alloc());
  FramePtr frame(av_frame_alloc());
  auto drain = [&] {
    while (avcodec_receive_frame(decoder.value().get(), frame.get()) >= 0) {
      converter->convert(frame.get(), *samples);
      av_frame_unref(frame.get());
    }
  };
  while (av_read_frame(input.format(), packet.get()) >= 0) {
    if (packet->stream_index == stream &&
        avcodec_send_packet(decoder.value().get(), packet.get()) >= 0)
      drain();
    av_packet_unref(packet.get());
  }
  avcodec_send_packet(decoder.value().get(), nullptr);
  drain();
  converter->convert(nullptr, *samples);
  if (samples->empty()) return Failure("no sound could be decoded");
  return samples;
}

Result<std::shared_ptr<AudioClip>> clipFrom(const Result<std::shared_ptr<MediaInput>>& input,
                                            std::string name) {
  if (!input) return Failure(input.error());
  auto samples = decodeAll(*input.value());
  if (!samples) return Failure(samples.error());
  return std::make_shared<AudioClip>(std::move(name), std::move(*samples.value()));
}

}  // namespace

AudioClip::AudioClip(std::string name, Samples samples)
    : name_(std::move(name)),
      frames_(static_cast<std::int64_t>(samples.size() / audio::Channels)),
      samples_(std::make_shared<const Samples>(std::move(samples))) {}

double AudioClip::length() const { return audio::secondsOf(frames_); }

Result<std::shared_ptr<AudioClip>> AudioClip::fromFile(const std::filesystem::path& file) {
  return clipFrom(MediaInput::openFile(file), file.stem().string());
}

Result<std::shared_ptr<AudioClip>> AudioClip::fromBytes(std::string bytes, std::string name) {
  return clipFrom(MediaInput::openBytes(std::move(bytes)), std::move(name));
}

Result<std::shared_ptr<AudioClip>> AudioClip::fromResource(std::string_view relativePath,
                                                           ResourceKind kind) {
  auto file = Resources::find(relativePath, kind);
  if (!file) return Failure("no such resource");
  return fromFile(*file);
}

AudioClipRef loadAudioClip(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::AudioClip);
  if (!file) return nullptr;
  auto clip = AudioClip::fromFile(*file);
  if (!clip) trace(cat("Sound could not be decoded: ", relativePath, " (", clip.error(), ")"));
  return clip ? clip.value() : nullptr;
}

}  // namespace engine
