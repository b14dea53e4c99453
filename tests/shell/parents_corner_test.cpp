// The parent's corner: the figures it shows for each letter from a known progress file, the
// reset of one letter and of all, the list's language and the parent's settings, each kept in
// the data folder; and the corner opens from the main screen only through the parent's gate.

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "app/AppScenesFixture.h"
#include "catalog/CatalogFile.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/media/Picture.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/LetterFigures.h"
#include "shell/ParentSettings.h"
#include "shell/ParentsCorner.h"
#include "support/SceneJson.h"

namespace {

using namespace engine;
using lessons::LessonProgress;
using nlohmann::json;

// Alif with three stars, never answered; ba with two stars, known (right first answers on three
// days), missed most in a choice, then a tracing stroke, then a true/false; ta answered once,
// right; jim with one star.
constexpr const char* KnownFile = R"({"version": 2,
 "lessons": [{"unit": 0, "lesson": 0, "done": true, "stars": 3},
             {"unit": 0, "lesson": 1, "done": true, "stars": 2},
             {"unit": 0, "lesson": 4, "done": true, "stars": 1}],
 "history": {
  "items": [
   {"letter": "ب", "kind": "choice", "item": "u1l2p7s1", "box": 0, "last": 20450, "right": 1, "wrong": 3},
   {"letter": "ب", "kind": "tf", "item": "u1l2p3s1", "box": 1, "last": 20451, "right": 2, "wrong": 1},
   {"letter": "ب", "kind": "trace", "item": "u1l2p9s1:2", "box": 0, "last": 20449, "right": 0, "wrong": 2},
   {"letter": "ت", "kind": "connect", "item": "u1l3p8s1:1", "box": 1, "last": 20400, "right": 1, "wrong": 0}],
  "answers": [],
  "rightDays": {"ب": [20440, 20445, 20451], "ت": [20400]}}})";

// Starts a test from KnownFile as the stored progress, with the catalogue loaded and the mixer
// open. The tests then work through the screen (press, tap, shown), through the shared settings
// and progress, or through the files in the data folder; several check two of these, so that a
// change made only in memory is caught.
class ParentsCornerTest : public testing_support::AppScenesFixture {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    // The figures test expects 28 letters, which needs the letters of the two units together.
    catalog::loadPackagedCatalog();  // both units
    ASSERT_TRUE(DataFolder::write(LessonProgress::FileName, KnownFile));
    // Reads what the line above wrote, so the order matters: loaded first, the progress would not
    // hold the figures the tests expect.
    LessonProgress::load();
    Mixer::open(false);
  }
  void TearDown() override {
    // LessonProgress is shared by the whole process; without the reset, one test's stars and
    // answers would still be there for the next.
    LessonProgress::reset();
    AppScenesFixture::TearDown();
    Mixer::close();
  }

  // Also used to open the corner again after a change of platform, window size or settings. That
  // loads the scene anew, so objects fetched before the call must be looked up again.
  void openCorner() {
    ASSERT_TRUE(SceneManager::loadSceneNow("ParentsCorner"));
    frames(2);
  }
  // A finger on the control for `frameCount` frames (60 a second), then lifted.
  void press(const std::string& name, int frameCount = 1) {
    // The point is taken once, before the press: what the press sets off may move the control or
    // leave its scene, and the finger must still lift where it went down.
    const Point at = centreOf(name);
    Input::pressPointer(at);
    frames(frameCount);
    Input::releasePointer(at);
    frames(2);
  }
  void tap(const std::string& name) { press(name); }
  // The text of the child `band` under the object `row`. The row need not be a list row: the
  // language button's Label is read the same way.
  std::string shown(const std::string& row, const std::string& band) {
    return object(row).find(band)->getComponent<Text>()->text();
  }
  // Reads the file afresh on each call, so it shows what was saved and not what is in memory. With
  // no file it gives a null json, in which a looked-up key compares unequal to a real value.
  json settingsFile() {
    auto content = DataFolder::read(ParentSettings::FileName);
    return content ? json::parse(*content) : json();
  }
};

