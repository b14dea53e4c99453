#pragma once
// Converts decoded audio frames of any layout and rate into the engine's sound format.

#include <memory>
#include <vector>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libswresample/swresample.h>
}

#include "platform/engine/Result.h"

namespace engine {

class AudioConverter {
 public:
  // Fails when the decoder's format cannot be converted.
  static Result<std::shared_ptr<AudioConverter>> forDecoder(const AVCodecContext& decoder);
  AudioConverter(const AudioConverter&) = delete;
  AudioConverter& operator=(const AudioConverter&) = delete;
  ~AudioConverter();

  // The most frames that converting `frame` (null: the end of the stream) can make.
  int maxFramesOf(const AVFrame* frame) const;
  // Writes the converted samples of `frame`, or those still held by the resampler when `frame` is
  // null (end of stream), into `out`, which has room for `room` frames; the frames written.
  int convert(const AVFrame* frame, float* out, int room);
  // The same, appended to `out`.
  void convert(const AVFrame* frame, std::vector<float>& out);
  // Forgets the delayed samples, after a seek.
  void reset();

 private:
  AudioConverter() = default;
  SwrContext* swr_ = nullptr;
};

}  // namespace engine
