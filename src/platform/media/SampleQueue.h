#pragma once
// The sound a decoder streams to a mixer voice (a video's sound track): blocks of whole decoded
// frames in the engine's sound format (AudioFormat.h), played from the front. A block that has
// played stays in the ring with its buffer for the decoder to fill again, so streaming allocates
// only while the queue grows; the decoder fills a block of its own outside the mixer's lock and
// swaps it in. Call every member with the mixer's lock held. All of it is inline: the codecs
// module, which links nothing of the engine, queues into it.

#include <algorithm>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// Interleaved samples, and room for more.
struct SampleBlock {
  std::unique_ptr<float[]> samples;
  std::size_t capacity = 0;
  std::size_t size = 0;

  // Room for at least `count` samples; what was there is dropped. Not zeroed: it is written.
  void reserve(std::size_t count) {
    if (capacity >= count) return;
    capacity = count + count / 4;  // a resampler's bound moves by a frame or so from call to call
    samples.reset(new float[capacity]);
  }
};

class SampleQueue {
 public:
  // The samples queued.
  std::size_t size() const { return queued_; }

  // Queues `block` after the others (an empty one is not queued) and hands back a block to fill
  // next: one that has played, its buffer kept, or one without a buffer. Beyond `limit` samples
  // the oldest go.
  SampleBlock push(SampleBlock block, std::size_t limit) {
    if (block.size == 0) return block;
    if (count_ == ring_.size()) grow();
    SampleBlock& slot = ring_[(head_ + count_) % ring_.size()];
    std::swap(slot, block);
    ++count_;
    queued_ += slot.size;
    if (queued_ > limit) take(nullptr, queued_ - limit, 0.0f);
    block.size = 0;
    return block;
  }

  // Adds `volume` times the first `count` samples into `out` (null: drops them) and removes them;
  // the number there was, at most `count`.
  std::size_t take(float* out, std::size_t count, float volume) {
    std::size_t done = 0;
    while (done < count && count_ > 0) {
      SampleBlock& front = ring_[head_];
      const std::size_t n = std::min(count - done, front.size - offset_);
      if (out) {
        const float* in = front.samples.get() + offset_;
        float* o = out + done;
        for (std::size_t i = 0; i < n; ++i) o[i] += in[i] * volume;
      }
      done += n;
      offset_ += n;
      queued_ -= n;
      if (offset_ == front.size) {
        offset_ = 0;
        head_ = (head_ + 1) % ring_.size();
        --count_;
      }
    }
    return done;
  }

  // The blocks keep their buffers for reuse.
  void clear() {
    count_ = 0;
    offset_ = 0;
    queued_ = 0;
  }

 private:
  // Only when every slot is queued: the queued blocks move to the front, in order.
  void grow() {
    std::rotate(ring_.begin(), ring_.begin() + static_cast<std::ptrdiff_t>(head_), ring_.end());
    head_ = 0;
    ring_.resize(std::max<std::size_t>(8, ring_.size() * 2));
  }

  std::vector<SampleBlock> ring_;
  std::size_t head_ = 0;    // the first queued block
  std::size_t count_ = 0;   // blocks queued
  std::size_t offset_ = 0;  // samples of the first block already played
  std::size_t queued_ = 0;
};

}  // namespace engine
