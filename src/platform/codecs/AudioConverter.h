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

  // Appends the converted samples of `frame`, or those still held by the resampler when `frame`
  // is null (end of stream).
  void convert(const AVFrame* frame, std::vector<float>& out);
  // Forgets the delayed samples, after a seek.
  void reset();

 private:
  AudioConverter() = default;
  SwrContext* swr_ = nullptr;
};

}  // namespace engine
