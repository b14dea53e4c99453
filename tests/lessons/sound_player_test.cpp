#include "lessons/LessonFixture.h"
#include "support/ProgramFolder.h"

namespace lesson_tests {
namespace {

using engine::traceContains;
using Sounds = LessonFixture;

const std::string Base = "AppData/xml0/units/unit1/lesson1";

TEST_F(Sounds, SequencesOfTheSteps) {
  std::vector<std::string> paragraphs;
  for (int i = 0; i < 5; ++i) paragraphs.push_back(paragraph("TF", "h", {{"a"}, {"b"}, {"c"}}));
  writeLesson(lesson(paragraphs));
  LessonHanderl& h = openScreen();
  h.CanRandom = true;
  do {
    h.UnloadLesson();
    engine::clearTraceHistory();
    h.StrartLesson("U", "L");
  } while (h.randomParagraphsIIDsList[0] != 4);
  using V = std::vector<std::string>;
  EXPECT_EQ(h.Sound_Player->PathesList, (V{Base + "/T", Base + "/S_5", Base + "/S_5_1"}));
  EXPECT_TRUE(traceContains("Total Sound Count is: 3"));
  EXPECT_TRUE(traceContains("@@@@@@@@@@@@@@@@@@@@@@@@@@ CurrentStep= 1"));
  EXPECT_TRUE(traceContains("@@@@@@@@@@@@@@@@@@@@@@@@@@ CurrentSubTextOfParagraphID= 0"));
  openGuard();
  h.SkipForwardSubParagraphs();
  const int p = h.randomParagraphsIIDsList[1] + 1;
  EXPECT_EQ(h.Sound_Player->PathesList,
            (V{Base + "/S_" + std::to_string(p), Base + "/S_" + std::to_string(p) + "_1"}));
  h.NextParagraph();
  h.NextParagraph();
  EXPECT_EQ(h.Sound_Player->PathesList, (V{Base + "/S_" + std::to_string(p) + "_3"}));
}

TEST_F(Sounds, MissingClipsCostOneFrameEachAndEndTheSequence) {
  addSound("S_1");
  LessonHanderl& h = startLesson(lesson({paragraph("TF", "h", {{"a"}, {"b"}})}));
  SoundPlayer& player = *h.Sound_Player;
  engine::AudioSource& source = *player.GeneralAudioSource;
  frames(1);  // T: missing
  EXPECT_TRUE(traceContains("Try to load: " + Base + "/T"));
  EXPECT_FALSE(source.isPlaying());
  EXPECT_EQ(player.counter, 1);
  frames(1);  // S_1 plays
  EXPECT_TRUE(traceContains("Loading Sucsess"));
  EXPECT_NEAR(player.CurrentAudioDuration, 0.39, 0.01);
  EXPECT_TRUE(traceContains(engine::cat("Call Duration: ", player.CurrentAudioDuration)));
  EXPECT_TRUE(source.isPlaying());
  // The next path is tried in the frame in which the clip has ended (the mixer runs first).
  int playing = 0;
  while (source.isPlaying() && playing < 100) {
    EXPECT_FALSE(traceContains("Try to load: " + Base + "/S_1_1"));
    frames(1);
    ++playing;
  }
  EXPECT_EQ(playing, 24);  // 0.39 seconds at 60 frames per second
  EXPECT_TRUE(traceContains("Try to load: " + Base + "/S_1_1"));
  EXPECT_FALSE(player.EndOfAllSound);
  frames(1);
  EXPECT_TRUE(player.EndOfAllSound);
}

// A step's long sound (20 s, longer than what a clip decodes before it is handed out) starts in
// the frame it is loaded in and hands on to the next path in the frame it ends, as a short one.
TEST_F(Sounds, ALongSoundStartsInItsFrameAndEndsOnTime) {
  std::filesystem::create_directories(lessonFolder());
  testing_support::runTool(
      "ffmpeg -nostdin -y -loglevel error -f lavfi -i anoisesrc=d=20:r=22050:seed=3 -c:a "
      "libvorbis " +
      (lessonFolder() / "S_1.ogg").string());
  LessonHanderl& h = startLesson(lesson({paragraph("TF", "h", {{"a"}, {"b"}})}));
  SoundPlayer& player = *h.Sound_Player;
  engine::AudioSource& source = *player.GeneralAudioSource;
  frames(2);  // T: missing; S_1 plays
  EXPECT_TRUE(source.isPlaying());
  EXPECT_NEAR(player.CurrentAudioDuration, 20.0, 0.001);
  EXPECT_TRUE(traceContains(engine::cat("Call Duration: ", player.CurrentAudioDuration)));
  int playing = 0;
  while (source.isPlaying() && playing < 2000) {
    frames(1);
    ++playing;
  }
  EXPECT_NEAR(playing, 1200, 1);  // 20 s at 60 frames a second, as decoded
  EXPECT_TRUE(traceContains("Try to load: " + Base + "/S_1_1"));
}

TEST_F(Sounds, ALessonWithoutSoundsEndsOneFrameAfterTheLastSkip) {
  LessonHanderl& h = startLesson(lesson({paragraph("NRL", "h", {{"a"}, {"b"}})}));
  frames(3);
  EXPECT_EQ(h.Sound_Player->counter, 3);
  EXPECT_FALSE(h.Sound_Player->EndOfAllSound);
  frames(1);
  EXPECT_TRUE(h.Sound_Player->EndOfAllSound);
  EXPECT_FALSE(traceContains("Loading Sucsess"));
}

TEST_F(Sounds, AMoveCutsTheClipAndTheNextSequenceStartsNextFrame) {
  addSound("S_1");
  addSound("S_1_2");
  LessonHanderl& h = startLesson(lesson({paragraph("TF", "h", {{"a"}, {"b"}})}));
  frames(100);  // T missing, S_1 plays 0.39 s, S_1_1 missing
  frames(2);
  EXPECT_TRUE(h.Sound_Player->EndOfAllSound);
  h.UnloadLesson();
  writeLesson(lesson({paragraph("TF", "h", {{"a"}, {"b"}})}));
  h.StrartLesson("U", "L");
  frames(100);
  h.Sound_Player->PlaySounds({Base + "/S_1"});
  frames(1);
  ASSERT_TRUE(h.Sound_Player->GeneralAudioSource->isPlaying());
  openGuard();
  engine::clearTraceHistory();
  h.NextParagraph();
  EXPECT_FALSE(h.Sound_Player->GeneralAudioSource->isPlaying());
  EXPECT_FALSE(traceContains("Try to load: " + Base + "/S_1_2"));
  frames(1);
  EXPECT_TRUE(traceContains("Try to load: " + Base + "/S_1_2"));
  EXPECT_TRUE(h.Sound_Player->GeneralAudioSource->isPlaying());
  // Unloading stops the clip and ends the sequence.
  h.UnloadLesson();
  EXPECT_FALSE(h.Sound_Player->GeneralAudioSource->isPlaying());
  EXPECT_TRUE(h.Sound_Player->FinishAllSounds);
  frames(1);
  EXPECT_TRUE(h.Sound_Player->EndOfAllSound);
}

TEST_F(Sounds, NoSequenceBeforeTheFirstPlay) {
  LessonHanderl& h = openScreen();
  frames(3);
  EXPECT_FALSE(h.Sound_Player->EndOfAllSound);
  h.Sound_Player->StopAllSounds();
  EXPECT_EQ(h.Sound_Player->counter, 0);
}

}  // namespace
}  // namespace lesson_tests
