#pragma once
// The decoding thread's work for one VideoDecoder: it opens the source and its decoders, then reads
// packets until the decoder stops, putting pictures (as RGBA) into the decoder's queue and sound
// into its voice, seeking when asked, and waiting at the end of the input for a seek or the stop.
// A failure is left in the decoder's state and error, and ends the session.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

extern "C" {
#include <libswscale/swscale.h>
}

#include "platform/codecs/AudioConverter.h"
#include "platform/codecs/MediaInput.h"
#include "platform/engine/Result.h"
#include "platform/media/SampleQueue.h"
#include "platform/media/VideoDecoder.h"

namespace engine {

// The decoder thread's work, from the codecs module's table (MediaCodecs.h).
void runVideoDecoder(VideoDecoder& decoder);

class VideoDecoder::Session {
 public:
  explicit Session(VideoDecoder& decoder);
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
  ~Session();

  void run();

 private:
  // Opens the source and its decoders; once they are, the decoder is Ready.
  Result<void> open();
  // A sound track that cannot be decoded leaves the pictures playing without sound.
  void openSound();
  void fail(State state, std::string error);

  void seekIfAsked();
  void waitAtEnd();
  void readPacket();
  void flushDecoders();
  void drainPictures();
  void drainSound();

  // The frame's index in the clip, from its time stamp, or the one after the last without.
  std::int64_t indexOf(const AVFrame& frame) const;
  void pushPicture(const AVFrame& frame);
  // Fails when this frame's pixel format has no converter to RGBA.
  Result<void> toRgba(const AVFrame& frame, std::vector<std::uint8_t>& pixels);
  void pushSound(const AVFrame& frame);

  VideoDecoder& decoder_;
  std::shared_ptr<MediaInput> input_;
  int videoStream_ = -1;
  int audioStream_ = -1;
  std::shared_ptr<AVCodecContext> video_;
  std::shared_ptr<AVCodecContext> audio_;
  std::shared_ptr<AudioConverter> converter_;
  SwsContext* scaler_ = nullptr;
  AVRational timeBase_{1, 1};
  std::int64_t startTime_ = 0;
  std::int64_t nextIndex_ = 0;   // for frames without a time stamp
  std::int64_t skipBefore_ = 0;  // frames before a seek target are decoded but not shown
  std::uint64_t generation_ = 0;
  bool endOfInput_ = false;
  bool broken_ = false;  // decoding cannot go on; the failure is reported

  PacketPtr packet_;
  FramePtr frame_;
  SampleBlock soundBlock_;  // filled here, then swapped into the voice's queue
};

}  // namespace engine