// One letter's figures as the corner should work them out. lastDay counts days from 1 January
// 1970, so 20451 is 2025-12-29; it is empty for a letter with no answers, even one that has stars.
// The order of `missed` counts, as the lists are compared whole.
struct Expected {
  const char* letter;
  int stars;
  bool known;
  std::optional<int> lastDay;
  std::vector<MissedItem> missed;
};

TEST_F(ParentsCornerTest, TheFiguresOfEveryLetterComeFromTheProgressFile) {
  // Ba's items stand in the file as choice, tf, trace with 3, 1 and 2 wrong answers, so the
  // expected order choice, trace, tf shows sorting by misses. Its last day is 20451, the latest of
  // 20450, 20451 and 20449. Ta has one right day against ba's three, so it is not known, and
  // having no wrong answers it lists nothing missed. Alif and jim have stars but no answers, hence
  // no last day.
  const Expected table[] = {
      {"ا", 3, false, std::nullopt, {}},
      {"ب", 2, true, 20451, {{"u1l2p7s1", "choice"}, {"u1l2p9s1:2", "trace"}, {"u1l2p3s1", "tf"}}},
      {"ت", 0, false, 20400, {}},
      {"ج", 1, false, std::nullopt, {}},
      {"ض", 0, false, std::nullopt, {}},
      {"ي", 0, false, std::nullopt, {}},
  };
  const auto figures = letterFigures();
  EXPECT_EQ(figures.size(), 28u) << "every letter of both units, once";
  for (const Expected& e : table) {
    SCOPED_TRACE(e.letter);
    auto f = std::find_if(figures.begin(), figures.end(),
                          [&](const LetterFigures& x) { return x.letter == e.letter; });
    // Stops here when the letter is absent, since the checks below read through the iterator.
    ASSERT_NE(f, figures.end());
    EXPECT_EQ(f->stars, e.stars);
    EXPECT_EQ(f->known, e.known);
    EXPECT_EQ(f->lastDay, e.lastDay);
    EXPECT_EQ(f->missed, e.missed);
  }
}

// An item's name is turned into words: u1l2p9s1:2 becomes lesson 2, step 9.1 (part 2), and without
// the colon there is no part. The Arabic wording also changes the digits, the decimal mark and the
// separators. Alif has three stars yet reads as not played, because that phrase follows the
// answers and not the stars.
TEST_F(ParentsCornerTest, ARowReadsInArabicOrEnglish) {
  const auto figures = letterFigures();
  // Taken by position, so this relies on letterFigures() keeping the alphabet's order: alif, ba,
  // ta.
  const LetterFigures& ba = figures[1];
  const LetterFigures& ta = figures[2];
  const struct {
    const LetterFigures* letter;
    bool english;
    LetterRowWords words;
  } table[] = {
      {&ba,
       true,
       {"Ba", "★★☆  known, last played 2025-12-29",
        "missed most: lesson 2, step 7.1, choice; lesson 2, step 9.1 (part 2), tracing; "
        "lesson 2, step 3.1, true or false"}},
      {&ba,
       false,
       {"حرف الباء", "★★☆  يعرفه، آخر لعب ٢٠٢٥-١٢-٢٩",
        "أكثر ما أخطأ فيه: الدرس ٢، الخطوة ٧٫١، اختيار؛ الدرس ٢، الخطوة ٩٫١ (الجزء ٢)، كتابة "
        "الحرف؛ الدرس ٢، الخطوة ٣٫١، صح أو خطأ"}},
      {&ta, true, {"Ta", "☆☆☆  not known yet, last played 2025-11-08", "nothing missed"}},
      {&figures[0], false, {"حرف الألف", "★★★  لم يُلعب بعد", "لا أخطاء"}},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.words.name);
    const LetterRowWords words = rowWords(*c.letter, c.english);
    EXPECT_EQ(words.name, c.words.name);
    EXPECT_EQ(words.status, c.words.status);
    EXPECT_EQ(words.missed, c.words.missed);
  }
  // An item named in another form is shown as it is.
  EXPECT_EQ(itemText({"review-7", "choice"}, true), "review-7, choice");
}

