#pragma once
// A sound decoded into memory in the engine's sound format (AudioFormat.h), from a packaged
// resource, a file (the sound track of a video file too) or downloaded bytes.
//
// A file's first second is decoded at once, so a clip loaded in a frame can play in that frame;
// the rest of a longer sound is decoded in the background (BackgroundDecoding.h) while it plays.
// Downloaded bytes, which arrive on a thread of their own, are decoded whole there, up to
// MaxDownloadedSeconds; a longer sound is refused.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"
#include "platform/media/ClipSamples.h"
#include "platform/store/Resources.h"

namespace engine {

class AudioClip {
 public:
  // A clip of samples that are all there.
  AudioClip(std::string name, const Samples& samples);
  // A clip whose samples may still be decoding; until they are all there, its length is
  // `expectedFrames`.
  AudioClip(std::string name, std::shared_ptr<const ClipSamples> samples,
            std::int64_t expectedFrames);

  static Result<std::shared_ptr<AudioClip>> fromFile(const std::filesystem::path& file);
  static constexpr int MaxDownloadedSeconds = 300;
  static Result<std::shared_ptr<AudioClip>> fromBytes(std::string bytes, std::string name);
  // A packaged sound; with ResourceKind::VideoClip, the sound track of a packaged video.
  static Result<std::shared_ptr<AudioClip>> fromResource(
      std::string_view relativePath, ResourceKind kind = ResourceKind::AudioClip);

  const std::string& name() const { return name_; }
  // Seconds; kept after the samples are released. While the rest of a sound decodes, the length
  // its file declares (the same in every run), then the length decoded.
  double length() const;
  std::int64_t frameCount() const;

  // The samples are in memory (their first part at least): the clip can play.
  bool readyToPlay() const { return samples_ != nullptr; }
  // Releases the samples, and stops their decoding when nothing else holds them. A source that
  // plays the clip keeps its own reference until it stops.
  void unloadAudioData() { samples_.reset(); }
  const std::shared_ptr<const ClipSamples>& samples() const { return samples_; }

 private:
  std::string name_;
  mutable std::int64_t frames_ = 0;
  std::shared_ptr<const ClipSamples> samples_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// A packaged sound, or nullptr: silently when there is none, with one trace line when the file
// is there but cannot be decoded.
AudioClipRef loadAudioClip(std::string_view relativePath);

}  // namespace engine
