// End-to-end runs of the scene "Main": the app binary, headless, driven by the scripts beside this
// file; checked through what it traced, printed and dumped.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "arabic/ArabicDigits.h"
#include "catalog/iStaticVars.h"
#include "platform/text/ArabicShaper.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using testing_support::findNamed;
using testing_support::readFile;

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LocalHttpServer;

const fs::path Scripts = fs::path(HUROOF_SOURCE_DIR) / "tests/e2e/scripts";

// The search goes on behind the inserted text, so a value that contains its own placeholder is not
// expanded again. The text searched for must not be empty, since an empty string is found at every
// position.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// A one-line title as the Arabic layout component shows it.
std::string onScreen(const std::string& title) {
  // The dump holds the text after shaping, so a plain title would not match it. Vowel marks are
  // kept and digits become Arabic ones, as in a title that ends in 1.
  return text::shapeArabic(title, {.keepMarks = true, .arabicDigits = true});
}

class MainScreenE2E : public ::testing::Test {
 protected:
  void SetUp() override { out_ = testing_support::makeTempDir("huroof-e2e-"); }
  void TearDown() override { fs::remove_all(out_); }

  // Runs a script of tests/e2e/scripts with its placeholders filled in.
  testing_support::AppRun run(const std::string& script, std::map<std::string, std::string> vars,
                              std::vector<std::string> args = {}) {
    std::string text = readFile(Scripts / script);
    // emplace leaves an existing entry alone, so a test may pass its own value for either of these
    // placeholders.
    vars.emplace("@OUT@", out_.string());
    // dump() puts the address in quotes, ready for the script. The port is closed, so the
    // connection is refused and the app behaves as without a network.
    vars.emplace("@DEAD@",
                 json("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort())).dump());
    for (const auto& [key, value] : vars) replaceAll(text, key, value);
    auto result = testing_support::runApp(text, args);
    // This must be EXPECT, since ASSERT cannot leave a function that returns a value. A failed run
    // therefore still reaches the caller's own checks.
    EXPECT_EQ(result.status, 0) << result.err;
    return result;
  }

  // Parsing throws when the script did not write the file, which fails the test at this point.
  json dump(const std::string& file) { return json::parse(readFile(out_ / file)); }

  // The views' objects that are shown, by name.
  std::map<std::string, bool> views(const json& tree) {
    std::map<std::string, bool> out;
    for (const char* name : {"UnitPanel", "BackGrounds", "CloseBTN", "ChangeQuiltyBTN",
                             "mainScreenAdsBtn", "YoutubePlayerContainer", "BackBTN",
                             "showQuestionsBTN", "AllLessonsPannel", "NoInternetPanel"}) {
      const json* o = findNamed(tree, name);
      out[name] = o && (*o)["shown"].get<bool>();
    }
    return out;
  }
  // The app runs as the desktop, which has no ads, so the ad button never shows.
  static std::map<std::string, bool> table(bool list, bool questions, bool lesson = false,
                                           bool notice = false) {
    return {{"UnitPanel", list},          {"BackGrounds", true},
            {"CloseBTN", list},           {"ChangeQuiltyBTN", list},
            {"mainScreenAdsBtn", false},  {"YoutubePlayerContainer", !list},
            {"BackBTN", !list},           {"showQuestionsBTN", questions},
            {"AllLessonsPannel", lesson}, {"NoInternetPanel", notice}};
  }

  fs::path out_;
};

// What `scripts/run` shows where there is no display: its script goes from the list through a
// lesson's video into the lesson.
TEST_F(MainScreenE2E, TheHeadlessDemoRunsThrough) {
  // The demo script lies outside the folder run() reads from, so it is loaded here and needs its
  // output folder filled in.
  std::string text = readFile(fs::path(HUROOF_SOURCE_DIR) / "scripts/demo.script");
  replaceAll(text, "@OUT@", out_.string());
  const auto r = testing_support::runApp(text);
  EXPECT_EQ(r.status, 0) << r.err;
  for (const char* shot : {"1-lessons.png", "2-video.png", "3-lesson.png"})
    EXPECT_TRUE(fs::exists(out_ / shot)) << shot;
}

TEST_F(MainScreenE2E, ListViewShowsTheFourteenLessons) {
  auto r = run("list_view.txt", {});
  // The packaged catalog file lists the second unit; the arrows stop at either end.
  EXPECT_TRUE(r.traced("Catalog file read: 2 units"));
  EXPECT_NE(r.out.find("iStaticVars.units = [\"حروف الهجاء 1\",\"حروف الهجاء 2\"]"),
            std::string::npos)
      << r.out;
  const auto unit2 = r.out.find("iStaticVars.CurrentUnitID = 1");
  EXPECT_NE(unit2, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("iStaticVars.CurrentUnitID = 0", unit2), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("MainHandeler.CurrntLessonHaseQuestions = false"), std::string::npos);
  EXPECT_TRUE(r.traced("Current unit is: 0"));
  EXPECT_TRUE(r.traced("Add btn for unit: 0 for lesson: 0"));
  EXPECT_TRUE(r.traced("Add btn for unit: 0 for lesson: 13"));
  EXPECT_TRUE(r.traced("Add btn for unit: 1 for lesson: 13"));
  EXPECT_FALSE(r.traced("Current unit is: 2"));

  json tree = dump("list.json");
  EXPECT_EQ(views(tree), table(true, false));
  const json* title = findNamed(tree, "UnitTitle");
  ASSERT_TRUE(title);
  EXPECT_EQ((*title)["text"], onScreen("حروف الهجاء 1"));
  // The dump tells the controls behind the parent's gate, and how long each is held.
  for (const char* gated : {"CloseBTN", "ChangeQuiltyBTN", "ResetProgressBTN"}) {
    SCOPED_TRACE(gated);
    EXPECT_EQ(findNamed(tree, gated)->value("hold", 0.0), 3.0);
  }
  EXPECT_FALSE(findNamed(tree, "NextUnitBTN")->contains("hold"));
  const json* panel = findNamed(tree, "LessonBTNPanel");
  ASSERT_TRUE(panel);
  ASSERT_EQ((*panel)["children"].size(), 14u);
  for (int i = 0; i < 14; ++i) {
    const json& button = (*panel)["children"][i];
    SCOPED_TRACE(i);
    EXPECT_EQ(button["name"], "LessonButton" + std::to_string(i + 1));
    EXPECT_TRUE(button["shown"].get<bool>());
    EXPECT_TRUE(button["interactable"].get<bool>());
    Color32 c = iStaticVars::LessonButtonColeres[i];
    json colour = button["color"];
    EXPECT_FLOAT_EQ(colour[0].get<float>(), c.r / 255.f);
    EXPECT_FLOAT_EQ(colour[1].get<float>(), c.g / 255.f);
    EXPECT_FLOAT_EQ(colour[2].get<float>(), c.b / 255.f);
    EXPECT_FLOAT_EQ(colour[3].get<float>(), 1.f);
    EXPECT_EQ(findNamed(button, "Title")->at("text"), onScreen(iStaticVars::lessonsNames[0][i]));
    EXPECT_EQ(findNamed(button, "Number")->at("text"), arabic::arabicIndicDigits(i + 1));
  }
  // Read from right to left: button 1 at the top right of its row.
  auto rect = [&](int i) { return (*panel)["children"][i]["rect"]; };
  EXPECT_GT(rect(0)[0].get<float>(), rect(1)[0].get<float>());
  EXPECT_EQ(rect(0)[1], rect(1)[1]);
}

TEST_F(MainScreenE2E, AdsOnAPhoneSwitchOnAndCoverTheLessonUntilClosed) {
  // The local server answers the app's network probe with an empty 204, so the result does not
  // hang on a real connection.
  LocalHttpServer server({204, ""});
  auto r = run("ads_android.txt", {{"@PROBE@", json(server.url("/generate_204")).dump()}},
               {"--platform", "android"});
  // Off for the ten frames of the count, on once the network check has answered.
  auto off = r.out.find("iStaticVars.ShowAds = false\nwait-trace: ");
  // The value and the wait must be neighbours in the output, which ties this reading to the moment
  // just before the wait. The next check likewise takes the value printed straight after the
  // wait's last line.
  ASSERT_NE(off, std::string::npos) << r.out;
  EXPECT_NE(r.out.find(" ms\niStaticVars.ShowAds = true", off), std::string::npos) << r.out;
  // The script asks for the interstitial before it has loaded, so this error line is expected.
  EXPECT_NE(r.trace.find("error: Interstitial ad is not ready yet.\n"), std::string::npos);
  EXPECT_NE(r.out.find("VideoPlayer.isPlaying = true"), std::string::npos) << r.out;

  // The banner: a strip along the bottom, clear of the video picture raised above it.
  json banner = dump("banner.json");
  const json* strip = findNamed(banner, "AdBanner");
  ASSERT_TRUE(strip);
  // The strip starts at 670 and is 50 high, so it ends exactly at the lower edge of the 720-pixel
  // window.
  EXPECT_EQ(strip->at("rect"), json::parse("[0, 670, 1280, 50]"));
  EXPECT_TRUE(findNamed(banner, "TarvelButton")->at("shown").get<bool>());

  json interstitial = dump("interstitial.json");
  const json* cover = findNamed(interstitial, "AdFullScreen");
  ASSERT_TRUE(cover);
  EXPECT_TRUE(cover->at("shown").get<bool>());
  json closed = dump("closed.json");
  // Closing removes the cover from the tree altogether, so its absence is checked and not its
  // "shown" flag.
  EXPECT_FALSE(findNamed(closed, "AdFullScreen"));
  EXPECT_EQ(views(closed), table(false, true));

  json rewarded = dump("rewarded.json");
  EXPECT_TRUE(findNamed(rewarded, "AdCountdown"));
  EXPECT_EQ(views(rewarded), table(false, true));
  EXPECT_EQ(views(dump("lesson.json")), table(false, true, true));
}

// Both rounds share their expectations apart from the request count: the lesson plays from its
// local file whether or not the network answers.
TEST_F(MainScreenE2E, TapOnLessonFivePlaysItsOnePartAndShowsItsQuestions) {
  for (bool reachable : {false, true}) {
    SCOPED_TRACE(reachable);
    LocalHttpServer server({204, ""});
    std::string probe =
        reachable
            ? json(server.url()).dump()
            : json("http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort())).dump();
    auto r = run("tap_lesson.txt", {{"@PROBE@", probe}});
    // The server runs in both rounds, but in the first the probe goes to a closed port. One
    // request in the second round shows that the app probes just once.
    EXPECT_EQ(server.requests(), reachable ? 1 : 0);
    // The trace counts units and lessons from 0, so lesson five is 4 here, while the video's file
    // name u1l5w1 counts from 1.
    EXPECT_TRUE(r.traced("try load unit: 0 lesson:4"));
    EXPECT_TRUE(r.traced("URL: [\"t\"]"));
    EXPECT_TRUE(r.traced("Total vedios in this lesson: 1"));
    EXPECT_TRUE(r.traced("First URLLocalFile iS: AppData/videos/u1l5w1"));
    EXPECT_TRUE(r.traced("Yes we found Question file"));
    EXPECT_NE(r.out.find("iStaticVars.CurrentLessonID = 4"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("UpdateYoutubeURL.URLYouTubeVedios = [\"AppData/videos/u1l5w1\"]"),
              std::string::npos);
    EXPECT_NE(r.out.find("UpdateYoutubeURL.VedioPartID = 0"), std::string::npos);
    EXPECT_NE(r.out.find("MainHandeler.CurrntLessonHaseQuestions = true"), std::string::npos);

    json video = dump("video.json");
    EXPECT_EQ(views(video), table(false, true));
    // A lesson with a single part has nothing to step to, so the buttons for the next and previous
    // part stay hidden.
    EXPECT_FALSE(findNamed(video, "next_prev_btn")->at("shown").get<bool>());
    EXPECT_TRUE(findNamed(video, "YoutubePlayer")->at("picture").get<bool>());
    EXPECT_EQ(views(dump("back.json")), table(true, false));
  }
}

TEST_F(MainScreenE2E, UnavailableLessonIsDisabledAndHiddenOnIOS) {
  // auto makes a copy, so the change stays out of the shared table that other tests read. Index
  // [0][3] is the fourth lesson of the first unit, and its leading "f" is what switches the lesson
  // off.
  auto catalog = iStaticVars::lessonsVedioURLS;
  catalog[0][3] = {"f", "t"};
  std::string catalogJson = json(catalog).dump();
  for (std::string platform : {"android", "ios"}) {
    SCOPED_TRACE(platform);
    // A hidden button cannot be clicked by name at all, so only the shown one is tried.
    std::string click = platform == "ios" ? "" : "click LessonButton4";
    auto r = run("unavailable_lesson.txt", {{"@CATALOG@", catalogJson}, {"@CLICK@", click}},
                 {"--platform", platform});
    json tree = dump("list.json");
    const json* panel = findNamed(tree, "LessonBTNPanel");
    // The switched-off lesson keeps its button even where it is hidden, so there are still 14 and
    // the neighbours keep the numbers 3 and 5 instead of closing the gap.
    ASSERT_EQ((*panel)["children"].size(), 14u);
    const json& fourth = (*panel)["children"][3];
    EXPECT_EQ(fourth["name"], "LessonButton4");
    EXPECT_FALSE(fourth["interactable"].get<bool>());
    EXPECT_EQ(fourth["shown"].get<bool>(), platform != "ios");
    EXPECT_EQ(findNamed((*panel)["children"][4], "Number")->at("text"), "٥");
    EXPECT_EQ(findNamed((*panel)["children"][2], "Number")->at("text"), "٣");
    // The current lesson stays at 0 and no load is traced for index 3, so a click on the disabled
    // button has no effect.
    EXPECT_NE(r.out.find("iStaticVars.CurrentLessonID = 0"), std::string::npos);
    EXPECT_FALSE(r.traced("try load unit: 0 lesson:3"));
  }
}

// The tap selects the lesson, as its index 1 shows, but loading stops at the failed network check.
// Neither line about the question file may appear, because that lookup must not be reached. The
// notice lies over the list, and closing it leaves the list as it was.
TEST_F(MainScreenE2E, OnlineModeWithoutNetworkKeepsTheList) {
  auto r = run("online_no_network.txt", {});
  EXPECT_TRUE(r.traced("try load unit: 0 lesson:1"));
  EXPECT_FALSE(r.traced("No Question file not Found.."));
  EXPECT_FALSE(r.traced("Yes we found Question file"));
  EXPECT_NE(r.out.find("iStaticVars.CurrentLessonID = 1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("NetChcker.NetFound = false"), std::string::npos);
  EXPECT_EQ(views(dump("notice.json")), table(true, false, false, true));
  EXPECT_EQ(views(dump("closed.json")), table(true, false));
}

TEST_F(MainScreenE2E, QuestionsButtonFollowsTheDataFile) {
  // A resource root holding lesson 1's content only.
  fs::path root = out_ / "resources";
  fs::path lesson = "AppData/xml0/units/unit1/lesson1";
  // The target folder is made first, with its parents; the recursive copy then puts the contents
  // of the source folder into it.
  fs::create_directories(root / lesson);
  fs::copy(fs::path(HUROOF_SOURCE_DIR) / "assets" / lesson, root / lesson,
           fs::copy_options::recursive);
  // With this root, any lesson but the first lacks its question file, so one run can show both
  // outcomes.
  auto r = run("questions.txt", {}, {"--resources", root.string()});
  EXPECT_TRUE(r.traced("No Question file not Found.."));
  EXPECT_TRUE(r.traced("Yes we found Question file"));
  EXPECT_NE(r.out.find("MainHandeler.CurrntLessonHaseQuestions = false"), std::string::npos);
  EXPECT_NE(r.out.find("MainHandeler.CurrntLessonHaseQuestions = true"), std::string::npos);
  // The four dumps follow the script: a lesson without questions, one with them, its questions
  // opened, and the return to the video with the button still there.
  EXPECT_EQ(views(dump("without.json")), table(false, false));
  EXPECT_EQ(views(dump("with.json")), table(false, true));
  EXPECT_EQ(views(dump("open.json")), table(false, true, true));
  EXPECT_EQ(views(dump("closed.json")), table(false, true));
}

}  // namespace

namespace {

// A settings file that cannot be read, or holds a value its option refuses, stopped the app
// opening (with a message on standard error only), and a FIFO in its place hung the start. Each
// bad line is traced and skipped, the rest applies; an unreadable file is skipped whole.
TEST(SettingsFileE2E, ABadSettingIsTracedAndSkippedAndAnUnreadableFileSkipped) {
  const fs::path folder = testing_support::makeTempDir("huroof-settings-");
  struct Case {
    const char* name;
    std::string content;  // "FIFO" for a FIFO in the file's place
    bool online;          // the good line was applied
    std::string error;    // the start of the error line
  } cases[] = {
      {"a value out of range", "fps=0\nonline-videos=true\n", true,
       "error: Setting skipped: fps: "},
      {"a value of the wrong kind", "width=wide\nonline-videos=true\n", true,
       "error: Setting skipped: width: "},
      {"no such setting", "colour=red\nonline-videos=true\n", true,
       "error: Setting skipped: no setting named colour"},
      {"a FIFO", "FIFO", false, "error: Settings not read: cannot open "},
      {"larger than a settings file", std::string(70000, '#') + "\nonline-videos=true\n", false,
       "error: Settings not read: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const fs::path file = folder / "settings.ini";
    fs::remove(file);
    if (c.content == "FIFO")
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0);
    else
      std::ofstream(file) << c.content;
    const auto r =
        testing_support::runApp("get iStaticVars.iS_OnLineVideos\n", {"--settings", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_NE(
        r.out.find(std::string("iStaticVars.iS_OnLineVideos = ") + (c.online ? "true" : "false")),
        std::string::npos)
        << r.out;
    EXPECT_NE(r.trace.find(c.error), std::string::npos) << r.trace.substr(0, 300);
  }
  fs::remove_all(folder);
}

}  // namespace
