#pragma once
// The mixer: every voice that plays, summed into one output. On the desktop an SDL audio device
// pulls the mix in real time; without a device (headless, or when no device opens) the mixer's
// per-frame step advances every voice by the frame's engine time, so positions and the ends of
// clips are the same in every run: that step waits, when it must, for a clip still decoding to
// hold the frames it plays. The device never waits: a clip not decoded that far (which a decoder
// hundreds of times faster than the sound hardly lets happen) keeps its place and plays on once
// its frames are there.
//
// Voices are shared between the main thread and the device's thread: touch their fields only
// while holding Mixer::lock().

#include <cstdint>
#include <memory>
#include <mutex>

#include "platform/media/AudioClip.h"
#include "platform/media/SampleQueue.h"

namespace engine {

struct Voice {
  // A clip's samples, played from `position` (in frames).
  std::shared_ptr<const ClipSamples> samples;
  std::int64_t position = 0;
  bool loop = false;
  // A streamed voice (a video's sound track) plays samples a decoder queues instead.
  bool streamed = false;
  SampleQueue queued;

  bool playing = false;
  float volume = 1.0f;
};

class Mixer {
 public:
  // Opens the mixer and registers the media steps of the frame loop: its own per-frame step, then
  // the video players' presentation. With `withDevice`, it plays through the desktop's audio
  // device and falls back to engine time when none opens.
  static void open(bool withDevice);
  static void close();
  static bool isOpen();
  // Sound goes to a device, which then sets the pace; false when voices follow engine time.
  static bool hasDevice();

  // The per-frame step: advances the voices by engine time when there is no device. Runs at most
  // once per engine frame.
  static void update();
  // Whether a voice plays (a sound, a video's sound track): the frame loop stays awake for it,
  // since the end of a sound is seen by a frame.
  static bool anyPlaying();

  // A new voice, set up before the device's thread can see it.
  static std::shared_ptr<Voice> addVoice();
  static std::shared_ptr<Voice> addStreamedVoice();
  static std::unique_lock<std::mutex> lock();

  // Sums `frames` frames of every playing voice into `out` (interleaved, `out` may be null to
  // only advance) and moves the voices on. Call with the lock held.
  static void mix(float* out, std::int64_t frames);

  // Scales every voice, from 0 (silent) to 1 (as each voice asks); clamped to that range.
  static void setMasterVolume(float volume);
  static float masterVolume();
};

}  // namespace engine
