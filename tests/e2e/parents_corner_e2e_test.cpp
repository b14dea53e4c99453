// The parent's corner in the app binary, reached by taps as a parent reaches it: held open from
// the main screen over a known progress file, a letter reset, the list switched to English, and
// back; checked through the trace, the dumps and the files left in the data folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using testing_support::findNamed;
using testing_support::readFile;

namespace fs = std::filesystem;
using nlohmann::json;

const fs::path Scripts = fs::path(HUROOF_SOURCE_DIR) / "tests/e2e/scripts";

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

TEST(ParentsCornerE2E, HeldOpenALetterIsResetAndTheListReadsInEnglish) {
  const fs::path out = testing_support::makeTempDir("huroof-corner-");
  const fs::path data = out / "data";
  fs::create_directories(data);
  fs::copy_file(Scripts / "known_progress.json", data / "progress.json");
  std::string script = readFile(Scripts / "parents_corner.txt");
  replaceAll(script, "@OUT@", out.string());
  replaceAll(
      script, "@DEAD@",
      json("http://127.0.0.1:" + std::to_string(testing_support::LocalHttpServer::closedPort()))
          .dump());
  // The button's centre at 1280 x 720, where a canvas unit is a pixel: 456 + 48, 32 + 48.
  replaceAll(script, "@CORNER@", "504 80");
  const auto run = testing_support::runApp(script, {}, {.data = data});
  ASSERT_EQ(run.status, 0) << run.err;

  const json afterTap = json::parse(readFile(out / "after-tap.json"));
  EXPECT_FALSE(findNamed(afterTap, "CornerList")) << "a tap leaves the main screen as it was";
  const json* button = findNamed(afterTap, "ParentsCornerBTN");
  ASSERT_TRUE(button);
  EXPECT_EQ((*button)["hold"], 3);

  const json corner = json::parse(readFile(out / "corner.json"));
  for (const char* name : {"CornerList", "LetterRow1", "LetterRow28", "CornerBackBTN",
                           "CornerLanguageBTN", "CornerResetAllBTN", "CornerVolumeUpBTN"})
    EXPECT_TRUE(findNamed(corner, name)) << name;

  const json english = json::parse(readFile(out / "english.json"));
  const json* row = findNamed(english, "LetterRow2");
  ASSERT_TRUE(row);
  EXPECT_EQ((*findNamed(*row, "Name"))["text"], "Ba");
  EXPECT_EQ((*findNamed(*row, "Status"))["text"], "★★☆  not played yet");
  EXPECT_EQ((*findNamed(*row, "Missed"))["text"], "nothing missed");
  row = findNamed(english, "LetterRow3");
  ASSERT_TRUE(row);
  EXPECT_EQ((*findNamed(*row, "Status"))["text"], "☆☆☆  not known yet, last played 2025-11-08");

  EXPECT_TRUE(findNamed(json::parse(readFile(out / "back.json")), "LessonBTNPanel"));

  // The file keeps the stars and every other letter's answers.
  const json progress = json::parse(readFile(data / "progress.json"));
  EXPECT_EQ(progress["lessons"].size(), 3u) << progress.dump();
  for (const json& item : progress["history"]["items"]) EXPECT_NE(item["letter"], "ب");
  EXPECT_EQ(progress["history"]["items"].size(), 1u) << progress.dump();
  EXPECT_EQ(json::parse(readFile(data / "parent-settings.json"))["language"], "en");
  fs::remove_all(out);
}

}  // namespace
