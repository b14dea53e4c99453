/*
 * Keeps a clock in nanoseconds of the clip and, once per engine frame, moves the decoded picture
 * due at that time into a shared texture. play() and setFrame() get a decoder through prepare(),
 * which may return while the source is still opening; present() then completes the opening,
 * applies a waiting seek and advances the clock. Setting a source goes through stop(), which drops
 * the decoder and rewinds. Players enter a common list on construction and leave it on
 * destruction, and presentAll() walks that list.
 */
#include "platform/media/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoDecoder.h"
#include "platform/net/WebAddress.h"

namespace engine {
namespace {

constexpr std::int64_t NanosPerSecond = 1'000'000'000;
// Two steps of 33'333'333 ns make 66'666'666, which at 30 frames per second rounds down to frame
// 1; with the slack it is frame 2.
constexpr std::int64_t DueSlackNanos = 1'000;

// a * b / c without overflow, for c > 0: rounded to the nearest (halves away from zero), or down.
// The player's clock needs no more of ffmpeg than this, so it stays out of the codecs module.
std::int64_t rescale(std::int64_t a, std::int64_t b, std::int64_t c, bool down = false) {
  // At 30000/1001 frames per second restartAt() multiplies by 1'001'000'000'000, which passes 64
  // bits after about 9.2 million frames. Only the quotient has to fit.
  const __int128 product = static_cast<__int128>(a) * b;
  // Division truncates toward zero, so a negative product is rounded up by magnitude: -1 / 30
  // gives -((1 + 29) / 30) = -1, not 0.
  if (down)
    return static_cast<std::int64_t>(product >= 0 ? product / c : -((-product + c - 1) / c));
  return static_cast<std::int64_t>(product >= 0 ? (product + c / 2) / c
                                                : -((-product + c / 2) / c));
}

std::vector<VideoPlayer*>& players() {
  static std::vector<VideoPlayer*> list;
  return list;
}

}  // namespace

std::chrono::milliseconds VideoPlayer::streamTimeout{15000};

VideoPlayer::VideoPlayer() : texture_(std::make_shared<Texture>()) { players().push_back(this); }

// The copy takes the settings and the source, but gets a texture of its own and starts stopped,
// without the decoder, clock or preload of the other.
VideoPlayer::VideoPlayer(const VideoPlayer& other)
    : CloneableComponent(other),
      playOnAwake(other.playOnAwake),
      isLooping(other.isLooping),
      withSound(other.withSound),
      clip_(other.clip_),
      url_(other.url_),
      texture_(std::make_shared<Texture>()) {
  players().push_back(this);
}

VideoPlayer::~VideoPlayer() { std::erase(players(), this); }

void VideoPlayer::start() {
  if (playOnAwake && hasSource()) play();
}

void VideoPlayer::setClip(VideoClipRef clip) {
  stop();
  clip_ = std::move(clip);
  url_.clear();
  frameCount_ = 0;
  if (!clip_) clearPicture();
  // The files are compared, not the clip references. The decoder taken over keeps the withSound
  // value it was preloaded with, and prepare() later leaves it alone.
  if (clip_ && preloaded_ && preloadedClip_->file() == clip_->file())
    decoder_ = std::move(preloaded_);  // stop() left the clock at the clip's start
  preloaded_.reset();
  preloadedClip_ = nullptr;
}

void VideoPlayer::preload(VideoClipRef clip) {
  preloaded_.reset();
  preloadedClip_ = std::move(clip);
  if (preloadedClip_)
    preloaded_ = std::make_unique<VideoDecoder>(preloadedClip_->file(), withSound);
}

void VideoPlayer::setURL(std::string address) {
  stop();
  preloaded_.reset();
  preloadedClip_ = nullptr;
  // At most one of clip_ and url_ is set; present() takes a missing clip to mean a web stream.
  clip_ = nullptr;
  url_.clear();
  frameCount_ = 0;
  if (!isWebAddress(address)) {
    trace(cat("Video address refused, only http and https are streamed: ", address));
    clearPicture();
    return;
  }
  url_ = std::move(address);
}

void VideoPlayer::prepare() {
  if (decoder_ || !hasSource()) return;
  if (clip_)
    decoder_ = std::make_unique<VideoDecoder>(clip_->file(), withSound);
  else
    decoder_ = std::make_unique<VideoDecoder>(url_, withSound, streamTimeout);
  clock_ = 0;
  // setFrame() stores its request after calling prepare(), so this reset does not lose it.
  frame_ = 0;
  shown_ = -1;
}

bool VideoPlayer::isPrepared() const {
  return decoder_ && decoder_->state() == VideoDecoder::State::Ready;
}

bool VideoPlayer::waitUntilPrepared() {
  if (!decoder_) return false;
  decoder_->waitUntilOpened();
  if (reportFailure()) return false;
  frameCount_ = decoder_->info().frameCount;
  return true;
}

bool VideoPlayer::reportFailure() {
  const VideoDecoder::State state = decoder_->state();
  if (state != VideoDecoder::State::OpenFailed && state != VideoDecoder::State::DecodeFailed)
    return false;
  // The line is built before the reset because the error text comes from the decoder. The source
  // itself is kept, so a later play() opens it again.
  trace(cat(state == VideoDecoder::State::OpenFailed ? "Video could not be opened: "
                                                     : "Video could not be decoded: ",
            clip_ ? clip_->name() : url_, " (", decoder_->error(), ")"));
  decoder_.reset();
  playing_ = false;
  clearPicture();
  return true;
}

void VideoPlayer::play() {
  if (playing_ || !hasSource()) return;
  // Leaves an existing decoder and its clock alone, so play() after pause() resumes; hasSource()
  // above ensures that decoder_ is set afterwards.
  prepare();
  playing_ = true;
  decoder_->setSoundPlaying(true);
}

void VideoPlayer::pause() {
  playing_ = false;
  if (decoder_) decoder_->setSoundPlaying(false);
}

// Keeps the source, the frame count and any preload; setClip() relies on the last to take the
// preloaded decoder after stopping.
void VideoPlayer::stop() {
  playing_ = false;
  decoder_.reset();
  clock_ = 0;
  frame_ = 0;
  shown_ = -1;
  pendingFrame_.reset();
}

void VideoPlayer::clearPicture() {
  texture_->width = texture_->height = 0;
  texture_->pixels.clear();
  texture_->touch();
}

double VideoPlayer::frameRate() const {
  return isPrepared()
             ? static_cast<double>(decoder_->info().frameRate.num) / decoder_->info().frameRate.den
             : 0.0;
}

void VideoPlayer::setFrame(std::int64_t frame) {
  if (!hasSource()) return;
  prepare();
  // Negative frames become 0 in both branches; the upper bound of a waiting seek is applied in
  // present(), once the frame count is known.
  frame = std::max<std::int64_t>(frame, 0);
  if (isPrepared())
    restartAt(std::min(frame, std::max<std::int64_t>(frameCount_ - 1, 0)));
  else
    pendingFrame_ = frame_ = frame;  // taken up once the source is open
}

// Needs an open decoder for its rate. The clock moves to the frame's own time, so frame 45 at 30/1
// gives 1'500'000'000 ns, and shown_ = -1 makes even an earlier frame count as new.
void VideoPlayer::restartAt(std::int64_t frame) {
  const FrameRate rate = decoder_->info().frameRate;
  decoder_->seek(frame);
  frame_ = frame;
  shown_ = -1;
  clock_ = rescale(frame, NanosPerSecond * rate.den, rate.num);
}

void VideoPlayer::present(std::int64_t nanoseconds) {
  // The clock advances once per engine frame, however often the step is registered.
  if (Time::frameCount() == presentedFrame_) return;
  presentedFrame_ = Time::frameCount();
  if (!decoder_) return;
  const bool followEngineTime = !Mixer::hasDevice();
  const bool web = !clip_;
  if (decoder_->state() == VideoDecoder::State::Opening) {
    if (!followEngineTime) return;  // the clock starts once the source is open
    if (!web)
      decoder_->waitUntilOpened();
    else if (!decoder_->waitUntilOpened(WebWaitPerFrame) &&
             decoder_->state() == VideoDecoder::State::Opening)
      return;  // still opening: the next frame looks again
  }
  // The waits above can end in a failure, so this comes before info() is read.
  if (reportFailure()) return;
  frameCount_ = decoder_->info().frameCount;
  // Done before the clock advances, so playing continues from the requested frame. With 300
  // frames, a request for 500 becomes 299.
  if (pendingFrame_) {
    restartAt(std::min(*pendingFrame_, std::max<std::int64_t>(frameCount_ - 1, 0)));
    pendingFrame_.reset();
  }
  const FrameRate rate = decoder_->info().frameRate;
  // A paused player keeps its clock but still runs the steps below, which is how a seek shows its
  // picture while paused.
  if (playing_) clock_ += nanoseconds;
  // A frame is due when the clock reaches its time; the slack absorbs the nanosecond the
  // engine's integer steps may fall short of a frame time such as 1/30 s.
  const std::int64_t target =
      rescale(clock_ + DueSlackNanos, rate.num, NanosPerSecond * rate.den, true);
  std::optional<std::chrono::milliseconds> waitLimit;
  if (web) waitLimit = WebWaitPerFrame;
  // Waiting is asked for only when the target lies past the frame in the texture; otherwise a 30
  // fps clip in a 60 fps loop would wait on steps that have no new frame due.
  if (auto picture = decoder_->takeUpTo(target, followEngineTime && target > shown_, waitLimit)) {
    texture_->width = picture->width;
    texture_->height = picture->height;
    decoder_->recycle(std::exchange(texture_->pixels, std::move(picture->pixels)));
    texture_->touch();
    frame_ = shown_ = picture->index;
  }
  // The last picture keeps its full time: with 300 frames at 30 fps, frame 299 stays until the
  // target reaches 300, at 10 s.
  if (playing_ && target > shown_ && decoder_->finished()) {
    if (isLooping) {
      restartAt(0);
    } else {
      // The decoder and the last picture stay, so setFrame() can still seek.
      playing_ = false;
      decoder_->setSoundPlaying(false);
    }
  }
}

void VideoPlayer::presentAll() {
  // Rounded once for all players: 1/60 s becomes 16'666'667 ns.
  const auto nanos = std::llround(Time::unscaledDeltaTime() * NanosPerSecond);
  // From a copy, in case presenting changes the list; kept, so that a frame allocates nothing.
  static std::vector<VideoPlayer*> presented;
  presented.assign(players().begin(), players().end());
  for (VideoPlayer* player : presented) player->present(nanos);
}

void VideoPlayer::bind(ClassBinder<VideoPlayer>& b) {
  b.method("Play", &VideoPlayer::play);
  b.method("Pause", &VideoPlayer::pause);
  b.method("Stop", &VideoPlayer::stop);
  b.method("isPlaying", &VideoPlayer::isPlaying);
  b.method("frame", &VideoPlayer::frame);
  b.method("frameCount", &VideoPlayer::frameCount);
  b.method("url", &VideoPlayer::url);
  b.method("setFrame", &VideoPlayer::setFrame);
  b.field("isLooping", &VideoPlayer::isLooping);
  b.field("playOnAwake", &VideoPlayer::playOnAwake);
}

}  // namespace engine
