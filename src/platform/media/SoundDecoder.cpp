/*
 * Opens sounds through the codecs module and collects the converted parts its decoder yields into
 * clip samples.
 */
#include "platform/media/SoundDecoder.h"

#include "platform/media/AudioFormat.h"
#include "platform/media/MediaCodecs.h"

namespace engine {

Result<std::unique_ptr<SoundDecoder>> SoundDecoder::openFile(const std::filesystem::path& file) {
  auto codecs = TRY(mediaCodecs());
  return codecs->openSoundFile(file);
}

Result<std::unique_ptr<SoundDecoder>> SoundDecoder::openBytes(std::string bytes) {
  auto codecs = TRY(mediaCodecs());
  return codecs->openSoundBytes(std::move(bytes));
}

// The last part is appended before the clip is finished. A part is taken whole, so `into` can end
// up holding more than `frames`.
bool SoundDecoder::decodeUntil(ClipSamples& into, std::int64_t frames) {
  while (into.frames() < frames) {
    const bool ended = decodeMore(converted_);
    if (!converted_.empty()) {
      into.append(converted_.data(),
                  static_cast<std::int64_t>(converted_.size() / audio::Channels));
      converted_.clear();
    }
    if (ended) {
      into.finish();
      return true;
    }
  }
  return false;
}

}  // namespace engine
