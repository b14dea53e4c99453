#pragma once
// What the codecs module (platform/engine/Module.h) gives the media classes: sound decoders and
// the work of a video decoder's thread. The module reaches back into the program only
// through the host table it is given, so it links nothing of the engine.

#include <filesystem>
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Result.h"
#include "platform/media/SoundDecoder.h"

namespace engine {

class VideoDecoder;

struct MediaHost {
  std::unique_lock<std::mutex> (*lockMixer)();
};

struct MediaCodecs {
  // The best sound track of a packaged file (a video's too), or of downloaded bytes, to decode a
  // part at a time (SoundDecoder.h).
  Result<std::unique_ptr<SoundDecoder>> (*openSoundFile)(const std::filesystem::path& file);
  Result<std::unique_ptr<SoundDecoder>> (*openSoundBytes)(std::string bytes);
  // Opens the decoder's source and decodes it until the decoder stops (VideoDecoder.h).
  void (*runVideoDecoder)(VideoDecoder& decoder);
};

// The module's entry point, by this name: extern "C" const MediaCodecs* huroof_media_codecs(
// const MediaHost*).
inline constexpr const char* MediaCodecsEntry = "huroof_media_codecs";

// The module's table, opening the module on first use; fails when it cannot be opened.
Result<const MediaCodecs*> mediaCodecs();

}  // namespace engine
