/*
 * Keeps the clip, loop and volume settings in the component and copies them into a voice that the
 * mixer plays. The mixer moves the voice's position on and ends it, so the playing state and the
 * time are read back from the voice. Both sides touch the voice under Mixer::lock().
 */
#include "platform/media/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/media/AudioFormat.h"
#include "platform/media/Mixer.h"

namespace engine {

AudioSource::AudioSource() : voice_(Mixer::addVoice()) {}

// The copy gets a voice of its own, stopped at 0, so the two do not share a position; play() hands
// it the copied loop and volume.
AudioSource::AudioSource(const AudioSource& other)
    : CloneableComponent(other),
      playOnAwake(other.playOnAwake),
      clip_(other.clip_),
      voice_(Mixer::addVoice()),
      loop_(other.loop_),
      volume_(other.volume_) {}

AudioSource::~AudioSource() {
  auto guard = Mixer::lock();
  voice_->playing = false;
}

void AudioSource::start() {
  if (playOnAwake && clip_) play();
}

void AudioSource::setClip(AudioClipRef clip) {
  clip_ = std::move(clip);
  auto guard = Mixer::lock();
  voice_->playing = false;
  voice_->position = 0;
  // The voice holds its own reference to the old samples; with it gone, play() has to fetch the
  // new clip's.
  voice_->samples = nullptr;
}

void AudioSource::play() {
  if (!clip_ || !clip_->readyToPlay()) return;
  auto guard = Mixer::lock();
  if (voice_->playing) return;
  voice_->samples = clip_->samples();
  voice_->loop = loop_;
  voice_->volume = volume_;
  voice_->playing = true;
}

void AudioSource::pause() {
  auto guard = Mixer::lock();
  voice_->playing = false;
}

void AudioSource::stop() {
  auto guard = Mixer::lock();
  voice_->playing = false;
  voice_->position = 0;
}

bool AudioSource::isPlaying() const {
  auto guard = Mixer::lock();
  return voice_->playing;
}

double AudioSource::time() const {
  auto guard = Mixer::lock();
  return audio::secondsOf(voice_->position);
}

void AudioSource::setTime(double seconds) {
  const std::int64_t last = clip_ && clip_->readyToPlay() ? clip_->frameCount() : 0;
  // In a clip of 48000 frames, 1.5 s gives frame 72000, clamped to 48000. Mixing from there finds
  // the end at once and stops the source or, when looping, starts it over.
  const auto frame = std::clamp<std::int64_t>(std::llround(seconds * audio::SampleRate), 0, last);
  auto guard = Mixer::lock();
  voice_->position = frame;
}

void AudioSource::setLoop(bool loop) {
  loop_ = loop;
  auto guard = Mixer::lock();
  voice_->loop = loop;
}

void AudioSource::setVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  auto guard = Mixer::lock();
  voice_->volume = volume_;
}

void AudioSource::bind(ClassBinder<AudioSource>& b) {
  b.method("Play", &AudioSource::play);
  b.method("Pause", &AudioSource::pause);
  b.method("Stop", &AudioSource::stop);
  b.method("isPlaying", &AudioSource::isPlaying);
  b.method("time", &AudioSource::time);
  b.method("setTime", &AudioSource::setTime);
  b.field("playOnAwake", &AudioSource::playOnAwake);
}

}  // namespace engine
