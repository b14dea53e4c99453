// What a child sees on the main screen and the video view, at phones' portrait windows, a desktop
// window and a wide phone in landscape, with ads on as on a phone and a review due or not: arrows
// drawn as pictures that point where they go, lesson numbers that do not look like a letter, stars
// a child notices, no button over another, the unit's title on one line in its bar, the video
// address clear of the controls, and the developer's meter shown only when asked for.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "AppScenesFixture.h"
#include "catalog/AppSettings.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonProgress.h"
#include "lessons/ReviewDay.h"
#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Trace.h"
#include "platform/media/Picture.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"
#include "scenes/SceneKit.h"
#include "shell/MainHandeler.h"
#include "shell/Pop.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

namespace {

using namespace engine;

struct WindowCase {
  int width, height;
  // As on a phone, where the ad button shows, with ads switched on (the travel button too).
  bool adsOnAndroid = false;
  // A question answered wrong today: the review button ends the title's bar.
  bool reviewDue = false;
};

void PrintTo(const WindowCase& c, std::ostream* out) {
  *out << c.width << "x" << c.height << (c.adsOnAndroid ? ", ads on as on a phone" : "")
       << (c.reviewDue ? ", a review due" : "");
}

class MainScreenLook : public testing_support::AppScenesFixture,
                       public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    installFontMeasure();  // words measured as the screen draws them
    backend_->resizeWindow(GetParam().width, GetParam().height, false);
    data_ = testing_support::makeTempDir("huroof-main-look-");
    saved_ = DataFolder::path();
    DataFolder::setPath(data_);
    lessons::LessonProgress::load();
    if (GetParam().reviewDue)
      lessons::LessonProgress::recordAnswer(
          {{"ب", lessons::AnswerKind::TrueFalse, "u1l2p4s1"}, false, lessons::today()});
    if (GetParam().adsOnAndroid) Application::setPlatform(Platform::Android);
  }
  void TearDown() override {
    iStaticVars::ShowAds = false;
    Application::setPlatform(Platform::Other);
    lessons::LessonProgress::reset();
    TextMeasure::install(nullptr);
    DataFolder::setPath(saved_);
    std::filesystem::remove_all(data_);
    AppScenesFixture::TearDown();
  }
  Scene& openMain() {
    EXPECT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(2);
    Scene& scene = *SceneManager::current();
    if (GetParam().adsOnAndroid) {
      scene.findComponent<MainHandeler>()->EnableAds();
      frames(2);
    }
    return scene;
  }
  static Rect windowRect(const SceneObject& o) {
    return Canvas::of(o)->rectToWindow(o.getComponent<LayoutRect>()->worldRect());
  }
  static bool overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height &&
           b.y < a.y + a.height;
  }
  std::filesystem::path data_, saved_;
};

