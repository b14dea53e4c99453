// End-to-end run of the ebook: the app binary, headless, from the main screen's list view into the
// packaged book of the letters and back, by the back button and the back key.

#include <gtest/gtest.h>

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
)");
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

}  // namespace
