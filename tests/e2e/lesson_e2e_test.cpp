// End-to-end run of a lesson's questions, opened from the main screen of the app binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "lessons/LessonText.h"
#include "lessons/TraceStrokes.h"
#include "platform/text/Split.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using testing_support::findNamed;
using testing_support::readFile;

namespace fs = std::filesystem;
using nlohmann::json;

class LessonE2E : public ::testing::Test {
 protected:
  void SetUp() override { out_ = testing_support::makeTempDir("huroof-lesson-e2e-"); }
  void TearDown() override {
    // HUROOF_KEEP_SCREENSHOTS=DIR keeps the screenshots for a look.
    if (const char* keep = std::getenv("HUROOF_KEEP_SCREENSHOTS"))
      for (const auto& f : fs::directory_iterator(out_))
        if (f.path().extension() == ".png")
          fs::copy_file(f.path(), fs::path(keep) / f.path().filename(),
                        fs::copy_options::overwrite_existing);
    fs::remove_all(out_);
  }

  testing_support::AppRun run(const std::string& script,
                              const std::map<std::string, std::string>& vars,
                              const testing_support::RunOptions& options = {}) {
    return runText(readFile(fs::path(HUROOF_SOURCE_DIR) / "tests/e2e" / script), vars, options);
  }
  testing_support::AppRun runText(std::string text, const std::map<std::string, std::string>& vars,
                                  const testing_support::RunOptions& options = {}) {
    std::map<std::string, std::string> all = vars;
    all["@OUT@"] = out_.string();
    all["@DEAD@"] =
        json("http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::closedPort()))
            .dump();
    for (const auto& [key, value] : all)
      for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    auto result = testing_support::runApp(text, {}, options);
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }

  json dump(const std::string& file) { return json::parse(readFile(out_ / file)); }
  // An object absent from the tree counts as not shown, so expecting false does not prove that the
  // object exists.
  bool shown(const json& tree, const std::string& name) {
    const json* o = findNamed(tree, name);
    return o && (*o)["shown"].get<bool>();
  }

  fs::path out_;
};

// The choice number (1-based) at which the answer part `part` is shown.
int placeOf(const std::string& order, const std::string& part) {
  // The order is a joined list: in "2_SBR_0_SBR_1" the part "0" stands second, so the result is 2.
  // A part that is not there gives -1.
  const auto places = text::splitAt(order, "_SBR_");
  for (std::size_t k = 0; k < places.size(); ++k)
    if (places[k] == part) return static_cast<int>(k) + 1;
  return -1;
}

// The app runs twice. The first run prints the shuffled orders of choices and tiles, and the
// second clicks by the places worked out from them, so both runs must shuffle alike.
TEST_F(LessonE2E, OpenAnswerEveryKindAndClose) {
  auto orders = run("lesson_orders.script", {});
  const std::string prefix = "LessonHanderl.RandomIdsForMCQChoswes_2D_List = ";
  const auto at = orders.out.find(prefix);
  ASSERT_NE(at, std::string::npos) << orders.out;
  auto lineAfter = [&](std::size_t from) {
    return orders.out.substr(from, orders.out.find('\n', from) - from);
  };
  const json lists = json::parse(lineAfter(at + prefix.size()));
  // The outer index picks the paragraph and the inner one its question, both from 0. Part "0" is
  // the right answer in both orders, as the placeholders below show.
  const std::string textOrder = lists[4][0], pictureOrder = lists[5][0];
  const std::string tilesPrefix = "LessonHanderl.LetterTilesForComplete_2D_List = ";
  const auto tilesAt = orders.out.find(tilesPrefix);
  ASSERT_NE(tilesAt, std::string::npos) << orders.out;
  const std::string tiles =
      json::parse(lineAfter(tilesAt + tilesPrefix.size()))[6][0].get<std::string>();
  // The wrong tile is the first one, unless that is the right one. A letter missing from the tiles
  // gives -1, which the next line stops before the walk is run.
  const int rightTile = placeOf(tiles, "ب"), wrongTile = rightTile == 1 ? 2 : 1;
  ASSERT_GT(rightTile, 0) << tiles;

  auto walk =
      run("lesson_walk.script", {{"@RIGHT_TEXT@", std::to_string(placeOf(textOrder, "0"))},
                                 {"@WRONG_TEXT@", std::to_string(placeOf(textOrder, "1"))},
                                 {"@RIGHT_PICTURE@", std::to_string(placeOf(pictureOrder, "0"))},
                                 {"@WRONG_PICTURE@", std::to_string(placeOf(pictureOrder, "2"))},
                                 {"@RIGHT_TILE@", std::to_string(rightTile)},
                                 {"@WRONG_TILE@", std::to_string(wrongTile)}});
  EXPECT_NE(walk.out.find("LessonHanderl.CurrentStep = 7"), std::string::npos) << walk.out;

  const json plain = dump("plain.json");
  EXPECT_TRUE(shown(plain, "AllLessonsPannel"));
  // "١ من ١٩", laid out right to left.
  EXPECT_EQ((*findNamed(plain, "CurentStepText"))["text"], "١٩ ﻦﻣ ١");
  EXPECT_FALSE(shown(plain, "TF_Panel"));
  // Auto-play went through the plain steps 1 to 6, each after its sounds.
  for (const char* line : {"Try to load: AppData/xml0/units/unit1/lesson2/T", "Loading Sucsess",
                           "Current paragraph ID: 2", "Curretn Paragraph Type is: TF"})
    EXPECT_TRUE(walk.traced(line)) << line;

  // Each dump is taken after one answer, and the flag tells which of the two marks it must show.
  struct Answer {
    const char* dump;
    bool right;
  } answers[] = {{"tf-right.json", true},       {"tf-wrong.json", false},
                 {"mcq-right.json", true},      {"mcq-wrong.json", false},
                 {"pictures-right.json", true}, {"pictures-wrong.json", false},
                 {"com-right.json", true},      {"com-wrong.json", false},
                 {"com-tiles.json", true},      {"com-tiles-keyboard.json", true}};
  for (const Answer& a : answers) {
    const json tree = dump(a.dump);
    // Both marks are checked, so a mark left over from an earlier answer fails as surely as one
    // that is absent.
    EXPECT_EQ(shown(tree, "right_AnswersCaseImageObject"), a.right) << a.dump;
    EXPECT_EQ(shown(tree, "wrog_AnswersCaseImageObject"), !a.right) << a.dump;
  }
  // Each kind of question has its own panel; these checks show that the marks above came from the
  // intended kind.
  EXPECT_TRUE(shown(dump("mcq-right.json"), "MCQ_Panel"));
  EXPECT_TRUE(shown(dump("pictures-right.json"), "MCQImgePanel"));
  EXPECT_TRUE(shown(dump("com-right.json"), "CompleteAnsPanel"));
  EXPECT_TRUE(
      walk.traced("You Click on Check My Answer And your answer is: ب And right answer is: ب"));
  EXPECT_TRUE(walk.traced("Is Mulit Ans!"));
  // The wrong typing "بت" deleted, a wrong tile typed and deleted, the right tile typed: the
  // field held "ب" alone, or com-tiles.json would show the wrong mark.
  EXPECT_TRUE(walk.traced("You Click on letter tile No.: " + std::to_string(rightTile) + " ب"));
  // The lesson names the ba among its choices: the tile says its name.
  EXPECT_TRUE(walk.traced("Say letter tile " + std::to_string(rightTile) +
                          ": AppData/xml0/units/unit1/lesson2/S_5_2_1"));

  const json closed = dump("closed.json");
  EXPECT_FALSE(shown(closed, "AllLessonsPannel"));
  EXPECT_TRUE(shown(closed, "YoutubePlayerContainer"));
}

// The script lines that trace `strokes` with the pointer over the board of `rect` (window
// pixels: x, y, width, height), each stroke pressed at its first checkpoint and drawn through the
// others, a dot pressed and moved by a pixel.
std::string traceLines(const std::string& strokes, const json& rect) {
  const auto paths = lessons::parseTraceStrokes(strokes);
  if (!paths) return "";
  const double x = rect[0], y = rect[1], w = rect[2], h = rect[3];
  std::string lines;
  auto event = [&](const char* kind, double px, double py) {
    lines += std::string(kind) + " " + std::to_string(static_cast<int>(x + px * w)) + " " +
             std::to_string(static_cast<int>(y + py * h)) + "\nframes 1\n";
  };
  for (const lessons::TracePath& path : *paths) {
    event("move", path[0].x, path[0].y);
    event("press", path[0].x, path[0].y);
    for (std::size_t k = 1; k < path.size(); ++k)
      for (double t : {0.25, 0.5, 0.75, 1.0})
        event("move", path[k - 1].x + (path[k].x - path[k - 1].x) * t,
              path[k - 1].y + (path[k].y - path[k - 1].y) * t);
    if (path.size() == 1) event("move", path[0].x + 1 / w, path[0].y);
    event("release", path.back().x + (path.size() == 1 ? 1 / w : 0), path.back().y);
  }
  return lines;
}

// The lesson from the main screen to its closing step by the Next button alone: the stars under
// the traced letter, on the closing step, on the lesson's button and in the progress file agree.
TEST_F(LessonE2E, NextAloneReachesTheClosingStepWhoseStarsAreKept) {
  const std::string data =
      readFile(fs::path(HUROOF_SOURCE_DIR) / "assets/AppData/xml0/units/unit1/lesson2/data.xml");
  auto strokes = [&](int n) {
    const std::string open = "<Strokes" + std::to_string(n) + ">";
    const auto from = data.find(open) + open.size();
    return data.substr(from, data.find("</Strokes", from) - from);
  };
  auto places = run("lesson_to_trace.script", {});
  EXPECT_NE(places.out.find("LessonHanderl.CurrentStep = 18"), std::string::npos) << places.out;
  std::map<std::string, std::string> vars;
  for (int n : {1, 2}) {
    const json tree = dump("trace" + std::to_string(n) + ".json");
    const json* board = findNamed(tree, "TraceBoard");
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE((*board)["shown"].get<bool>()) << n;
    vars["@TRACE" + std::to_string(n) + "@"] = traceLines(strokes(n), (*board)["rect"]);
  }

  const fs::path kept = out_ / "data";
  auto walk = run("lesson_by_taps.script", vars, {.data = kept});
  EXPECT_NE(walk.out.find("LessonHanderl.CurrentStep = 19"), std::string::npos) << walk.out;
  for (int step : {7, 8, 9, 18, 19})
    EXPECT_TRUE(walk.traced("First answer of step " + std::to_string(step) + " is right")) << step;

  // Three true/false steps and two letters right of 13 questions: one star.
  const json last = dump("last-step.json");
  ASSERT_TRUE(shown(last, "TraceStarsText"));
  const std::string traced = (*findNamed(last, "TraceStarsText"))["text"];
  EXPECT_EQ(traced, "★☆☆");
  const json end = dump("end.json");
  ASSERT_TRUE(shown(end, "LessonEndPanel"));
  EXPECT_EQ((*findNamed(*findNamed(end, "LessonEndPanel"), "Stars"))["text"], traced);
  EXPECT_TRUE(walk.traced("The lesson is done: 1 stars"));

  const json list = dump("list.json");
  EXPECT_FALSE(shown(list, "AllLessonsPannel"));
  const json* button = findNamed(list, "LessonButton2");
  ASSERT_NE(button, nullptr);
  EXPECT_TRUE(shown(*button, "Stars"));
  EXPECT_EQ((*findNamed(*button, "Stars"))["text"], traced);
  const json progress = json::parse(readFile(kept / "progress.json"));
  ASSERT_EQ(progress["lessons"].size(), 1u) << progress.dump();
  EXPECT_EQ(progress["lessons"][0]["lesson"], 1);
  EXPECT_EQ(progress["lessons"][0]["done"], true);
  EXPECT_EQ(progress["lessons"][0]["stars"], 1);
}

// The next letter of a unit's last lesson is the next unit's first; after the alphabet's last
// letter there is none to offer.
TEST_F(LessonE2E, TheNextLetterGoesOnIntoTheNextUnitAndEndsWithTheAlphabet) {
  struct Case {
    const char* name;
    bool secondUnit;
  };
  for (const Case c :
       {Case{"the first unit's last letter", false}, Case{"the last letter", true}}) {
    SCOPED_TRACE(c.name);
    std::string script = "set NetChcker.ProbeAddress @DEAD@\nframes 2\n";
    if (c.secondUnit) script += "click NextUnitBTN\n";
    script +=
        "click LessonButton14\n"
        "wait-trace \"Lesson tap 1: the network check answered\"\n"
        "frames 2\nclick showQuestionsBTN\n";
    // Next alone, each tap after the step's move guard; taps past the closing step meet its card.
    for (int tap = 0; tap < 25; ++tap) script += "frames 110\nclick NextButton\n";
    script += "frames 20\ndump @OUT@/end.json\n";
    if (!c.secondUnit)
      script +=
          "click EndNextLetterBTN\n"
          "wait-trace \"Lesson tap 2: the network check answered\"\n"
          "get iStaticVars.CurrentUnitID\nget iStaticVars.CurrentLessonID\n";
    auto r = runText(script, {});
    const json end = dump("end.json");
    ASSERT_TRUE(shown(end, "LessonEndPanel"));
    EXPECT_EQ(shown(end, "EndNextLetterBTN"), !c.secondUnit);
    if (!c.secondUnit) {
      EXPECT_TRUE(r.traced("try load unit: 1 lesson:0")) << r.trace;
      EXPECT_NE(r.out.find("iStaticVars.CurrentUnitID = 1"), std::string::npos) << r.out;
      EXPECT_NE(r.out.find("iStaticVars.CurrentLessonID = 0"), std::string::npos) << r.out;
    }
    EXPECT_EQ(r.trace.find("error: "), std::string::npos) << r.trace;
  }
}

}  // namespace
