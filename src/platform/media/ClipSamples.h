#pragma once
// The samples of a clip in the engine's sound format (AudioFormat.h), kept in chunks that never
// move once they are full, so that a decoder may add to them on its thread while the mixer plays
// the frames already there. Every member may be called from any thread.

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace engine {

using Samples = std::vector<float>;  // interleaved frames

class ClipSamples {
 public:
  ClipSamples() = default;
  // Samples that are all there.
  explicit ClipSamples(const Samples& interleaved);
  ClipSamples(const ClipSamples&) = delete;
  ClipSamples& operator=(const ClipSamples&) = delete;

  // The decoder's side: adds frames after the last, then says that no more come.
  void append(const float* interleaved, std::int64_t frames);
  void finish();

  // The frames there so far.
  std::int64_t frames() const;
  // No more frames come.
  bool complete() const;
  // Waits until at least `frames` frames are there or no more come.
  void waitFor(std::int64_t frames) const;

  struct Mixed {
    std::int64_t frames = 0;  // frames added
    bool atEnd = false;       // they reach the end of the whole sound
  };
  // Adds `volume` times at most `count` frames from frame `from` on into `out` (interleaved; null
  // only counts them): fewer when the rest is not decoded yet, or the sound ends first.
  Mixed mixInto(float* out, std::int64_t from, std::int64_t count, float volume) const;

 private:
  static constexpr std::int64_t ChunkFrames = std::int64_t{1} << 15;

  mutable std::mutex mutex_;
  mutable std::condition_variable grown_;
  std::vector<std::unique_ptr<float[]>> chunks_;
  std::int64_t frames_ = 0;
  bool complete_ = false;
};

}  // namespace engine
