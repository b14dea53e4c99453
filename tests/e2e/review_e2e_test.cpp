// The review across days, by a child's taps on the real app: a question missed in a lesson comes
// back in the review of that day and, once answered right, in the next day's and not that day's.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>

#include "lessons/LessonProgress.h"
#include "platform/text/Split.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using nlohmann::json;
using testing_support::findNamed;
using testing_support::readFile;
namespace fs = std::filesystem;

class ReviewE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = testing_support::makeTempDir("huroof-review-e2e-");
    data_ = out_ / "data";
    fs::create_directories(data_);
  }
  void TearDown() override { fs::remove_all(out_); }

  testing_support::AppRun run(const std::string& script, const std::string& day,
                              std::map<std::string, std::string> vars = {}) {
    std::string text = readFile(fs::path(HUROOF_SOURCE_DIR) / "tests/e2e" / script);
    vars["@OUT@"] = out_.string();
    vars["@DEAD@"] =
        json("http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::closedPort()))
            .dump();
    vars.try_emplace("@SHOT_LIST@", "");
    vars.try_emplace("@SHOT_ROUND@", "");
    for (const auto& [key, value] : vars)
      for (auto at = text.find(key); at != std::string::npos; at = text.find(key, at))
        text.replace(at, key.size(), value);
    auto result = testing_support::runApp(text, {"--today", day}, {.data = data_});
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }
  json dump(const std::string& file) { return json::parse(readFile(out_ / file)); }
  static bool shown(const json& tree, const std::string& name) {
    const json* o = findNamed(tree, name);
    return o && (*o)["shown"].get<bool>();
  }
  // The choice orders the round printed (`get LessonHanderl.RandomIdsForMCQChoswes_2D_List`).
  static json orders(const testing_support::AppRun& r) {
    const std::string prefix = "LessonHanderl.RandomIdsForMCQChoswes_2D_List = ";
    const auto at = r.out.find(prefix);
    if (at == std::string::npos) return json();
    const auto from = at + prefix.size();
    return json::parse(r.out.substr(from, r.out.find('\n', from) - from));
  }
  fs::path out_, data_;
};

// The choice number (1-based) at which the answer part `part` is shown.
int placeOf(const std::string& order, const std::string& part) {
  const auto places = text::splitAt(order, "_SBR_");
  for (std::size_t k = 0; k < places.size(); ++k)
    if (places[k] == part) return static_cast<int>(k) + 1;
  return -1;
}

TEST_F(ReviewE2E, AMissedPictureQuestionComesBackTodayAndAnsweredRightTomorrow) {
  // The orders lesson 2 draws from seed 5: the lesson's and the round's, which loads it from the
  // same seed.
  auto probe = run("lesson_orders.script", "2027-01-04");
  const std::string pictureOrder = orders(probe)[5][0];
  fs::remove_all(data_);  // the probe answered nothing, but starts no history either
  fs::create_directories(data_);

  auto day1 = run("review_day1.script", "2027-01-04",
                  {{"@RIGHT_PICTURE@", std::to_string(placeOf(pictureOrder, "0"))},
                   {"@WRONG_PICTURE@", std::to_string(placeOf(pictureOrder, "2"))}});
  EXPECT_FALSE(shown(dump("fresh.json"), "ReviewBTN"));  // nothing played, nothing due
  EXPECT_TRUE(shown(dump("day1-due.json"), "ReviewBTN"));
  // The round is the missed question alone, shown as in its lesson: the pictures to choose from.
  EXPECT_EQ(orders(day1), json::array({json::array({pictureOrder})}));
  const json round = dump("day1-round.json");
  EXPECT_TRUE(shown(round, "AllLessonsPannel"));
  EXPECT_TRUE(shown(round, "MCQImgePanel"));
  EXPECT_TRUE(shown(round, "ImageChoice1"));
  // Its own lesson's sounds, its paragraph's first; not the lesson's opening, which names it.
  EXPECT_EQ(day1.trace.rfind("Try to load: AppData/xml0/units/unit1/lesson2/T\n"),
            day1.trace.find("Try to load: AppData/xml0/units/unit1/lesson2/T\n"));
  EXPECT_GT(day1.trace.rfind("Try to load: AppData/xml0/units/unit1/lesson2/S_6\n"),
            day1.trace.find("Review round of 1 questions"));
  const json end = dump("day1-end.json");
  EXPECT_TRUE(shown(end, "LessonEndPanel"));
  EXPECT_FALSE(shown(end, "EndNextLetterBTN"));
  // Answered right, it is due tomorrow, not again today.
  EXPECT_FALSE(shown(dump("day1-after.json"), "ReviewBTN"));
  EXPECT_TRUE(day1.traced("No review is due"));

  auto day2 = run("review_day2.script", "2027-01-05");
  EXPECT_TRUE(shown(dump("day2.json"), "ReviewBTN"));
  EXPECT_TRUE(shown(dump("day2-round.json"), "ImageChoice1"));
  EXPECT_EQ(orders(day2), json::array({json::array({pictureOrder})}));
}

// A letter answered right on three days shows its mark beside its lesson's stars; the others none.
TEST_F(ReviewE2E, AKnownLetterIsMarkedOnItsLessonButton) {
  std::ofstream(data_ / lessons::LessonProgress::FileName) << R"({"version": 2,
    "lessons": [{"unit": 0, "lesson": 1, "done": true, "stars": 3}],
    "history": {"items": [{"letter": "ب", "kind": "tf", "item": "u1l2p4s1", "box": 3,
      "last": 20820, "right": 3, "wrong": 0}], "answers": [], "rightDays": {"ب": [20810, 20815,
      20820]}}})";
  std::ofstream(out_ / "known.script")
      << "frames 2\ndump " << (out_ / "known.json").string() << "\n";
  auto result = testing_support::runApp(readFile(out_ / "known.script"), {"--today", "2027-01-04"},
                                        {.data = data_});
  ASSERT_EQ(result.status, 0) << result.err;
  const json tree = dump("known.json");
  const json* ba = findNamed(tree, "LessonButton2");
  const json* alef = findNamed(tree, "LessonButton1");
  ASSERT_TRUE(ba && alef);
  EXPECT_TRUE(shown(*ba, "KnownMark"));
  EXPECT_TRUE(shown(*ba, "Stars"));
  EXPECT_FALSE(shown(*alef, "KnownMark"));
  EXPECT_FALSE(shown(tree, "ReviewBTN"));  // box 3, answered two days ago: not due
}

}  // namespace
