/*
 * Wraps one libswresample context that turns decoded frames into interleaved float samples at the
 * engine's rate and channel count. forDecoder sets it up from the decoder's format; each frame
 * then goes through convert, and a null frame at the end brings out what the resampler still
 * holds.
 */
#include "platform/codecs/AudioConverter.h"

#include <algorithm>

#include "platform/codecs/MediaInput.h"
#include "platform/media/AudioFormat.h"

namespace engine {

Result<std::shared_ptr<AudioConverter>> AudioConverter::forDecoder(const AVCodecContext& decoder) {
  std::shared_ptr<AudioConverter> converter(new AudioConverter);
  AVChannelLayout inLayout{};
  // The default layout stands in, for at least one channel: a count of 2 becomes stereo, 0 becomes
  // mono.
  if (decoder.ch_layout.order == AV_CHANNEL_ORDER_UNSPEC || decoder.ch_layout.nb_channels == 0)
    av_channel_layout_default(&inLayout, std::max(decoder.ch_layout.nb_channels, 1));
  else
    av_channel_layout_copy(&inLayout, &decoder.ch_layout);
  AVChannelLayout outLayout{};
  av_channel_layout_default(&outLayout, audio::Channels);
  int code = swr_alloc_set_opts2(&converter->swr_, &outLayout, AV_SAMPLE_FMT_FLT, audio::SampleRate,
                                 &inLayout, decoder.sample_fmt, decoder.sample_rate, 0, nullptr);
  av_channel_layout_uninit(&inLayout);
  av_channel_layout_uninit(&outLayout);
  if (code >= 0) code = swr_init(converter->swr_);
  if (code < 0) return Failure(ffmpegError(code));
  return converter;
}

AudioConverter::~AudioConverter() { swr_free(&swr_); }

int AudioConverter::maxFramesOf(const AVFrame* frame) const {
  return std::max(swr_get_out_samples(swr_, frame ? frame->nb_samples : 0), 0);
}

int AudioConverter::convert(const AVFrame* frame, float* out, int room) {
  if (room <= 0) return 0;
  auto* target = reinterpret_cast<std::uint8_t*>(out);
  const int made = swr_convert(
      swr_, &target, room, frame ? const_cast<const std::uint8_t**>(frame->extended_data) : nullptr,
      frame ? frame->nb_samples : 0);
  // An error code is negative; as zero frames it leaves the vector overload's earlier samples
  // whole.
  return std::max(made, 0);
}

void AudioConverter::convert(const AVFrame* frame, std::vector<float>& out) {
  const int room = maxFramesOf(frame);
  const std::size_t used = out.size();
  // swr_convert writes straight into the vector, so it grows to the upper bound first and is
  // trimmed to the frames made.
  out.resize(used + static_cast<std::size_t>(room) * audio::Channels);
  const int made = convert(frame, out.data() + used, room);
  out.resize(used + static_cast<std::size_t>(made) * audio::Channels);
}

void AudioConverter::reset() {
  // Closing drops the buffered samples but keeps the options, so init starts again with the same
  // formats.
  swr_close(swr_);
  swr_init(swr_);
}

}  // namespace engine
