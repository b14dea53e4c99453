// End-to-end run of a lesson's questions, opened from the main screen of the app binary.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "lessons/LessonText.h"
#include "platform/text/Split.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// A missing file reads as an empty string, which json::parse then rejects with an exception, so a
// dump that the script never wrote fails the test.
std::string readFile(const fs::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Searches depth first and returns the first match, or null. The pointer leads into the tree
// passed in, so that tree must outlive it.
const json* findNamed(const json& o, const std::string& name) {
  if (o.value("name", "") == name) return &o;
  // Leaves may come without children, and the const operator[] must not be used with a key that is
  // absent.
  if (!o.contains("children")) return nullptr;
  for (const auto& child : o["children"])
    if (const json* found = findNamed(child, name)) return found;
  return nullptr;
}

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

  // Loads a script, fills in its placeholders and runs the app on it. The result is checked with
  // EXPECT because the ASSERT macros cannot be used in a function that returns a value.
  testing_support::AppRun run(const std::string& script,
                              const std::map<std::string, std::string>& vars) {
    std::string text = readFile(fs::path(HUROOF_SOURCE_DIR) / "tests/e2e" / script);
    std::map<std::string, std::string> all = vars;
    all["@OUT@"] = out_.string();
    // dump() adds the quotes the script needs around a string value. Nothing listens on the port,
    // so a probe of this address fails.
    all["@DEAD@"] =
        json("http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::closedPort()))
            .dump();
    // The search resumes at the start of the inserted value, so a value must not contain its own
    // key, or the loop would never end.
    for (const auto& [key, value] : all)
      for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    auto result = testing_support::runApp(text);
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

}  // namespace
