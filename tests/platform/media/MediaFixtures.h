#pragma once
// Media made for the tests with the ffmpeg and sox command-line tools, once per test program,
// into a temporary folder that serves as the packaged resources:
//   sounds/tone_wav.wav   1.5 s, 44.1 kHz mono (sox)
//   sounds/tone_ogg.ogg   2 s, 22.05 kHz stereo Vorbis
//   sounds/tone_mp3.mp3   1 s, 44.1 kHz mono MP3
//   sounds/short.wav      0.25 s, 48 kHz stereo (sox)
//   sounds/long.ogg       60 s of noise, 22.05 kHz mono Vorbis: longer than the part of a sound
//                         decoded before its clip is handed out
//   broken/cut_long.wav   the same as 16-bit PCM, cut after 40 % of its bytes
//   videos/clip.mp4       3 s of 320x240 at 30 fps (90 frames) with a sound track
//   videos/late_tone.mp4  the same, its sound track silent for 1.5 s, then a tone
//   videos/no_rgba.mkv    10 raw frames in a pixel format (uyyvyy411) that has no converter to
//                         RGBA
//   pictures/pic.png, pictures/pic.jpg   64x48
//   broken/*              bytes that are no media at all, under media names

#include <filesystem>

#include "platform/media/AudioClip.h"

namespace media_test {

const std::filesystem::path& mediaFolder();
// Makes mediaFolder() the packaged resources.
void useMediaAsResources();

// Every sample of a clip, once its decoding has ended.
engine::Samples samplesOf(const engine::AudioClip& clip);

}  // namespace media_test
