#pragma once
// Plays a step's sound sequence: one clip after the other on its audio source, skipping paths
// that name no clip (each costs one frame), and raises EndOfAllSound once every path was tried and
// nothing plays.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/media/AudioClip.h"

namespace engine {
class AudioSource;
class Text;
}  // namespace engine

class SoundPlayer : public engine::CloneableComponent<SoundPlayer> {
 public:
  engine::Handle<engine::Text> TraceTXT;
  engine::Handle<engine::AudioSource> GeneralAudioSource;
  std::vector<std::string> PathesList;
  int counter = 0;
  bool CanStartPlaySound = false;
  bool FinishAllSounds = false;
  engine::AudioClipRef Aclip;
  float CurrentAudioDuration = 0;
  bool EndOfAllSound = false;

  void start() override;
  void update() override;

  void PlaySounds(std::vector<std::string> Pathes_List);
  void StopAllSounds();
  void StartAllSoundsCase();
  void EndAllSoundsCase();
  void Trace(std::string txt);

  static void bind(engine::ClassBinder<SoundPlayer>& b);

 private:
  bool hasSequence_ = false;  // no sequence before the first PlaySounds
};
