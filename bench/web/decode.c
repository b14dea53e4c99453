// The lesson clip decoded by the prefix's ffmpeg in WebAssembly, as the app's player does it:
// H.264 frames turned to RGBA by swscale, as fast as they come. Prints the frames, the wall time
// and the clip's length, for bench/web/media.mjs.
//
//   decode.js FILE [THREADS]
#include <emscripten.h>
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
#include <stdio.h>
#include <stdlib.h>

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  AVFormatContext* format = NULL;
  if (avformat_open_input(&format, argv[1], NULL, NULL) < 0) return 1;
  avformat_find_stream_info(format, NULL);
  const AVCodec* codec = NULL;
  int stream = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
  if (stream < 0) return 1;
  AVCodecContext* decoder = avcodec_alloc_context3(codec);
  avcodec_parameters_to_context(decoder, format->streams[stream]->codecpar);
  decoder->thread_count = argc > 2 ? atoi(argv[2]) : 1;
  if (avcodec_open2(decoder, codec, NULL) < 0) return 1;
  AVPacket* packet = av_packet_alloc();
  AVFrame* frame = av_frame_alloc();
  struct SwsContext* scaler = NULL;
  uint8_t* rgba = NULL;
  int frames = 0;
  double started = emscripten_get_now();
  for (int end = 0; !end;) {
    end = av_read_frame(format, packet) < 0;
    if (!end && packet->stream_index != stream) {
      av_packet_unref(packet);
      continue;
    }
    avcodec_send_packet(decoder, end ? NULL : packet);
    av_packet_unref(packet);
    while (avcodec_receive_frame(decoder, frame) >= 0) {
      scaler =
          sws_getCachedContext(scaler, frame->width, frame->height, frame->format, frame->width,
                               frame->height, AV_PIX_FMT_RGBA, SWS_BILINEAR, NULL, NULL, NULL);
      if (!rgba) rgba = av_malloc(frame->width * frame->height * 4);
      uint8_t* planes[1] = {rgba};
      int pitches[1] = {frame->width * 4};
      sws_scale(scaler, (const uint8_t* const*)frame->data, frame->linesize, 0, frame->height,
                planes, pitches);
      ++frames;
    }
  }
  double ms = emscripten_get_now() - started;
  printf("decoded %d frames %dx%d in %.0f ms, clip %.2f s, threads %d\n", frames, decoder->width,
         decoder->height, ms, format->duration / (double)AV_TIME_BASE, decoder->thread_count);
  return 0;
}
