#pragma once
// Decodes the sound of a packaged file or of downloaded bytes into clip samples a part at a time:
// a sound's first part can be decoded at once and the rest elsewhere, later, or never. The
// decoding itself is the codecs module's (MediaCodecs.h); this is what the engine sees of it.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/media/ClipSamples.h"

namespace engine {

class SoundDecoder {
 public:
  // Fail when the input does not open as a container the app ships, has no sound, or none that
  // can be decoded and converted; or when the codecs module cannot be opened.
  static Result<std::unique_ptr<SoundDecoder>> openFile(const std::filesystem::path& file);
  static Result<std::unique_ptr<SoundDecoder>> openBytes(std::string bytes);
  SoundDecoder() = default;
  SoundDecoder(const SoundDecoder&) = delete;
  SoundDecoder& operator=(const SoundDecoder&) = delete;
  virtual ~SoundDecoder() = default;

  // Decodes into `into` until it holds at least `frames` frames or the sound ends, and then
  // finishes it; true at the end. A damaged rest of the input ends the sound where it starts.
  bool decodeUntil(ClipSamples& into, std::int64_t frames);

  // The length the container declares, in frames of the engine's rate; 0 when it declares none.
  virtual std::int64_t declaredFrames() const = 0;

 protected:
  // Decodes what the next packet of the input holds, appending its frames (interleaved, in the
  // engine's format) to `out`; at the end of the input, what the decoder still holds, and true.
  virtual bool decodeMore(std::vector<float>& out) = 0;

 private:
  std::vector<float> converted_;
};

}  // namespace engine
