// End-to-end run of the ebook: the app binary, headless, from the main screen's list view into the
// packaged book of the letters and back, by the back button and the back key.

#include <gtest/gtest.h>

#include <filesystem>

#include "support/ProgramFolder.h"
#include "support/RunApp.h"

namespace {

TEST(EbookE2E, TheListViewOpensTheBookOfTheLettersAndBothWaysBackLeadToIt) {
  const auto run = testing_support::runApp(R"(
set NetChcker.ProbeAddress "http://127.0.0.1:1/"
frames 2
click EbookBTN
frames 1
expect-trace "Ebook Started successfully"
frames 1
get Ebook.totalPagesCounter
click NextPageBTN
frames 1
get AudioPlayer.PlayListPathes
call AudioSource.isPlaying
click NextPageBTN
click NextPageBTN
click NextPageBTN
click NextPageBTN
click NextPageBTN
expect-trace "Loading the interstitial ad."
get Ebook.currentPageID
click GotoInputField
type 28
seconds 2.1
get Ebook.currentPageID
click BackToMainBTN
frames 2
expect-trace "Back to main............."
click EbookBTN
frames 2
key back
frames 2
get MainHandeler.CurrntLessonHaseQuestions
)",
                                           // a phone: the book switches ads on where they can show
                                           {"--platform", "android"});
  ASSERT_EQ(run.status, 0) << run.err << run.trace;
  EXPECT_NE(run.out.find("Ebook.totalPagesCounter = 28"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("AudioPlayer.PlayListPathes = [\"ebook0/sounds/s_2\"]"), std::string::npos)
      << run.out;
  EXPECT_NE(run.out.find("AudioSource.isPlaying = true"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Ebook.currentPageID = 7"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("Ebook.currentPageID = 28"), std::string::npos) << run.out;
  EXPECT_TRUE(run.traced("Value Changed"));
  // Back on the main screen both times: its controller answers.
  EXPECT_NE(run.out.find("MainHandeler.CurrntLessonHaseQuestions = false"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.trace.find("is not assigned"), std::string::npos) << run.trace;
}

// A page sound of ten minutes: it plays from the frame the page opens, engine time plays it on
// exactly, and the app quits cleanly while the rest of it may still be decoding.
TEST(EbookE2E, ALongPageSoundPlaysAndTheAppQuitsWhileItDecodes) {
  namespace fs = std::filesystem;
  const fs::path root = testing_support::makeTempDir("huroof-long-page-sound-");
  fs::create_directories(root / "ebook0/sounds");
  for (const char* kept : {"ebook0/pages", "ebook0/Book.png"})
    fs::create_symlink(fs::path(HUROOF_SOURCE_DIR) / "assets" / kept, root / kept);
  testing_support::runTool(
      "ffmpeg -nostdin -y -loglevel error -f lavfi -i sine=f=440:r=22050:d=600 -c:a libvorbis " +
      (root / "ebook0/sounds/s_2.ogg").string());
  const auto run = testing_support::runApp(R"(
set NetChcker.ProbeAddress "http://127.0.0.1:1/"
frames 2
click EbookBTN
frames 2
click NextPageBTN
call AudioSource.isPlaying
seconds 2
call AudioSource.time
get AudioPlayer.PlayListPathes
)",
                                           {"--resources", root.string()});
  ASSERT_EQ(run.status, 0) << run.err << run.trace;
  EXPECT_NE(run.out.find("AudioSource.isPlaying = true"), std::string::npos) << run.out;
  // Two seconds and the frame of the click: 121 frames of 800 samples, none waited out or lost.
  EXPECT_NE(run.out.find("AudioSource.time = 2.0166875\n"), std::string::npos) << run.out;
  EXPECT_NE(run.out.find("AudioPlayer.PlayListPathes = [\"ebook0/sounds/s_2\"]"), std::string::npos)
      << run.out;
  EXPECT_EQ(run.trace.find("error: "), std::string::npos) << run.trace;
  fs::remove_all(root);
}

}  // namespace
