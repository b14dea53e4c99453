#pragma once
// A component that plays one audio clip through the mixer: play, pause, stop, a playing position
// that can be read and set, looping and volume.
//
// play() starts from the current position (0 after stop(), after the clip's natural end and after
// a new clip is set), resumes after pause(), and does nothing while already playing. With
// playOnAwake (on by default, so that a source the scene gives a clip sounds without code) the
// source plays its clip by itself when its scene starts.

#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/media/AudioClip.h"

namespace engine {

struct Voice;

class AudioSource : public CloneableComponent<AudioSource> {
 public:
  AudioSource();
  AudioSource(const AudioSource& other);
  ~AudioSource() override;

  void start() override;

  const AudioClipRef& clip() const { return clip_; }
  // Stops the source and rewinds it.
  void setClip(AudioClipRef clip);

  void play();
  void pause();
  void stop();
  bool isPlaying() const;

  // Playing position in seconds.
  double time() const;
  // Clamped to the clip's length; a clip that is not loaded stays at 0.
  void setTime(double seconds);

  bool loop() const { return loop_; }
  void setLoop(bool loop);
  float volume() const { return volume_; }
  void setVolume(float volume);

  bool playOnAwake = true;

  static void bind(ClassBinder<AudioSource>& b);

 private:
  AudioClipRef clip_;
  std::shared_ptr<Voice> voice_;
  bool loop_ = false;
  float volume_ = 1.0f;
};

}  // namespace engine