TEST_F(ParentsCornerTest, ResettingALetterForgetsOnlyItsAnswersAndKeepsTheFile) {
  openCorner();
  clearTraceHistory();
  // The buttons and rows count from 1, so number 2 is ba, which is index 1 in letterFigures(). One
  // letter's reset takes a plain tap, unlike the reset of all.
  tap("ResetLetterBTN2");
  EXPECT_TRUE(traceContains("Parent's corner: letter ب reset"));
  AppSettings::current().CornerLanguage = "en";
  // The language was set straight in the settings, not through its button, so the rows must be
  // told to write their words again.
  object("Canvas").getComponent<ParentsCorner>()->Refresh();
  EXPECT_EQ(shown("LetterRow2", "Status"), "★★☆  not played yet") << "its stars stay";
  EXPECT_EQ(shown("LetterRow2", "Missed"), "nothing missed");
  // Memory is checked first, because load() replaces it with the file's content; the second pass
  // then shows that the reset was saved.
  for (bool fromFile : {false, true}) {
    SCOPED_TRACE(fromFile ? "read again from the file" : "in memory");
    if (fromFile) LessonProgress::load();
    const auto& history = LessonProgress::history();
    EXPECT_FALSE(history.played("ب"));
    EXPECT_FALSE(history.known("ب"));
    EXPECT_TRUE(history.played("ت")) << "another letter keeps its answers";
    EXPECT_EQ(LessonProgress::of(0, 1).stars, 2);
    EXPECT_EQ(LessonProgress::of(0, 0).stars, 3);
  }
}

// The tap comes first, while there are still stars to lose: alif's three must survive it before
// the hold clears them.
TEST_F(ParentsCornerTest, ResettingAllIsHeldAndForgetsEveryLetter) {
  openCorner();
  clearTraceHistory();
  tap("CornerResetAllBTN");
  EXPECT_FALSE(traceContains("Parent's corner: every letter reset")) << "a tap does nothing";
  EXPECT_EQ(LessonProgress::of(0, 0).stars, 3);
  // Three seconds are 180 frames at 60 a second; one more takes the hold past the end.
  press("CornerResetAllBTN", 181);
  EXPECT_TRUE(traceContains("Parent's corner: every letter reset"));
  // Read again from the file, so the empty figures below prove that the reset reached the disk.
  LessonProgress::load();
  for (const LetterFigures& f : letterFigures()) {
    SCOPED_TRACE(f.letter);
    EXPECT_EQ(f.stars, 0);
    EXPECT_FALSE(f.lastDay);
    EXPECT_TRUE(f.missed.empty());
  }
}

// Follows the language both ways, from Arabic to English and back. At each switch the row's name
// and the saved file are checked, and the first switch also checks that the text moves from the
// right edge to the left.
TEST_F(ParentsCornerTest, TheListsLanguageSwitchesAndIsKept) {
  openCorner();
  EXPECT_NE(shown("LetterRow2", "Name"), "Ba") << "Arabic first";
  EXPECT_EQ(object("LetterRow2").find("Name")->getComponent<Text>()->alignment,
            TextAnchor::MiddleRight);
  tap("CornerLanguageBTN");
  EXPECT_TRUE(traceContains("Parent's corner: the list in English"));
  EXPECT_EQ(shown("LetterRow2", "Name"), "Ba");
  EXPECT_EQ(shown("LetterRow2", "Missed"),
            "missed most: lesson 2, step 7.1, choice; lesson 2, step 9.1 (part 2), tracing; "
            "lesson 2, step 3.1, true or false");
  EXPECT_NE(shown("CornerLanguageBTN", "Label"), "English") << "the button names the other one";
  EXPECT_EQ(object("LetterRow2").find("Name")->getComponent<Text>()->alignment,
            TextAnchor::MiddleLeft);
  EXPECT_EQ(settingsFile()["language"], "en");

  // A new run reads it back.
  AppSettings::current().CornerLanguage = "ar";
  ParentSettings::load();
  EXPECT_EQ(AppSettings::current().CornerLanguage, "en");
  openCorner();
  EXPECT_EQ(shown("LetterRow2", "Name"), "Ba");
  tap("CornerLanguageBTN");
  EXPECT_TRUE(traceContains("Parent's corner: the list in Arabic"));
  EXPECT_NE(shown("LetterRow2", "Name"), "Ba");
  EXPECT_EQ(settingsFile()["language"], "ar");
}

