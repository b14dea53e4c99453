#pragma once
// Decodes a video (a file or a web stream) on its own thread: pictures as RGBA frames into a small
// queue the player takes them from, the sound track into a streamed mixer voice. The queue holds a
// few frames; the thread waits when it is full, so decoding runs ahead of presentation by that
// much and no more. The thread's own work, from opening the source to its end, is a Session
// (VideoDecodeSession.h); the fields below the mutex are what the two threads share.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

namespace engine {

struct Voice;

struct VideoFrame {
  std::int64_t index = 0;
  std::vector<std::uint8_t> pixels;  // RGBA
  // The picture's own size: a stream may change size in its middle.
  int width = 0;
  int height = 0;
};

// Frames per second as a fraction (30000/1001), so that frame times stay exact.
struct FrameRate {
  int num = 0;
  int den = 1;
};

struct VideoInfo {
  int width = 0;
  int height = 0;
  FrameRate frameRate;
  std::int64_t frameCount = 0;
};

class VideoDecoder {
 public:
  // OpenFailed: the source never opened. DecodeFailed: it opened, but its pictures cannot be
  // decoded, and decoding has stopped. error() says why in both.
  enum class State { Opening, Ready, OpenFailed, DecodeFailed };
  // A local file (opened with the "file" protocol alone) or a web address (http and https only).
  using Source = std::variant<std::filesystem::path, std::string>;

  // `webTimeout` bounds each wait for a web source's server (0: none).
  VideoDecoder(Source source, bool withSound,
               std::chrono::milliseconds webTimeout = std::chrono::milliseconds(0));
  VideoDecoder(const VideoDecoder&) = delete;
  VideoDecoder& operator=(const VideoDecoder&) = delete;
  ~VideoDecoder();

  State state() const;
  // Blocks until the source is open or has failed, or at most `limit`; true when it is open.
  bool waitUntilOpened();
  bool waitUntilOpened(std::chrono::milliseconds limit);
  // Valid once the state is Ready, and after a DecodeFailed.
  const VideoInfo& info() const { return info_; }
  const std::string& error() const { return error_; }

  // The newest queued frame whose index is at most `target`, dropping older ones. With `wait`,
  // blocks until the decoder has delivered `target` or a later frame, has reached the end or has
  // failed, or for at most `limit` when one is given.
  std::optional<VideoFrame> takeUpTo(std::int64_t target, bool wait,
                                     std::optional<std::chrono::milliseconds> limit = {});
  // Gives a shown frame's buffer back for reuse.
  void recycle(std::vector<std::uint8_t> pixels);
  // Every frame has been decoded and taken.
  bool finished() const;

  // Continues from the given frame, clamped to the clip; queued frames are dropped.
  void seek(std::int64_t frame);
  void setSoundPlaying(bool playing);

 private:
  class Session;  // in the codecs module, which runs it on the decoder's thread
  friend void runVideoDecoder(VideoDecoder& decoder);

  static constexpr std::size_t QueuedFrames = 4;

  // Call with the mutex held.
  bool hasFailed() const { return state_ == State::OpenFailed || state_ == State::DecodeFailed; }

  Source source_;
  bool withSound_;
  std::chrono::milliseconds webTimeout_;
  VideoInfo info_;
  std::string error_;
  std::shared_ptr<Voice> sound_;

  mutable std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Opening;
  std::vector<VideoFrame> queue_;  // reserved for QueuedFrames: a deque allocates as it moves on
  std::vector<std::vector<std::uint8_t>> spare_;
  // Each side wakes the other only when that one waits and there is enough to take or room
  // enough to fill: a futex wake and a thread switch a frame cost more than a frame's decoding.
  bool takerWaiting_ = false;
  bool takerBounded_ = false;  // it waits for at most a time: woken by the frame it waits for
  std::int64_t takerTarget_ = 0;
  bool decoderWaiting_ = false;
  bool ended_ = false;
  std::optional<std::int64_t> seekTo_;
  std::uint64_t generation_ = 0;
  std::atomic<bool> stopping_ = false;
  std::thread thread_;
};

}  // namespace engine
