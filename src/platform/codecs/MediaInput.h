#pragma once
// An opened ffmpeg input: a packaged file, a web stream or bytes in memory, each limited to the
// protocols it may use, so that an address that came from a data file can never make ffmpeg read
// a local file or reach another protocol.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "platform/engine/Result.h"
#include "platform/net/WebAddress.h"

namespace engine {

// The ffmpeg text of an error code.
std::string ffmpegError(int code);

struct FrameDeleter {
  void operator()(AVFrame* f) const { av_frame_free(&f); }
};
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
struct PacketDeleter {
  void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

class MediaInput {
 public:
  MediaInput(const MediaInput&) = delete;
  MediaInput& operator=(const MediaInput&) = delete;
  ~MediaInput();

  // A local file, opened with the "file" protocol alone, as one of the containers the app packages;
  // files it refers to are not opened.
  static Result<std::shared_ptr<MediaInput>> openFile(const std::filesystem::path& file);
  // An http or https address, in one of the packaged containers, from a server whose certificate
  // the system trusts; anything else is refused before ffmpeg sees it. `cancel`, when
  // given, aborts a blocking network read as soon as it becomes true. `timeout`, when given,
  // bounds the open and, once armed by armTimeout(), each later network call: a server that is
  // silent or sends a byte now and then fails it instead of holding its thread for ever.
  static Result<std::shared_ptr<MediaInput>> openWeb(
      std::string_view address, const std::atomic<bool>* cancel = nullptr,
      std::chrono::milliseconds timeout = std::chrono::milliseconds(0));
  // Bytes in memory (a downloaded file) in one of those containers; no protocol at all.
  static Result<std::shared_ptr<MediaInput>> openBytes(std::string bytes);

  AVFormatContext* format() const { return format_; }

  // Starts the timeout of the next network call (a read, a seek); calls that take longer are
  // interrupted and timedOut() is true after them.
  void armTimeout();
  bool timedOut() const { return timedOut_; }
  // The text of a call's failure code: the timeout that interrupted it, or ffmpeg's error.
  std::string errorText(int code) const;

  // The best stream of that type, and a decoder opened for it: on one thread, two for pictures
  // larger than 1280 x 720; the stream index is -1 when there is none.
  int findStream(AVMediaType type) const;
  Result<std::shared_ptr<AVCodecContext>> openDecoder(int streamIndex) const;

 private:
  MediaInput() = default;
  static Result<std::shared_ptr<MediaInput>> open(std::shared_ptr<MediaInput> input,
                                                  const std::string& url, const char* whitelist,
                                                  const char* formats, bool verifyPeer = false);
  bool interrupted();

 public:
  // The opens a packaged input makes, and the open they go to.
  struct Opens {
    int count = 0;
    int (*defaultOpen)(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) = nullptr;
  };

 private:
  struct Memory {
    std::string bytes;
    std::int64_t position = 0;
  };

  AVFormatContext* format_ = nullptr;
  AVIOContext* io_ = nullptr;  // our own, for bytes in memory
  std::unique_ptr<Memory> memory_;
  const std::atomic<bool>* cancel_ = nullptr;
  std::chrono::milliseconds timeout_{0};
  std::atomic<std::int64_t> deadline_{0};  // steady-clock nanoseconds; 0: none
  std::atomic<bool> timedOut_{false};
  Opens opens_;
};

}  // namespace engine
