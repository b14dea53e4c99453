// Hands each step's sound sequence to the SoundPlayer.

#include "catalog/ContentPaths.h"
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
  // The opening sound names the lesson, which a review round is not.
  if (CurrentStep == 1 && !IsReview()) sequence.push_back(catalog::openingSound(base));
  // Tests the position in the round, not subTextIndex(): a review paragraph holds a single step,
  // so its paragraph sound comes before every question. Question u1l2p7s3 gives paragraph sound 7,
  // then subtext sound 3.
  if (CurrentSubTextOfParagraphID == 0) sequence.push_back(catalog::paragraphSound(base, p));
  sequence.push_back(catalog::subtextSound(base, p, subTextIndex() + 1));
  if (Sound_Player) Sound_Player->PlaySounds(std::move(sequence));
  // Set for kinds that move on by themselves, such as a plain step, whose auto-play has to wait
  // until these sounds end.
  if (lessons::stepView(currentKind()).autoPlays()) WaiteforSoundEnd = true;
}
