/*
 * Runs a queue of decoding jobs on one thread, started by the first job. Each turn takes the front
 * job out, decodes a part of it without the lock and puts it at the back if more is left. The
 * mutex guards the queue and the flags. After stop() has joined the thread, a later add() starts a
 * new one.
 */
#include "platform/media/BackgroundDecoding.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

namespace engine {
namespace {

// About 1.4 s of sound: a millisecond or two of decoding, so a turn is short and a released sound
// is dropped soon.
constexpr std::int64_t PartFrames = std::int64_t{1} << 16;

struct Job {
  std::unique_ptr<SoundDecoder> decoder;
  // Weak, so that a waiting job does not itself keep the samples alive.
  std::weak_ptr<ClipSamples> into;
};

class Decoding {
 public:
  ~Decoding() { stop(); }

  void add(Job job) {
    std::lock_guard guard(mutex_);
    jobs_.push_back(std::move(job));
    if (!thread_.joinable()) thread_ = std::thread([this] { run(); });
    wake_.notify_one();
  }

  std::size_t running() {
    std::lock_guard guard(mutex_);
    // The job being decoded is out of the queue but still counts.
    return jobs_.size() + (inHand_ ? 1 : 0);
  }

  void stop() {
    {
      std::lock_guard guard(mutex_);
      stopping_ = true;
    }
    wake_.notify_one();
    // Joined without the lock, which run() needs to put its job back and see stopping_. By then
    // the unfinished jobs are all in the queue, and finish() below wakes whoever waits for their
    // frames.
    if (thread_.joinable()) thread_.join();
    std::lock_guard guard(mutex_);
    for (Job& job : jobs_)
      if (auto into = job.into.lock()) into->finish();
    jobs_.clear();
    stopping_ = false;
  }

 private:
  void run() {
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] { return stopping_ || !jobs_.empty(); });
      if (stopping_) return;
      Job job = std::move(jobs_.front());
      jobs_.pop_front();
      inHand_ = true;
      lock.unlock();
      bool more = false;
      if (auto into = job.into.lock())
        more = !job.decoder->decodeUntil(*into, into->frames() + PartFrames);
      if (!more) job = {};  // the decoder is freed outside the lock
      lock.lock();
      inHand_ = false;
      if (more) jobs_.push_back(std::move(job));
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  bool inHand_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

Decoding& decoding() {
  static Decoding d;
  return d;
}

}  // namespace

void decodeInBackground(std::unique_ptr<SoundDecoder> decoder, std::weak_ptr<ClipSamples> into) {
  decoding().add({std::move(decoder), std::move(into)});
}

std::size_t soundsDecodingInBackground() { return decoding().running(); }

void stopBackgroundDecoding() { decoding().stop(); }

}  // namespace engine
