#include "platform/codecs/MediaInput.h"

#include <algorithm>
#include <cctype>
#include <cstring>

#include "platform/codecs/CurlTransfer.h"

extern "C" {
#include <libavutil/error.h>
#include <libavutil/log.h>
#include <libavutil/opt.h>
}

namespace engine {
namespace {

constexpr int MemoryBufferSize = 64 * 1024;

// The containers of the sounds and videos the app packages (ogg, wav, mp3; mp4 and mov, webm and
// mkv). Playlists and lists of files (hls, concat, image sequences) are not among them: their
// entries would be opened from anywhere.
constexpr const char* PackagedFormats = "mov,mp4,matroska,webm,ogg,wav,mp3";

// ffmpeg opens every file through this hook; the first open is the input itself, any later one
// comes from inside it (a reference to another file) and is refused.
int openOnlyTheInput(AVFormatContext* s, AVIOContext** pb, const char* url, int flags,
                     AVDictionary** options) {
  auto* opens = static_cast<MediaInput::Opens*>(s->opaque);
  if (opens->count++ > 0) return AVERROR(EPERM);
  return opens->defaultOpen(s, pb, url, flags, options);
}

// ffmpeg's automatic choice is a decoding thread per core, each with its own copy of the
// decoder's pictures: on 15 cores, 27 MB more at the first video and twice the CPU time of one
// thread, for no faster playback of the packaged clips (640 x 360 at 15 fps), which one thread
// decodes hundreds of times faster than they play, also on two cores. A larger picture (a web
// stream at 1080p) gets a second thread, which takes a third off its decoding time.
int decodingThreads(const AVCodecParameters& stream) {
  constexpr std::int64_t OneThreadPixels = std::int64_t{1280} * 720;
  return std::int64_t{stream.width} * stream.height > OneThreadPixels ? 2 : 1;
}

}  // namespace

std::string ffmpegError(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

MediaInput::~MediaInput() {
  avformat_close_input(&format_);
  if (io_) {
    av_freep(&io_->buffer);
    avio_context_free(&io_);
  }
}

Result<std::shared_ptr<MediaInput>> MediaInput::open(std::shared_ptr<MediaInput> input,
                                                     const std::string& url, const char* whitelist,
                                                     const char* formats, bool verifyPeer) {
  // ffmpeg's own messages would go to standard error, the trace log's sink; failures reach the
  // trace through the results instead.
  static const bool quiet = (av_log_set_level(AV_LOG_FATAL), true);
  (void)quiet;
  AVFormatContext* format = input->format_ ? input->format_ : avformat_alloc_context();
  input->format_ = nullptr;
  if (input->cancel_ || input->timeout_.count() > 0) {
    format->interrupt_callback.callback = [](void* opaque) -> int {
      return static_cast<MediaInput*>(opaque)->interrupted() ? 1 : 0;
    };
    format->interrupt_callback.opaque = input.get();
    input->armTimeout();
  }
  AVDictionary* options = nullptr;
  if (whitelist) av_dict_set(&options, "protocol_whitelist", whitelist, 0);
  // ffmpeg's TLS takes any certificate unless told otherwise; with no CA file it trusts the
  // system's, as libcurl does for every other download.
  if (verifyPeer) av_dict_set(&options, "tls_verify", "1", 0);
  if (formats) {
    av_dict_set(&options, "format_whitelist", formats, 0);
    input->opens_.defaultOpen = format->io_open;
    input->opens_.count = format->pb ? 1 : 0;  // bytes in memory are the input already
    format->opaque = &input->opens_;
    format->io_open = openOnlyTheInput;
  }
  int code = avformat_open_input(&format, url.c_str(), nullptr, &options);
  av_dict_free(&options);
  if (code < 0) return Failure(input->errorText(code));  // format is freed on failure
  input->format_ = format;
  code = avformat_find_stream_info(format, nullptr);
  if (code < 0) return Failure(input->errorText(code));
  return input;
}

Result<std::shared_ptr<MediaInput>> MediaInput::openFile(const std::filesystem::path& file) {
  std::shared_ptr<MediaInput> input(new MediaInput);
  return open(std::move(input), "file:" + file.string(), "file", PackagedFormats);
}

Result<std::shared_ptr<MediaInput>> MediaInput::openWeb(std::string_view address,
                                                        const std::atomic<bool>* cancel,
                                                        std::chrono::milliseconds timeout) {
  if (!isWebAddress(address)) return Failure("only http and https addresses are streamed");
  std::shared_ptr<MediaInput> input(new MediaInput);
  input->cancel_ = cancel;
  input->timeout_ = timeout;
  const std::string url(address);
  auto opened = open(std::move(input), url, "http,https,tcp,tls", PackagedFormats, true);
  if (!opened) return opened;
  // ffmpeg follows redirects itself, out of reach of any hook; the address it ended at is checked
  // before anything of it is decoded.
  std::uint8_t* location = nullptr;
  if (av_opt_get((*opened)->format()->pb, "location", AV_OPT_SEARCH_CHILDREN, &location) >= 0 &&
      location) {
    const std::string landed(reinterpret_cast<const char*>(location));
    av_free(location);
    if (!redirectAllowed(url, landed)) return Failure("redirected to another server: " + landed);
  }
  return opened;
}

Result<std::shared_ptr<MediaInput>> MediaInput::openBytes(std::string bytes) {
  std::shared_ptr<MediaInput> input(new MediaInput);
  input->memory_ = std::make_unique<Memory>(Memory{std::move(bytes)});
  auto* buffer = static_cast<unsigned char*>(av_malloc(MemoryBufferSize));
  auto read = [](void* opaque, std::uint8_t* out, int size) -> int {
    auto& m = *static_cast<Memory*>(opaque);
    auto left = static_cast<std::int64_t>(m.bytes.size()) - m.position;
    if (left <= 0) return AVERROR_EOF;
    int n = static_cast<int>(std::min<std::int64_t>(left, size));
    std::memcpy(out, m.bytes.data() + m.position, n);
    m.position += n;
    return n;
  };
  auto seek = [](void* opaque, std::int64_t offset, int whence) -> std::int64_t {
    auto& m = *static_cast<Memory*>(opaque);
    auto size = static_cast<std::int64_t>(m.bytes.size());
    switch (whence & ~AVSEEK_FORCE) {
      case AVSEEK_SIZE:
        return size;
      case SEEK_SET:
        break;
      case SEEK_CUR:
        offset += m.position;
        break;
      case SEEK_END:
        offset += size;
        break;
      default:
        return AVERROR(EINVAL);
    }
    if (offset < 0 || offset > size) return AVERROR(EINVAL);
    m.position = offset;
    return offset;
  };
  input->io_ =
      avio_alloc_context(buffer, MemoryBufferSize, 0, input->memory_.get(), read, nullptr, seek);
  input->format_ = avformat_alloc_context();
  input->format_->pb = input->io_;
  input->format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  // No protocol may be opened from inside the bytes (playlists, references to other files).
  return open(std::move(input), "", "none", PackagedFormats);
}

void MediaInput::armTimeout() {
  timedOut_ = false;
  if (timeout_.count() <= 0) return;
  deadline_ = (std::chrono::steady_clock::now() + timeout_).time_since_epoch().count();
}

// ffmpeg asks this about ten times a second while it waits for the network.
bool MediaInput::interrupted() {
  if (cancel_ && cancel_->load()) return true;
  const std::int64_t deadline = deadline_;
  if (deadline == 0 || std::chrono::steady_clock::now().time_since_epoch().count() < deadline)
    return false;
  timedOut_ = true;
  return true;
}

std::string MediaInput::errorText(int code) const {
  if (timedOut_) return "no complete answer within " + std::to_string(timeout_.count()) + " ms";
  return ffmpegError(code);
}

int MediaInput::findStream(AVMediaType type) const {
  int index = av_find_best_stream(format_, type, -1, -1, nullptr, 0);
  return index < 0 ? -1 : index;
}

Result<std::shared_ptr<AVCodecContext>> MediaInput::openDecoder(int streamIndex) const {
  AVStream* stream = format_->streams[streamIndex];
  const AVCodec* codec = avcodec_find_decoder(stream->codecpar->codec_id);
  if (!codec) return Failure("no decoder for this stream");
  std::shared_ptr<AVCodecContext> context(avcodec_alloc_context3(codec),
                                          [](AVCodecContext* c) { avcodec_free_context(&c); });
  avcodec_parameters_to_context(context.get(), stream->codecpar);
  context->thread_count = decodingThreads(*stream->codecpar);
  context->pkt_timebase = stream->time_base;
  int code = avcodec_open2(context.get(), codec, nullptr);
  if (code < 0) return Failure(ffmpegError(code));
  return context;
}

}  // namespace engine
