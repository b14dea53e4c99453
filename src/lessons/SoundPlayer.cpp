/*
 * Plays a list of clips one after another by polling the audio source. PlaySounds stores the list
 * and opens the way, and each update starts at most one clip, once the source is silent. counter
 * is the next path to try, and EndOfAllSound tells the rest of the program that the list is
 * through.
 */
#include "lessons/SoundPlayer.h"

#include "lessons/ScreenTrace.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Text.h"

using engine::cat;

void SoundPlayer::start() {
  CanStartPlaySound = false;
  counter = 0;
}

// A clip already playing is not cut off: the new list waits for it to end, so a caller that wants
// an immediate start calls StopAllSounds first.
void SoundPlayer::PlaySounds(std::vector<std::string> Pathes_List) {
  PathesList = std::move(Pathes_List);
  hasSequence_ = true;
  EndOfAllSound = false;
  Trace(cat("Total Sound Count is: ", PathesList.size()));
  CanStartPlaySound = true;
  FinishAllSounds = false;
  counter = 0;
}

void SoundPlayer::StopAllSounds() {
  if (GeneralAudioSource->isPlaying()) GeneralAudioSource->stop();
  EndAllSoundsCase();
}

// Rewinds to the first path of the list kept from the last PlaySounds.
void SoundPlayer::StartAllSoundsCase() {
  CanStartPlaySound = true;
  FinishAllSounds = false;
  counter = 0;
}

void SoundPlayer::EndAllSoundsCase() {
  CanStartPlaySound = false;
  FinishAllSounds = true;
  // With counter at the end, the next update that finds the source silent sets EndOfAllSound, so a
  // stopped list also counts as ended.
  if (hasSequence_) counter = static_cast<int>(PathesList.size());
}

void SoundPlayer::update() {
  if (!hasSequence_) return;
  const int count = static_cast<int>(PathesList.size());
  if (CanStartPlaySound && counter < count && !GeneralAudioSource->isPlaying() &&
      !FinishAllSounds) {
    Trace(cat("Try to load: ", PathesList[counter]));
    Aclip = engine::loadAudioClip(PathesList[counter]);
    if (!Aclip) {
      // A clip that does not load is passed over, and the next path is tried in the following
      // update; without this step the same path would be tried forever.
      ++counter;
      return;
    }
    Trace("Loading Sucsess");
    GeneralAudioSource->setClip(Aclip);
    GeneralAudioSource->play();
    CurrentAudioDuration = static_cast<float>(Aclip->length());
    Trace(cat("Call Duration: ", CurrentAudioDuration));
    ++counter;
  }
  // counter reaches count as soon as the last clip starts, so the source must be silent as well
  // before the list has ended.
  if (!GeneralAudioSource->isPlaying() && counter >= count) EndOfAllSound = true;
}

void SoundPlayer::Trace(std::string txt) { lessons::screenTrace(TraceTXT, txt); }

void SoundPlayer::bind(engine::ClassBinder<SoundPlayer>& b) {
  b.method("PlaySounds", &SoundPlayer::PlaySounds)
      .method("StopAllSounds", &SoundPlayer::StopAllSounds)
      .method("StartAllSoundsCase", &SoundPlayer::StartAllSoundsCase)
      .method("EndAllSoundsCase", &SoundPlayer::EndAllSoundsCase)
      .method("Trace", &SoundPlayer::Trace)
      .field("TraceTXT", &SoundPlayer::TraceTXT, engine::Wiring::Optional)
      .field("GeneralAudioSource", &SoundPlayer::GeneralAudioSource)
      .field("PathesList", &SoundPlayer::PathesList)
      .field("counter", &SoundPlayer::counter)
      .field("CanStartPlaySound", &SoundPlayer::CanStartPlaySound)
      .field("FinishAllSounds", &SoundPlayer::FinishAllSounds)
      .field("CurrentAudioDuration", &SoundPlayer::CurrentAudioDuration)
      .field("EndOfAllSound", &SoundPlayer::EndOfAllSound);
}