// The steps run on from one another, starting at 100, with 10 to a tap. Three down give 70; five
// up would give 120 but stop at 100; twelve down would give -20 but stop at 0. The last single tap
// up must then give 10, which shows that taps beyond an end are not stored up.
TEST_F(ParentsCornerTest, TheSoundVolumeStepsWithinItsRangeAndReachesTheMixer) {
  openCorner();
  const struct {
    const char* button;
    int times;
    int volume;
  } steps[] = {{"CornerVolumeDownBTN", 3, 70},
               {"CornerVolumeUpBTN", 5, 100},
               {"CornerVolumeDownBTN", 12, 0},
               {"CornerVolumeUpBTN", 1, 10}};
  for (const auto& s : steps) {
    SCOPED_TRACE(std::string(s.button) + " x" + std::to_string(s.times));
    for (int i = 0; i < s.times; ++i) tap(s.button);
    EXPECT_EQ(AppSettings::current().SoundVolume, s.volume);
    // The setting is a percentage and the mixer takes a share of one: 70 becomes 0.7.
    EXPECT_FLOAT_EQ(Mixer::masterVolume(), s.volume / 100.0f);
    EXPECT_EQ(settingsFile()["volume"], s.volume);
  }
  EXPECT_TRUE(traceContains("Parent's corner: sound volume 10"));
}

TEST_F(ParentsCornerTest, TheVideoQualityAndTheAdsAreAParentsToSet) {
  openCorner();
  // On the desktop no ad ever shows: nothing to switch off.
  EXPECT_FALSE(object("CornerAdsOffBTN").activeInHierarchy());
  // The platform is changed before the corner is opened again, so the new scene is built as on a
  // phone and the ads button can be looked at afresh.
  Application::setPlatform(Platform::Android);
  openCorner();
  EXPECT_TRUE(object("CornerAdsOffBTN").activeInHierarchy());
  tap("CornerQuality0");
  EXPECT_EQ(AppSettings::current().VideoQuality, 0);
  EXPECT_EQ(settingsFile()["quality"], 0);
  EXPECT_TRUE(traceContains("Parent's corner: video quality 360"));

  // The flag is checked before the tap as well, so that its being true afterwards is the button's
  // doing.
  EXPECT_FALSE(iStaticVars::AdsOffByParent);
  tap("CornerAdsOffBTN");
  EXPECT_TRUE(traceContains("Parent's corner: ads off for the run"));
  EXPECT_TRUE(iStaticVars::AdsOffByParent);
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_FALSE(object("CornerAdsOffBTN").getComponent<Button>()->interactable());
  // The quality check above has already shown that the file exists, so a missing key here is not
  // just a missing file.
  EXPECT_FALSE(settingsFile().contains("ads")) << "for the run only";
  // The platform is shared by the process; it goes back to the desktop for the tests that follow.
  Application::setPlatform(Platform::Other);
}

// What a parent reads and taps, at a phone's and the desktop's window sizes: the way back is the
// packaged arrow picture of every other back button (a text '>' is drawn mirrored in a
// right-to-left line), and every row's words are at least 20 dp tall and fit their place.
TEST_F(ParentsCornerTest, TheWayBackIsAnArrowAndTheRowsReadAtArmsLength) {
  for (auto [w, h] :
       {std::pair{720, 1280}, std::pair{1280, 720}, std::pair{2400, 1080}, std::pair{1080, 2400}}) {
    SCOPED_TRACE(testing::Message() << w << "x" << h);
    // Resized before the corner opens, so the scene is laid out for this window from its first
    // frame.
    backend_->resizeWindow(w, h, false);
    openCorner();
    SceneObject& back = object("CornerBackBTN");
    EXPECT_EQ(back.find("Label"), nullptr) << "a text arrow";
    SceneObject* icon = back.find("Icon");
    ASSERT_NE(icon, nullptr);
    const Image* picture = icon->getComponent<Image>();
    const TextureRef packaged = loadPicture("icons/Previous");
    ASSERT_TRUE(picture && picture->sprite && packaged);
    // Compares the picture itself, so an Icon object that holds some other picture fails.
    EXPECT_TRUE(picture->sprite->pixels == packaged->pixels);

    int texts = 0;
    for (int n = 1; n <= 3; ++n)
      for (const char* band : {"Name", "Status", "Missed"}) {
        SCOPED_TRACE(cat("LetterRow", n, "/", band));
        SceneObject& o = *object(cat("LetterRow", n)).find(band);
        Text& t = *o.getComponent<Text>();
        const Rect units = o.getComponent<LayoutRect>()->worldRect();
        // Window pixels for one canvas unit, from the same rectangle measured both ways. It turns
        // the font size into dp below: at 1.5 pixels a unit and 2 pixels a dp, for example, a size
        // of 40 is 30 dp.
        const float pxPerUnit = Canvas::of(o)->rectToWindow(units).height / units.height;
        EXPECT_GE(t.fontSize * pxPerUnit / Canvas::pixelsPerDp(), 20);
        // The laid-out lines times the height of one must fit the band; the half unit allows for
        // rounding.
        EXPECT_LE(t.updateLayout().size() * t.lineHeight(), units.height + 0.5f) << t.text();
        ++texts;
      }
    EXPECT_EQ(texts, 9);
  }
}

