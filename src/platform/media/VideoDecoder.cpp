/*
 * Runs the decoding of one video on its own thread and hands its pictures and sound to the rest of
 * the program. The constructor starts the thread; takeUpTo() then drains the frame queue by index,
 * and shown buffers return through recycle(). Shared state is guarded by `mutex_` and its changes
 * are announced through `changed_`, while the voice's fields need the mixer's lock instead.
 */
#include "platform/media/VideoDecoder.h"

#include <algorithm>
#include <utility>

#include "platform/media/MediaCodecs.h"
#include "platform/media/Mixer.h"

namespace engine {

VideoDecoder::VideoDecoder(Source source, bool withSound, std::chrono::milliseconds webTimeout)
    : source_(std::move(source)),
      withSound_(withSound),
      webTimeout_(webTimeout),
      sound_(Mixer::addStreamedVoice()) {
  queue_.reserve(QueuedFrames);
  // Started last, since the thread uses the members through `this` at once.
  thread_ = std::thread([this] {
    // The first video may have to wait here for the codecs module, off the main thread.
    auto codecs = mediaCodecs();
    if (codecs) return codecs.value()->runVideoDecoder(*this);
    {
      // Both are set under one lock, so whoever sees OpenFailed can then read the reason.
      std::lock_guard guard(mutex_);
      error_ = codecs.error();
      state_ = State::OpenFailed;
    }
    changed_.notify_all();
  });
}

VideoDecoder::~VideoDecoder() {
  {
    std::lock_guard guard(mutex_);
    stopping_ = true;
  }
  changed_.notify_all();
  // Joined before the voice is emptied, so the decoder's thread cannot queue more sound
  // afterwards.
  thread_.join();
  auto guard = Mixer::lock();
  sound_->playing = false;
  sound_->queued.clear();
}

VideoDecoder::State VideoDecoder::state() const {
  std::lock_guard guard(mutex_);
  return state_;
}

bool VideoDecoder::waitUntilOpened() {
  std::unique_lock guard(mutex_);
  changed_.wait(guard, [&] { return state_ != State::Opening; });
  return state_ == State::Ready;
}

bool VideoDecoder::waitUntilOpened(std::chrono::milliseconds limit) {
  std::unique_lock guard(mutex_);
  changed_.wait_for(guard, limit, [&] { return state_ != State::Opening; });
  return state_ == State::Ready;
}

std::optional<VideoFrame> VideoDecoder::takeUpTo(std::int64_t target, bool wait,
                                                 std::optional<std::chrono::milliseconds> limit) {
  // One deadline for the whole call: waking early does not extend the limit.
  const auto until =
      std::chrono::steady_clock::now() + limit.value_or(std::chrono::milliseconds(0));
  std::unique_lock guard(mutex_);
  std::optional<VideoFrame> latest;
  bool wakeDecoder = false;
  for (;;) {
    auto due = queue_.begin();
    // With frames 3 to 6 queued and a target of 5, frames 3 and 4 become spare buffers, 5 is
    // returned and 6 stays. A pending seek takes nothing.
    for (; due != queue_.end() && due->index <= target && !seekTo_; ++due) {
      if (latest) spare_.push_back(std::move(latest->pixels));
      latest = std::move(*due);
    }
    queue_.erase(queue_.begin(), due);
    // The decoder refills the queue once it is down to one frame, in one go. It is woken once,
    // with the lock let go, so that it does not wait for the lock next.
    if (decoderWaiting_ && queue_.size() <= 1) {
      decoderWaiting_ = false;
      wakeDecoder = true;
    }
    if (!wait || hasFailed() || (latest && latest->index >= target)) break;
    if (!queue_.empty() && !seekTo_) break;  // the next frame is later than the target
    if (ended_ && !seekTo_) break;
    if (std::exchange(wakeDecoder, false)) {
      guard.unlock();
      changed_.notify_all();
      guard.lock();
      continue;  // the queue may have grown meanwhile
    }
    takerWaiting_ = true;
    takerBounded_ = limit.has_value();
    takerTarget_ = target;
    if (!limit) {
      changed_.wait(guard);
    } else if (changed_.wait_until(guard, until) == std::cv_status::timeout) {
      // A timeout still returns the older frame taken so far, if there is one.
      takerWaiting_ = false;
      break;
    }
    takerWaiting_ = false;
  }
  guard.unlock();
  if (wakeDecoder) changed_.notify_all();
  return latest;
}

void VideoDecoder::recycle(std::vector<std::uint8_t> pixels) {
  std::lock_guard guard(mutex_);
  if (spare_.size() < QueuedFrames) spare_.push_back(std::move(pixels));
}

bool VideoDecoder::finished() const {
  std::lock_guard guard(mutex_);
  // After a seek `ended_` may still be set from before, so a pending seek counts as unfinished.
  return ended_ && queue_.empty() && !seekTo_;
}

void VideoDecoder::seek(std::int64_t frame) {
  {
    std::lock_guard guard(mutex_);
    seekTo_ = std::max<std::int64_t>(frame, 0);
    ++generation_;
    for (auto& f : queue_) spare_.push_back(std::move(f.pixels));
    queue_.clear();
  }
  changed_.notify_all();
  // Taken only after `mutex_` is released, so the two locks are never nested here.
  auto guard = Mixer::lock();
  sound_->queued.clear();
}

void VideoDecoder::setSoundPlaying(bool playing) {
  auto guard = Mixer::lock();
  sound_->playing = playing;
}

}  // namespace engine
