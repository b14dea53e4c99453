/*
 * Stores a growing sound as chunks under one mutex, with a condition variable that wakes waiters
 * when frames arrive or the sound is complete. One side appends and then finishes; the other waits
 * for frames or mixes them out. Chunks, frame count and completion change under the mutex, so a
 * reader sees them agree.
 */
#include "platform/media/ClipSamples.h"

#include <algorithm>
#include <cstring>

#include "platform/media/AudioFormat.h"

namespace engine {

ClipSamples::ClipSamples(const Samples& interleaved) {
  append(interleaved.data(), static_cast<std::int64_t>(interleaved.size() / audio::Channels));
  finish();
}

void ClipSamples::append(const float* interleaved, std::int64_t frames) {
  {
    std::lock_guard guard(mutex_);
    while (frames > 0) {
      // With 32768 frames to a chunk, 40000 frames into an empty clip fill chunk 0 and put 7232 in
      // chunk 1, where the next append goes on.
      const std::int64_t offset = frames_ % ChunkFrames;
      if (offset == 0)
        chunks_.push_back(std::make_unique_for_overwrite<float[]>(ChunkFrames * audio::Channels));
      const std::int64_t n = std::min(frames, ChunkFrames - offset);
      std::memcpy(chunks_.back().get() + offset * audio::Channels, interleaved,
                  static_cast<std::size_t>(n * audio::Channels) * sizeof(float));
      interleaved += n * audio::Channels;
      frames -= n;
      frames_ += n;
    }
  }
  grown_.notify_all();
}

// Nothing may be appended afterwards: append() counts on a full-size last chunk, and the shrunk
// one has no room left.
void ClipSamples::finish() {
  {
    std::lock_guard guard(mutex_);
    complete_ = true;
    // The last chunk shrinks to what it holds: a short sound keeps no room for more.
    if (const std::int64_t used = frames_ % ChunkFrames; used > 0) {
      auto last = std::make_unique_for_overwrite<float[]>(used * audio::Channels);
      std::memcpy(last.get(), chunks_.back().get(),
                  static_cast<std::size_t>(used * audio::Channels) * sizeof(float));
      chunks_.back() = std::move(last);
    }
  }
  grown_.notify_all();
}

std::int64_t ClipSamples::frames() const {
  std::lock_guard guard(mutex_);
  return frames_;
}

bool ClipSamples::complete() const {
  std::lock_guard guard(mutex_);
  return complete_;
}

void ClipSamples::waitFor(std::int64_t frames) const {
  std::unique_lock lock(mutex_);
  // Completion also ends the wait, or asking for more frames than the sound has would block for
  // good.
  grown_.wait(lock, [&] { return complete_ || frames_ >= frames; });
}

ClipSamples::Mixed ClipSamples::mixInto(float* out, std::int64_t from, std::int64_t count,
                                        float volume) const {
  std::lock_guard guard(mutex_);
  const std::int64_t n = std::clamp<std::int64_t>(frames_ - from, 0, count);
  if (out)
    for (std::int64_t done = 0; done < n;) {
      const std::int64_t at = from + done;
      // A run stops at the chunk's edge: 1024 frames from frame 32000 are 768 from chunk 0, then
      // 256 from chunk 1.
      const std::int64_t take = std::min(n - done, ChunkFrames - at % ChunkFrames);
      const float* in = chunks_[static_cast<std::size_t>(at / ChunkFrames)].get() +
                        (at % ChunkFrames) * audio::Channels;
      float* o = out + done * audio::Channels;
      for (std::int64_t i = 0; i < take * audio::Channels; ++i) o[i] += in[i] * volume;
      done += take;
    }
  // Running out of decoded frames is not the end: without complete_ the caller keeps its place and
  // tries again.
  return {n, complete_ && from + n >= frames_};
}

}  // namespace engine
