// End-to-end runs of the screen's orientation on a phone held upright (720 x 1280, android): the
// drawing board turns the window to landscape, the book turns with the device, and every way back
// to the main screen gives the list, the video and the lessons the device's portrait again.

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

namespace fs = std::filesystem;

struct Size {
  std::uint32_t width = 0, height = 0;
  friend bool operator==(const Size&, const Size&) = default;
};
std::ostream& operator<<(std::ostream& o, const Size& s) {
  return o << s.width << " x " << s.height;
}

// A PNG's size, from its header chunk.
Size pngSize(const fs::path& file) {
  const std::string bytes = testing_support::readFile(file);
  if (bytes.size() < 24) return {};
  auto be32 = [&](std::size_t at) {
    std::uint32_t v = 0;
    for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
    return v;
  };
  return {be32(16), be32(20)};
}

const Size Portrait{720, 1280}, Landscape{1280, 720};

const std::string Book = "click EbookBTN\nframes 2\nexpect-trace \"Ebook Started successfully\"\n";
const std::string Board = "click DrawBoardBTN\nframes 2\n";
const std::string BackButton =
    "click BackToMainBTN\nframes 2\nexpect-trace \"Back to main.............\"\n";
const std::string BackKey = "key back\nframes 2\nexpect-trace \"Back to main.............\"\n";
const std::string Lesson =
    "click LessonButton2\nwait-trace \"Lesson tap 1: the network check answered\"\nframes 2\n"
    "click showQuestionsBTN\nwait-trace \"Total Paragraph Count: 9\"\n";

struct Path {
  std::string name;
  std::string taps;
  Size window;              // where the path ends
  std::string orientation;  // the last orientation traced
};

TEST(OrientationE2E, EveryWayBackToTheMainScreenGivesItThePortraitOfAnUprightPhone) {
  const std::vector<Path> paths = {
      {"the book", Book, Portrait, "AutoRotation"},
      {"the book, its back button", Book + BackButton, Portrait, "AutoRotation"},
      {"the book, the back key", Book + BackKey, Portrait, "AutoRotation"},
      {"the book, back, the book again", Book + BackButton + Book, Portrait, "AutoRotation"},
      {"the book, back, a lesson", Book + BackButton + Lesson, Portrait, "AutoRotation"},
      {"the board", Board, Landscape, "LandscapeLeft"},
      {"the board, its home button", Board + BackButton, Portrait, "AutoRotation"},
      {"the board, the back key", Board + BackKey, Portrait, "AutoRotation"},
      {"the board, back, a lesson", Board + BackButton + Lesson, Portrait, "AutoRotation"},
      {"the board, back, the book", Board + BackButton + Book, Portrait, "AutoRotation"},
  };
  const fs::path out = testing_support::makeTempDir("orientation-e2e");
  for (const Path& path : paths) {
    SCOPED_TRACE(path.name);
    const fs::path shot = out / "end.png";
    fs::remove(shot);
    // No ad fills: the questions button opens the lesson once the rewarded ad is given up.
    const auto run = testing_support::runApp(
        "set NetChcker.ProbeAddress \"http://127.0.0.1:1/\"\nset SimulatedAdNetwork.fillRate 0\n"
        "frames 2\n" +
            path.taps + "screenshot " + shot.string() + "\n",
        {"--platform", "android", "--width", "720", "--height", "1280"});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(pngSize(shot), path.window);
    const auto last = run.trace.rfind("Screen orientation: ");
    ASSERT_NE(last, std::string::npos);
    EXPECT_EQ(run.trace.substr(last, run.trace.find('\n', last) - last),
              "Screen orientation: " + path.orientation);
  }
  fs::remove_all(out);
}

}  // namespace
