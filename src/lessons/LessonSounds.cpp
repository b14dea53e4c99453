// Hands each step's sound sequence to the SoundPlayer.

#include "lessons/LessonHanderl.h"
#include "lessons/SoundPlayer.h"
#include "lessons/StepView.h"
#include "platform/engine/Trace.h"

using engine::cat;

void LessonHanderl::StopingSoundPlayer() {
  if (Sound_Player) Sound_Player->StopAllSounds();
}

void LessonHanderl::SendSoundsToPlay() {
  engine::trace(cat("@@@@@@@@@@@@@@@@@@@@@@@@@@ CurrentStep= ", CurrentStep));
  engine::trace(
      cat("@@@@@@@@@@@@@@@@@@@@@@@@@@ CurrentSubTextOfParagraphID= ", CurrentSubTextOfParagraphID));
  if (!currentStep()) return;
  const std::string base = contentFolder(SoundFolderName);
  const int p = fileIndex() + 1;
  std::vector<std::string> sequence;
  if (CurrentStep == 1) sequence.push_back(base + "/T");
  if (CurrentSubTextOfParagraphID == 0) sequence.push_back(cat(base, "/S_", p));
  sequence.push_back(cat(base, "/S_", p, "_", CurrentSubTextOfParagraphID + 1));
  if (Sound_Player) Sound_Player->PlaySounds(std::move(sequence));
  if (lessons::stepView(currentKind()).autoPlays()) WaiteforSoundEnd = true;
}
