#pragma once
// A component that plays a video: a packaged clip or a web address (http and https only). Its
// pictures go into a texture it shares with whatever shows them (a raw image of the scene); its
// sound track plays through the mixer. Decoding runs on the decoder's thread; presentAll(), a
// step of the frame loop of its own that runs after the mixer's, presents the frame that each
// player's clock has reached. The clock follows the
// engine's unscaled time: real time on the desktop, the fixed step headless, where presentation
// also waits for the decoder so that every run shows the same frames. For a web address that wait
// is bounded per frame (WebWaitPerFrame), so a slow or silent server never holds the frames up;
// the decoder gives such a server up after streamTimeout.
//
// A source that cannot be opened, or whose pictures cannot be decoded (a pixel format without a
// converter to RGBA), leaves the player stopped without a picture and writes one trace line.

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/media/Texture.h"
#include "platform/media/VideoClip.h"

namespace engine {

class VideoDecoder;

class VideoPlayer : public CloneableComponent<VideoPlayer> {
 public:
  VideoPlayer();
  VideoPlayer(const VideoPlayer& other);
  ~VideoPlayer() override;

  void start() override;

  // Setting a source stops the player. A clip of the file preloaded takes over that decoder.
  void setClip(VideoClipRef clip);
  // Opens a clip and decodes its first frames on a decoder's thread of its own, while the player
  // goes on with what it has, so that a later setClip of the same file and play() find them
  // ready instead of holding a frame up. A preload of another clip replaces it.
  void preload(VideoClipRef clip);
  const VideoClipRef& clip() const { return clip_; }
  // Only http and https addresses are taken; anything else is refused with a trace line and
  // leaves the player without a source.
  void setURL(std::string address);
  const std::string& url() const { return url_; }

  // Opens the source on the decoder's thread without playing it.
  void prepare();
  bool isPrepared() const;
  // Blocks until the source is open; false when there is none or it failed.
  bool waitUntilPrepared();

  void play();
  void pause();
  // Ends decoding and rewinds; the texture keeps the last picture.
  void stop();
  bool isPlaying() const { return playing_; }

  // The frame shown (or asked for by setFrame), and the clip's number of frames (0 until open).
  std::int64_t frame() const { return frame_; }
  std::int64_t frameCount() const { return frameCount_; }
  // Seeks; the picture follows in the next presentation. Clamped to the clip.
  void setFrame(std::int64_t frame);
  double frameRate() const;

  const TextureRef& texture() const { return texture_; }
  void setTexture(TextureRef texture) { texture_ = std::move(texture); }

  bool playOnAwake = true;
  bool isLooping = false;
  bool withSound = true;

  // The longest a web stream may keep the decoder waiting for its server, in opening it and in
  // each read after; a stream that takes longer fails with a trace line.
  static std::chrono::milliseconds streamTimeout;
  // The longest a frame waits for a web stream's decoder where presentation waits for it.
  static constexpr std::chrono::milliseconds WebWaitPerFrame{100};

  // The frame loop's video step, registered by Mixer::open; runs at most once per engine frame.
  static void presentAll();
  static void bind(ClassBinder<VideoPlayer>& b);

 private:
  void present(std::int64_t nanoseconds);
  bool hasSource() const { return clip_ || !url_.empty(); }
  // Writes the trace line and drops the decoder when opening failed; true when it did.
  bool reportFailure();
  void restartAt(std::int64_t frame);
  void clearPicture();

  VideoClipRef clip_;
  std::string url_;
  TextureRef texture_;
  std::unique_ptr<VideoDecoder> decoder_;
  VideoClipRef preloadedClip_;
  std::unique_ptr<VideoDecoder> preloaded_;
  bool playing_ = false;
  std::int64_t frame_ = 0;
  std::int64_t shown_ = -1;  // the frame in the texture; -1 when it must be replaced
  std::int64_t frameCount_ = 0;
  std::int64_t clock_ = 0;                    // nanoseconds of the clip played
  std::optional<std::int64_t> pendingFrame_;  // a seek asked for while the source was opening
  std::int64_t presentedFrame_ = -1;          // the engine frame of the last presentation
};

}  // namespace engine
