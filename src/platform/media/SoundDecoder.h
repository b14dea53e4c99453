#pragma once
// Decodes the sound of an opened input into clip samples a part at a time: a sound's first part
// can be decoded at once and the rest elsewhere, later, or never.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/media/ClipSamples.h"
#include "platform/media/MediaInput.h"

namespace engine {

class AudioConverter;

class SoundDecoder {
 public:
  // Fails when the input has no sound, or none that can be decoded and converted.
  static Result<std::unique_ptr<SoundDecoder>> open(std::shared_ptr<MediaInput> input);
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;
  ~SoundDecoder();

  // Decodes into `into` until it holds at least `frames` frames or the sound ends, and then
  // finishes it; true at the end. A damaged rest of the input ends the sound where it starts.
  bool decodeUntil(ClipSamples& into, std::int64_t frames);

  // The length the container declares, in frames of the engine's rate; 0 when it declares none.
  std::int64_t declaredFrames() const;

 private:
  SoundDecoder() = default;
  void drain(ClipSamples& into);
  void add(ClipSamples& into);

  std::shared_ptr<MediaInput> input_;
  int stream_ = -1;
  std::shared_ptr<AVCodecContext> decoder_;
  std::shared_ptr<AudioConverter> converter_;
  PacketPtr packet_{av_packet_alloc()};
  FramePtr frame_{av_frame_alloc()};
  std::vector<float> converted_;
};

}  // namespace engine