std::string pathOf(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

void shownControls(const SceneObject& o, std::vector<const SceneObject*>& out) {
  if (!o.activeSelf()) return;
  if (o.getComponent<Selectable>()) out.push_back(&o);
  for (const auto& child : o.children()) shownControls(*child, out);
}

// Every arrow is a packaged picture, on (pointing left) or back (pointing right), and no caption
// of a text arrow, which a right-to-left line mirrors.
TEST_P(MainScreenLook, ArrowsArePicturesThatPointWhereTheyGo) {
  Scene& scene = openMain();
  struct Case {
    const char* button;
    const char* picture;
  } cases[] = {{"NextUnitBTN", "icons/Next"},
               {"PrevUnitBTN", "icons/Previous"},
               {"nextVedioPartBTN", "icons/Next"},
               {"prevVedioPartBTN", "icons/Previous"},
               {"BackBTN", "icons/Previous"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    SceneObject* button = scene.find(c.button);
    ASSERT_NE(button, nullptr);
    SceneObject* icon = button->find("Icon");
    ASSERT_NE(icon, nullptr);
    const Image* picture = icon->getComponent<Image>();
    ASSERT_NE(picture, nullptr);
    const TextureRef packaged = loadPicture(c.picture);
    ASSERT_TRUE(picture->sprite && packaged);
    EXPECT_TRUE(picture->sprite->pixels == packaged->pixels) << "not " << c.picture;
    EXPECT_EQ(button->find("Label"), nullptr) << "a text arrow beside the picture";
  }
}

// The isolated haa is the same ring as the digit five: a button that shows its letter shows no
// number badge, in both units.
TEST_P(MainScreenLook, NoNumberBesideALetter) {
  Scene& scene = openMain();
  auto& main = *scene.findComponent<MainHandeler>();
  for (int unit = 0; unit < 2; ++unit) {
    if (unit == 1) main.NextUnit();
    frames(2);
    for (int n = 1; SceneObject* button = scene.find("LessonButton" + std::to_string(n)); ++n) {
      SCOPED_TRACE(n);
      ASSERT_FALSE(button->find("Letter")->getComponent<Text>()->text().empty());
      EXPECT_FALSE(button->find("NumberBadge")->activeInHierarchy());
    }
  }
}

// The sign a tapped lesson button shows while the lesson opens stands in the letter's place,
// over all of it: three white dots under ب read as پ. It holds no glyph, its mark has contrast
// on it, and it leaves the name uncovered on the lesson's colour, where the dimmed button showed
// the dark letter on dark green.
TEST_P(MainScreenLook, TheLoadingSignReadsAsNoLetter) {
  Scene& scene = openMain();
  int buttons = 0;
  for (int n = 1; SceneObject* button = scene.find("LessonButton" + std::to_string(n)); ++n) {
    SCOPED_TRACE(n);
    SceneObject* sign = button->find("LoadingSign");
    ASSERT_NE(sign, nullptr);
    sign->setActive(true);
    frames(1);
    const Rect shown = windowRect(*sign), letter = windowRect(*button->find("Letter"));
    EXPECT_TRUE(shown.x <= letter.x + 0.5f && shown.y <= letter.y + 0.5f &&
                shown.x + shown.width >= letter.x + letter.width - 0.5f &&
                shown.y + shown.height >= letter.y + letter.height - 0.5f)
        << "the letter shows beside the sign";
    EXPECT_LE(shown.y + shown.height, windowRect(*button->find("Title")).y + 0.5f)
        << "the sign covers the name";
    EXPECT_EQ(sign->getComponentInChildren<Text>(), nullptr) << "a glyph in the sign";
    const auto* ground = sign->getComponent<Image>();
    ASSERT_TRUE(ground);
    EXPECT_EQ(ground->color.a, 1.f);
    int marks = 0;
    for (const auto& child : sign->children())
      if (const auto* mark = child->getComponent<Graphic>()) {
        ++marks;
        EXPECT_GE(contrastRatio(ground->color, mark->color), 3.f) << pathOf(*child);
      }
    EXPECT_GT(marks, 0);
    sign->setActive(false);
    ++buttons;
  }
  EXPECT_GT(buttons, 0);
}

// A finished lesson's stars: gold, at least 32 pixels, and popping once when they are new (not
// when the list opens with them).
TEST_P(MainScreenLook, StarsAreLargeGoldAndPopWhenNew) {
  lessons::LessonProgress::finish(0, 1, 2);
  Scene& scene = openMain();
  SceneObject* stars = scene.find("LessonButton2")->find("Stars");
  ASSERT_TRUE(stars->activeInHierarchy());
  EXPECT_FALSE(stars->getComponent<Pop>()->playing()) << "old stars pop";

  SDL_Surface* s = backend_->draw(scene);
  ASSERT_NE(s, nullptr);
  const Rect r = windowRect(*stars);
  // The gold of the stars, read off the drawing: the rows and columns it spans.
  const Color gold = scenes::palette::Sun;
  int top = s->h, bottom = -1;
  for (int y = std::max(0, int(r.y)); y < std::min(s->h, int(r.y + r.height)); ++y)
    for (int x = std::max(0, int(r.x)); x < std::min(s->w, int(r.x + r.width)); ++x) {
      Uint8 red, green, blue;
      SDL_GetRGB(static_cast<Uint32*>(s->pixels)[y * (s->pitch / 4) + x], s->format, &red, &green,
                 &blue);
      if (std::abs(red - gold.r * 255) < 8 && std::abs(green - gold.g * 255) < 8 &&
          std::abs(blue - gold.b * 255) < 8) {
        top = std::min(top, y);
        bottom = std::max(bottom, y);
      }
    }
  EXPECT_GE(bottom - top + 1, 32) << "the gold of the stars is too small or missing";

  lessons::LessonProgress::finish(0, 1, 3);
  scene.findComponent<MainHandeler>()->ShowLessonProgress();
  EXPECT_EQ(stars->getComponent<Text>()->text(), "★★★");
  EXPECT_TRUE(stars->getComponent<Pop>()->playing()) << "new stars do not pop";
  const int size = stars->getComponent<Text>()->fontSize;
  frames(60);
  EXPECT_FALSE(stars->getComponent<Pop>()->playing());
  EXPECT_EQ(stars->getComponent<Text>()->fontSize, size) << "the pop does not settle";
}

// No control of the video view's bar covers another, nor the online video mode's address: in a
// narrow window the part buttons covered the replay button and hid under the questions button,
// and the address ran across them.
TEST_P(MainScreenLook, NoControlOfTheVideoBarCoversAnother) {
  Scene& scene = openMain();
  scene.find("YoutubePlayerContainer")->setActive(true);
  scene.find("next_prev_btn")->setActive(true);
  frames(2);
  const char* controls[] = {"nextVedioPartBTN", "prevVedioPartBTN", "PlayPauseBTN", "ReplayBTN",
                            "showQuestionsBTN", "ProgressTrack",    "BackBTN",      "TraceText"};
  for (const char* a : controls)
    for (const char* b : controls)
      if (std::string(a) < b) {
        SCOPED_TRACE(std::string(a) + " and " + b);
        EXPECT_FALSE(overlap(windowRect(*scene.find(a)), windowRect(*scene.find(b))));
      }
}

// Every shown control of the list keeps off every other and off the banner, stays in the window
// and keeps its size for a finger: on a phone in portrait with ads on, the travel and ad buttons
// covered the parent's corner button, in the taller phone's narrower canvas the book's too, and
// the banner the last row of lessons.
TEST_P(MainScreenLook, NoButtonOfTheListCoversAnother) {
  Scene& scene = openMain();
  ASSERT_TRUE(scene.find("ParentsCornerBTN")->activeInHierarchy());
  ASSERT_EQ(scene.find("TarvelButton")->activeInHierarchy(), GetParam().adsOnAndroid);
  ASSERT_EQ(scene.find("mainScreenAdsBtn")->activeInHierarchy(), GetParam().adsOnAndroid);
  ASSERT_EQ(scene.find("ReviewBTN")->activeInHierarchy(), GetParam().reviewDue);
  Rect banner{};
  if (GetParam().adsOnAndroid) {
    ASSERT_TRUE(framesUntil([&] {
      SceneObject* strip = scene.find("AdBanner");
      return strip && strip->activeInHierarchy();
    }));
    banner = windowRect(*scene.find("AdBanner"));
  }
  std::vector<const SceneObject*> controls;
  shownControls(scene.root(), controls);
  const float pxPerDp = Canvas::pixelsPerDp();
  for (const SceneObject* a : controls) {
    const Rect r = windowRect(*a);
    SCOPED_TRACE(cat(pathOf(*a), " at ", r.x, ",", r.y, " ", r.width, "x", r.height));
    EXPECT_GE(std::min(r.width, r.height) / pxPerDp,
              a->name().starts_with("LessonButton") ? 64 : 48);
    EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= GetParam().width + 0.5f &&
                r.y + r.height <= GetParam().height + 0.5f);
    EXPECT_FALSE(overlap(r, banner)) << "under the banner";
    for (const SceneObject* b : controls)
      if (a < b) EXPECT_FALSE(overlap(r, windowRect(*b))) << "under " << pathOf(*b);
  }
}

// The unit's title stands on one line inside its bar, clear of the bar's buttons, in both units:
// it broke into two lines cut by the bar where the bar's row left it too little room (the
// taller phone's narrower canvas, or the review button at the row's end). A title too long even
// for a line of its own (another catalog's) is made smaller, on one line still.
TEST_P(MainScreenLook, TheUnitTitleFitsItsBarOnOneLine) {
  Scene& scene = openMain();
  auto& main = *scene.findComponent<MainHandeler>();
  const auto units = iStaticVars::units;
  const std::string longTitle =
      "حروف الهجاء العربية كلها من حرف الألف إلى حرف الياء مع كلماتها وصورها وأصواتها";
  for (int step = 0; step < 3; ++step) {
    SCOPED_TRACE(step < 2 ? "unit " + std::to_string(step) : "a long title");
    if (step == 1) main.NextUnit();
    if (step == 2) {
      iStaticVars::units.at(iStaticVars::CurrentUnitID) = longTitle;
      main.setCurrentUnit();
    }
    frames(2);
    Text& title = *main.UnitTitle;
    const auto lines = title.updateLayout();
    ASSERT_EQ(lines.size(), 1u) << title.text();
    EXPECT_LE(lines[0].width, title.rect()->width());
    EXPECT_LE(title.lineHeight(), title.rect()->height());
    const Rect box = windowRect(title.object());
    const Rect bar = windowRect(*scene.find("TitleBar"));
    EXPECT_TRUE(box.x >= bar.x - 0.5f && box.y >= bar.y - 0.5f &&
                box.x + box.width <= bar.x + bar.width + 0.5f &&
                box.y + box.height <= bar.y + bar.height + 0.5f)
        << "the title at " << box.x << "," << box.y << " " << box.width << "x" << box.height
        << ", its bar at " << bar.x << "," << bar.y << " " << bar.width << "x" << bar.height;
    for (const char* name : {"PrevUnitBTN", "ResetProgressBTN", "NextUnitBTN", "ReviewBTN"}) {
      const SceneObject& button = *scene.find(name);
      if (button.activeInHierarchy()) EXPECT_FALSE(overlap(box, windowRect(button))) << name;
    }
  }
  iStaticVars::units = units;
}

// The phones' portrait windows, with ads on as on a phone and a review due, where the list's
// buttons and title ran into each other.
INSTANTIATE_TEST_SUITE_P(
    PhoneAndDesktopSizes, MainScreenLook,
    testing::Values(WindowCase{720, 1280}, WindowCase{1280, 720}, WindowCase{2400, 1080},
                    WindowCase{1080, 2400}, WindowCase{720, 1280, true, false},
                    WindowCase{720, 1280, true, true}, WindowCase{1080, 2400, true, true},
                    WindowCase{1080, 2400, false, true}, WindowCase{1280, 720, true, true},
                    WindowCase{2400, 1080, true, true}),
    [](const auto& info) {
      return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
             (info.param.adsOnAndroid ? "_AdsOnAndroid" : "") +
             (info.param.reviewDue ? "_ReviewDue" : "");
    });

// The ad controller's frame-rate meter and status line are on the main screen, hidden unless the
// setting asks for them; the status goes to the trace either way.
TEST(MainScreenMeter, ShownOnlyWithTheSettingAndTheStatusTraced) {
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked ? "with --show-fps-meter" : "without");
    const std::filesystem::path dir = testing_support::makeTempDir("huroof-meter-");
    const auto run = testing_support::runApp(
        "wait-trace \"Ads status: Initialization complete\"\nframes 30\ndump " +
            (dir / "tree.json").string() + "\n",
        asked ? std::vector<std::string>{"--show-fps-meter"} : std::vector<std::string>{});
    ASSERT_EQ(run.status, 0) << run.err;
    const auto tree = nlohmann::json::parse(testing_support::readFile(dir / "tree.json"));
    const nlohmann::json* meter = testing_support::findNamed(tree, "FpsMeter");
    ASSERT_NE(meter, nullptr);
    EXPECT_EQ(meter->at("shown"), asked);
    if (asked) {
      EXPECT_TRUE(meter->at("text").get<std::string>().ends_with(" fps")) << *meter;
      const nlohmann::json* status = testing_support::findNamed(*meter, "StatusText");
      ASSERT_NE(status, nullptr);
      EXPECT_EQ(status->at("text"), "Initialization complete");
    }
    std::filesystem::remove_all(dir);
  }
}

}  // namespace