TEST_F(ParentsCornerTest, TheSettingsFileIsReadSafely) {
  // Two kinds of bad content are told apart. A value out of range is brought back into it: volume
  // 400 gives 100, quality -3 gives 0 and 9 gives 2, and an unknown language gives "ar". The huge
  // volume is 2^64 - 1, which is -1 as a signed 64-bit number, and 0 is expected. Another version,
  // a fractional volume, missing keys, a list or text that is not JSON make the whole file unread.
  const struct {
    const char* content;
    bool read;
    const char* language;
    int volume, quality;
  } table[] = {
      {R"({"version": 1, "language": "en", "volume": 40, "quality": 1})", true, "en", 40, 1},
      {R"({"version": 1, "language": "fr", "volume": 400, "quality": -3})", true, "ar", 100, 0},
      {R"({"version": 1, "language": "en", "volume": 18446744073709551615, "quality": 9})", true,
       "en", 0, 2},
      {R"({"version": 2, "language": "en", "volume": 40, "quality": 1})", false},
      {R"({"version": 1, "language": "en", "volume": 0.5, "quality": 1})", false},
      {R"({"version": 1, "language": "en"})", false},
      {"[1, 2]", false},
      {"not json", false},
  };
  for (const auto& c : table) {
    SCOPED_TRACE(c.content);
    auto parsed = ParentSettings::parse(c.content);
    ASSERT_EQ(bool(parsed), c.read);
    // Rows that are not read leave out the expected values, so their language is a null pointer
    // and must not be compared.
    if (!c.read) continue;
    EXPECT_EQ(parsed->language, c.language);
    EXPECT_EQ(parsed->volume, c.volume);
    EXPECT_EQ(parsed->quality, c.quality);
  }
  // A damaged file leaves the defaults, with one error line.
  ASSERT_TRUE(DataFolder::write(ParentSettings::FileName, "{"));
  clearTraceHistory();
  ParentSettings::load();
  EXPECT_EQ(AppSettings::current().SoundVolume, 100);
  EXPECT_TRUE(
      traceContains("The parent's settings parent-settings.json could not be read (not "
                    "JSON); the defaults hold"));
}

TEST_F(ParentsCornerTest, TheCornerOpensFromTheMainScreenOnlyThroughTheGate) {
  ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
  frames(2);
  tap("ParentsCornerBTN");
  // 90 frames are a second and a half, half of what the gate asks for.
  press("ParentsCornerBTN", 90);
  frames(2);
  EXPECT_EQ(SceneManager::current()->name(), "Main") << "a tap or half a hold does nothing";
  const Point at = centreOf("ParentsCornerBTN");
  Input::pressPointer(at);
  frames(181);
  Input::releasePointer(at);
  frames(2);
  EXPECT_TRUE(traceContains("Parent's gate opened: ParentsCornerBTN"));
  EXPECT_EQ(SceneManager::current()->name(), "ParentsCorner");
  tap("CornerBackBTN");
  frames(1);
  EXPECT_EQ(SceneManager::current()->name(), "Main");

  // Opened directly this time, without the gate, as only the way out by the back key is tested
  // here.
  openCorner();
  Input::pressBackKey();
  frames(2);
  EXPECT_EQ(SceneManager::current()->name(), "Main") << "the back key goes back too";
}

}  // namespace
