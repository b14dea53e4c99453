#pragma once
// A sound decoded into memory in the engine's sound format (AudioFormat.h), from a packaged
// resource, a file (the sound track of a video file too) or downloaded bytes.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"
#include "platform/store/Resources.h"

namespace engine {

using Samples = std::vector<float>;  // interleaved frames

class AudioClip {
 public:
  AudioClip(std::string name, Samples samples);

  static Result<std::shared_ptr<AudioClip>> fromFile(const std::filesystem::path& file);
  static Result<std::shared_ptr<AudioClip>> fromBytes(std::string bytes, std::string name);
  // A packaged sound; with ResourceKind::VideoClip, the sound track of a packaged video.
  static Result<std::shared_ptr<AudioClip>> fromResource(
      std::string_view relativePath, ResourceKind kind = ResourceKind::AudioClip);

  const std::string& name() const { return name_; }
  // Seconds; kept after the samples are released.
  double length() const;
  std::int64_t frameCount() const { return frames_; }

  // The samples are in memory.
  bool readyToPlay() const { return samples_ != nullptr; }
  // Releases the samples. A source that plays the clip keeps its own reference until it stops.
  void unloadAudioData() { samples_.reset(); }
  const std::shared_ptr<const Samples>& samples() const { return samples_; }

 private:
  std::string name_;
  std::int64_t frames_ = 0;
  std::shared_ptr<const Samples> samples_;
};

using AudioClipRef = std::shared_ptr<AudioClip>;

// A packaged sound, or nullptr: silently when there is none, with one trace line when the file
// is there but cannot be decoded.
AudioClipRef loadAudioClip(std::string_view relativePath);

}  // namespace engine
