// The video view's controls in the app binary, headless, over the packaged clips: when they hide
// and when they stay, as a child meets them by tapping.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>

#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using testing_support::findNamed;
using testing_support::readFile;

namespace fs = std::filesystem;
using nlohmann::json;

class VideoControlsE2E : public ::testing::Test {
 protected:
  void SetUp() override { out_ = testing_support::makeTempDir("huroof-video-controls-"); }
  void TearDown() override { fs::remove_all(out_); }

  // Runs the script with @OUT@ and @DEAD@ (a probe address that reaches nothing) filled in.
  testing_support::AppRun run(std::string script) {
    const std::map<std::string, std::string> vars = {
        {"@OUT@", out_.string()},
        {"@DEAD@",
         json("http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::closedPort()))
             .dump()}};
    for (const auto& [key, value] : vars)
      for (auto at = script.find(key); at != std::string::npos; at = script.find(key, at))
        script.replace(at, key.size(), value);
    auto result = testing_support::runApp(script);
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }

  // An object of a dump: whether it is shown, its colour and its rectangle.
  json object(const std::string& dumpName, const std::string& name) {
    const json tree = json::parse(readFile(out_ / (dumpName + ".json")));
    const json* found = findNamed(tree, name);
    return found ? *found : json::object();
  }
  bool controlsShown(const std::string& dumpName) {
    return object(dumpName, "ControlsBar").value("shown", false);
  }

  fs::path out_;
};

// The controls hid while the first lesson's video played; back on the list, the next lesson's
// video showed none, its questions button out of sight until the picture was touched.
TEST_F(VideoControlsE2E, TheNextLessonsVideoShowsItsControlsForTheWholeDelay) {
  run(R"(set NetChcker.ProbeAddress @DEAD@
frames 2
click LessonButton1
wait-trace "Lesson tap 1: the network check answered"
seconds 7
dump @OUT@/first.json
click BackBTN
seconds 2
click LessonButton2
wait-trace "Lesson tap 2: the network check answered"
dump @OUT@/next.json
seconds 4.5
dump @OUT@/later.json
seconds 1
dump @OUT@/hidden.json
)");
  EXPECT_FALSE(controlsShown("first"));
  EXPECT_TRUE(controlsShown("next"));
  EXPECT_TRUE(object("next", "showQuestionsBTN").value("shown", false));
  EXPECT_TRUE(controlsShown("later"));
  EXPECT_FALSE(controlsShown("hidden"));
}

// A video that ended, or that the child paused, left a still picture with only the back button:
// now its controls stay, the questions button pulsing in place, until it plays again.
TEST_F(VideoControlsE2E, AStillVideoKeepsItsControlsUntilItPlaysAgain) {
  struct Case {
    const char* name;
    const char* still;  // how the video comes to rest, and for how long after
    bool ended;
  };
  const Case cases[] = {
      {"ended", "seconds 90", true},  // the 53-second clip, and more than half a minute after
      {"paused", "click PlayPauseBTN\nseconds 40", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = run(std::string(R"(set NetChcker.ProbeAddress @DEAD@
frames 2
click LessonButton1
wait-trace "Lesson tap 1: the network check answered"
frames 2
dump @OUT@/playing.json
)") + c.still + R"(
call UpdateYoutubeURL.PartEnded
get Pulse.running
dump @OUT@/still0.json
seconds 0.5
dump @OUT@/still1.json
seconds 0.5
dump @OUT@/still2.json
click PlayPauseBTN
seconds 4
get Pulse.running
dump @OUT@/again.json
seconds 2
dump @OUT@/hidden.json
)");
    EXPECT_NE(
        r.out.find(std::string("UpdateYoutubeURL.PartEnded = ") + (c.ended ? "true" : "false")),
        std::string::npos)
        << r.out;
    const std::string running = "Pulse.running = true\n";
    const std::string stopped = "Pulse.running = false\n";
    ASSERT_NE(r.out.find(running), std::string::npos) << r.out;
    EXPECT_GT(r.out.find(stopped), r.out.find(running)) << r.out;

    const json rest = object("playing", "showQuestionsBTN");
    std::set<std::string> colours;
    for (const char* still : {"still0", "still1", "still2"}) {
      SCOPED_TRACE(still);
      EXPECT_TRUE(controlsShown(still));
      const json button = object(still, "showQuestionsBTN");
      EXPECT_TRUE(button.value("shown", false));
      EXPECT_EQ(button["rect"], rest["rect"]);  // the pulse leaves it where the finger is
      colours.insert(button["color"].dump());
    }
    EXPECT_GT(colours.size(), 1u);  // it pulses

    // Playing again: the controls stay for the delay, the button in its own colour, then hide.
    EXPECT_TRUE(controlsShown("again"));
    EXPECT_EQ(object("again", "showQuestionsBTN")["color"], rest["color"]);
    EXPECT_FALSE(controlsShown("hidden"));
  }
}

// The lesson screen pauses the video under it: the questions button there rests, hidden from the
// child and from the lesson's frames.
TEST_F(VideoControlsE2E, TheQuestionsButtonRestsUnderTheLessonScreen) {
  auto r = run(R"(set NetChcker.ProbeAddress @DEAD@
frames 2
click LessonButton1
wait-trace "Lesson tap 1: the network check answered"
frames 2
click showQuestionsBTN
frames 30
get Pulse.running
)");
  EXPECT_NE(r.out.find("Pulse.running = false\n"), std::string::npos) << r.out;
}

}  // namespace
