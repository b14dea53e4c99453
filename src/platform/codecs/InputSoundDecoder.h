#pragma once
// The sound decoder over ffmpeg: the best sound track of an opened input, converted to the
// engine's format packet by packet.

#include <memory>
#include <vector>

#include "platform/codecs/MediaInput.h"
#include "platform/media/SoundDecoder.h"

namespace engine {

class AudioConverter;

class InputSoundDecoder final : public SoundDecoder {
 public:
  // Fails when the input has no sound, or none that can be decoded and converted.
  static Result<std::unique_ptr<SoundDecoder>> open(Result<std::shared_ptr<MediaInput>> input);
  ~InputSoundDecoder() override;

  std::int64_t declaredFrames() const override;

 protected:
  bool decodeMore(std::vector<float>& out) override;

 private:
  InputSoundDecoder() = default;
  void drain(std::vector<float>& out);

  std::shared_ptr<MediaInput> input_;
  int stream_ = -1;
  std::shared_ptr<AVCodecContext> decoder_;
  std::shared_ptr<AudioConverter> converter_;
  PacketPtr packet_{av_packet_alloc()};
  FramePtr frame_{av_frame_alloc()};
};

// A packaged file, or downloaded bytes, in one of the containers the app ships.
Result<std::unique_ptr<SoundDecoder>> openSoundFile(const std::filesystem::path& file);
Result<std::unique_ptr<SoundDecoder>> openSoundBytes(std::string bytes);

}  // namespace engine
