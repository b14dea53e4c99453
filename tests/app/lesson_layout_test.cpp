// The lesson screen uses the window at the sizes of a phone in portrait, a desktop window and a
// wide phone in landscape and in portrait: the picture and the answers stand inside the window,
// clear of each other and of the navigation bar, and on the wide screen the picture is a good part
// of it (issue 18: it was 4.5 % of a 2400 x 1080 window, and 15 % of its height).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "AppScenesFixture.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "platform/engine/Application.h"
#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/LessonScreenLayout.h"
#include "scenes/SceneKit.h"
#include "shell/MainHandeler.h"

using scenes::lessonScreen::ChoiceCount;

namespace {

using namespace engine;

struct WindowCase {
  int width, height;
  bool banner = false;  // ads on: the strip under the screen is the banner's
};

class LessonLayout : public testing_support::AppScenesFixture,
                     public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    backend_->resizeWindow(GetParam().width, GetParam().height, false);
    openLesson();
  }

  // The main screen built afresh in the window as it is, with the lesson screen open; with ads
  // on, the screen's bottom stands over the banner's strip from the start.
  void openLesson() { openLesson(GetParam().banner); }
  void openLesson(bool ads) {
    // Ads stay on for the process once a scene switched them on; only a case with the banner
    // measures their strip.
    iStaticVars::ShowAds = ads;
    ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(1);
    SceneObject* panel = SceneManager::current()->find("AllLessonsPannel");
    ASSERT_TRUE(panel);
    panel->setActive(true);
    h_ = panel->getComponent<LessonHanderl>();
    iStaticVars::CurrentUnitID = 0;
    iStaticVars::CurrentLessonID = 1;  // the ba: every kind of step, pictures of 4:3
    h_->StrartLesson("حروف الهجاء 1", "حرف الباء");
  }

  // Shows the first step of the paragraph at file index `paragraph`, laid out.
  void showParagraph(int paragraph) {
    h_->CurrentParagraphID = paragraph;
    h_->CurrentSubTextOfParagraphID = 0;
    h_->setUpScreenForCurrentParagraph();
    frames(2);  // the fitter's and the grid's passes
  }

  // A finger's tap on the middle of a control, past the move guard of the step before.
  void tap(const std::string& name) {
    frames(120);
    const Rect r = window(name);
    tapAt({r.x + r.width / 2, r.y + r.height / 2});  // then the answers' places, the layout pass
  }
  // The paragraph jumps of the navigation bar tapped up to the paragraph at this file index.
  void jumpToParagraph(int paragraph) {
    for (int jumps = 0; h_->CurrentParagraphID < paragraph && jumps < 8; ++jumps)
      tap("NextParagraphButton");
    ASSERT_EQ(h_->CurrentParagraphID, paragraph);
  }

  // An object's rectangle in window pixels (origin top left).
  Rect window(const std::string& name) {
    SceneObject* o = SceneManager::current()->find(name);
    EXPECT_TRUE(o && o->activeInHierarchy()) << name;
    if (!o) return {};
    return Canvas::of(*o)->rectToWindow(o->getComponent<LayoutRect>()->worldRect());
  }
  std::vector<Rect> windows(const std::vector<std::string>& names) {
    std::vector<Rect> rects;
    for (const std::string& name : names) rects.push_back(window(name));
    return rects;
  }

  static std::string textOf(const Rect& r) {
    return cat(r.x, ",", r.y, " ", r.width, "x", r.height);
  }
  static bool inside(const Rect& r, const Rect& area) {
    return r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
           r.x + r.width <= area.x + area.width + 0.5f &&
           r.y + r.height <= area.y + area.height + 0.5f;
  }
  static bool apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f ||
           a.y + a.height <= b.y + 0.5f || b.y + b.height <= a.y + 0.5f;
  }

  void TearDown() override {
    Application::setPlatform(Platform::Other);
    AppScenesFixture::TearDown();
  }

  LessonHanderl* h_ = nullptr;
};

TEST_P(LessonLayout, PictureAndAnswersUseTheWindowWithoutOverlapping) {
  const WindowCase size = GetParam();
  const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  const Rect nav = window("NavBar");

  // A plain step with its picture: on a wide phone in landscape its text stands beside it, on
  // its left, and the picture takes the height under the header (it was held to the height under
  // the text's band, a quarter of the window's width); elsewhere the text stands over it.
  struct PlainCase {
    int width, height;
    bool textBeside;
    float widthShare;  // the picture's least share of the window's width
  };
  const PlainCase plainCases[] = {{720, 1280, false, 0.9f},
                                  {1280, 720, false, 0.3f},
                                  {2400, 1080, true, 0.3f},
                                  {1080, 2400, false, 0.9f}};
  const auto* plainCase = std::find_if(std::begin(plainCases), std::end(plainCases), [&](auto& c) {
    return c.width == size.width && c.height == size.height;
  });
  ASSERT_NE(plainCase, std::end(plainCases));
  showParagraph(0);
  const Rect plain = window("ImageContainer");
  const Rect plainText = window("ParegraphSubTextObject");
  EXPECT_TRUE(inside(plain, screen));
  EXPECT_TRUE(inside(plainText, screen)) << textOf(plainText);
  EXPECT_TRUE(apart(plain, nav)) << textOf(plain) << " " << textOf(nav);
  EXPECT_TRUE(apart(plain, plainText)) << textOf(plain) << " " << textOf(plainText);
  EXPECT_EQ(plainText.x + plainText.width <= plain.x + 0.5f, plainCase->textBeside)
      << textOf(plainText) << " " << textOf(plain);
  EXPECT_GE(plain.width / screen.width, plainCase->widthShare) << textOf(plain);

  // A tracing step shows only its letter, which grows over the sub-text's place, but no wider
  // than the window: the letter's card and its start points stay whole.
  showParagraph(8);
  const Rect letter = window("ImageContainer");
  EXPECT_TRUE(inside(letter, screen)) << textOf(letter);
  EXPECT_TRUE(apart(letter, nav)) << textOf(letter) << " " << textOf(nav);
  EXPECT_NEAR(letter.x + letter.width / 2, screen.width / 2, 1) << textOf(letter);

  // The mark of an answer stands whole in the window, on the traced letter as beside the pairs
  // of a connect step, which have no one answer to stand on.
  for (int paragraph : {8, 7}) {
    SCOPED_TRACE(paragraph);
    showParagraph(paragraph);
    h_->AnswersEffect(true);
    const Rect mark = window("right_AnswersCaseImageObject");
    EXPECT_TRUE(inside(mark, screen)) << textOf(mark);
  }

  // Complete the answer: its picture, the field and its controls, and the tiles.
  showParagraph(6);
  const Rect picture = window("ImageContainer");
  std::vector<std::string> answers = {"CompleteInputTextField", "CheckMyAnsweButton",
                                      "ShowMyAnsweButton", "DeleteTileButton"};
  for (int k = 1; k <= 4; ++k) answers.push_back("LetterTile" + std::to_string(k));
  for (const std::string& name : answers) {
    SCOPED_TRACE(name);
    const Rect r = window(name);
    EXPECT_TRUE(inside(r, screen));
    EXPECT_TRUE(apart(r, nav));
    EXPECT_TRUE(apart(r, picture));
    EXPECT_TRUE(apart(r, window("ParegraphSubTextObject")))
        << textOf(r) << " " << textOf(window("ParegraphSubTextObject"));
  }
  EXPECT_TRUE(apart(window("CompleteInputTextField"), window("LetterTile1")));

  // The picture's share of the window: in landscape it is as tall as the rows under the text,
  // in portrait as wide as the column.
  const float areaShare = picture.width * picture.height / (screen.width * screen.height);
  if (size.width > size.height) {
    EXPECT_GE(picture.height / screen.height, 0.4f);
    EXPECT_GE(areaShare, 0.09f);
  } else {
    EXPECT_GE(picture.width / screen.width, 0.9f);
    EXPECT_GE(areaShare, 0.25f);
  }
}

// The answers grow into the room the step leaves them: the choices in two rows of two where they
// fit (under the picture, or in its place when the step has none), else in one row as tall as the
// room allows, the pictures keeping their shape; true and false up to half again their size. The
// choices were one row of main-action height, 9 % of a portrait phone's window with the screen
// empty under them.
TEST_P(LessonLayout, ChoicesGrowIntoTheRoomTheyHave) {
  const WindowCase size = GetParam();
  const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  const bool portrait = size.width < size.height;
  auto numbered = [](const std::string& name) {
    std::vector<std::string> names;
    for (int k = 1; k <= ChoiceCount; ++k) names.push_back(name + std::to_string(k));
    return names;
  };
  const std::vector<std::string> truth = {"TrueButton", "FalseButton"};
  const struct {
    int paragraph;
    std::vector<std::string> names;
    float portraitShare, landscapeShare;
    bool keepsShape;
  } kinds[] = {
      {3, truth, 0.1f, 0.08f, false},
      {4, numbered("ChoiceButton"), 0.3f, 0.15f, false},
      {5, numbered("ImageChoice"), 0.15f, 0.12f, true},
  };
  for (const auto& kind : kinds) {
    SCOPED_TRACE(kind.names.front());
    showParagraph(kind.paragraph);
    const Rect nav = window("NavBar");
    std::vector<Rect> choices;
    float area = 0;
    for (const std::string& name : kind.names) {
      const Rect r = window(name);
      const std::string at = cat(name, " ", textOf(r));
      EXPECT_TRUE(inside(r, screen)) << at;
      EXPECT_TRUE(apart(r, nav)) << at;
      EXPECT_TRUE(apart(r, window("ParegraphSubTextObject"))) << at;
      for (const Rect& other : choices) EXPECT_TRUE(apart(r, other)) << at << " " << textOf(other);
      EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), 64) << at;
      if (kind.keepsShape) EXPECT_NEAR(r.width / r.height, 4.f / 3, 0.02f) << at;
      choices.push_back(r);
      area += r.width * r.height;
    }
    EXPECT_GE(area / (screen.width * screen.height),
              portrait ? kind.portraitShare : kind.landscapeShare);
  }
}

// The captions of true and false and of the text choices grew no larger than at a main action's
// size (15 dp in buttons of 160 dp at 720 x 1280): each stands on one line inside its button, as
// tall as a good share of it or as wide as its button, large for a child who cannot read yet.
TEST_P(LessonLayout, CaptionsGrowWithTheirButtons) {
  std::vector<std::string> choices;
  for (int k = 1; k <= ChoiceCount; ++k) choices.push_back("ChoiceButton" + std::to_string(k));
  const struct {
    int paragraph;
    std::vector<std::string> buttons;
  } kinds[] = {{3, {"TrueButton", "FalseButton"}}, {4, choices}};
  for (const auto& kind : kinds) {
    jumpToParagraph(kind.paragraph);
    for (const std::string& name : kind.buttons) {
      SCOPED_TRACE(name);
      const Rect button = window(name);
      SceneObject* label = SceneManager::current()->find(name)->find("Label");
      ASSERT_TRUE(label);
      auto* text = label->getComponent<Text>();
      ASSERT_TRUE(text && !text->text().empty());
      const LayoutRect* rect = label->getComponent<LayoutRect>();
      const Rect room = Canvas::of(*label)->rectToWindow(rect->worldRect());
      const float scale = room.height / rect->height();  // layout units to window pixels
      const std::vector<TextLine>& lines = text->updateLayout();
      ASSERT_EQ(lines.size(), 1u) << text->text();
      const float height = text->lineHeight() * scale;
      const std::string at = cat(textOf(button), " caption ", lines[0].width * scale, "x", height);
      EXPECT_LE(lines[0].width * scale, room.width + 0.5f) << at;
      EXPECT_LE(height, room.height + 0.5f) << at;
      EXPECT_TRUE(inside(room, button)) << at;
      // A quarter of its button's height, or a word as wide as a narrow button lets it be.
      EXPECT_TRUE(height / button.height >= 0.25f || lines[0].width * scale >= 0.8f * room.width)
          << at;
      EXPECT_GE(height / Canvas::pixelsPerDp(), 24) << at;
    }
  }
}

// Issue 18: the screen was laid out once, when it was built, and a desktop window resized later
// kept the old places. A step shown at this size and resized stands where a screen built at the
// new size puts it, and keeps what was typed, and the lines of the pairs joined.
TEST_P(LessonLayout, FollowsTheWindowWhenItIsResized) {
  const WindowCase from = GetParam();
  const std::vector<std::string> names = {"HeaderTextObject",   "ParegraphSubTextObject",
                                          "ImageContainer",     "CompleteInputTextField",
                                          "CheckMyAnsweButton", "LetterTile1",
                                          "DeleteTileButton",   "NavBar"};
  auto places = [&] { return windows(names); };
  const WindowCase sizes[] = {{720, 1280}, {1280, 720}, {2400, 1080}, {1080, 2400}};
  for (const WindowCase to : sizes) {
    if (to.width == from.width && to.height == from.height) continue;
    SCOPED_TRACE(cat("to ", to.width, "x", to.height));
    backend_->resizeWindow(to.width, to.height, false);
    openLesson();
    showParagraph(6);
    const std::vector<Rect> built = places();

    backend_->resizeWindow(from.width, from.height, false);
    openLesson();
    showParagraph(6);
    h_->ClickOnLetterTile(1);
    const std::string typed = h_->CompleteInputTextField->text();
    ASSERT_FALSE(typed.empty());
    backend_->resizeWindow(to.width, to.height, false);
    frames(2);
    const std::vector<Rect> resized = places();
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_NEAR(resized[i].x, built[i].x, 0.5f) << names[i];
      EXPECT_NEAR(resized[i].y, built[i].y, 0.5f) << names[i];
      EXPECT_NEAR(resized[i].width, built[i].width, 0.5f) << names[i];
      EXPECT_NEAR(resized[i].height, built[i].height, 0.5f) << names[i];
    }
    EXPECT_EQ(h_->CompleteInputTextField->text(), typed);
  }

  // A connect step with a pair joined: after a resize its line still runs between the pair.
  backend_->resizeWindow(from.width, from.height, false);
  openLesson();
  showParagraph(7);
  for (int top = 1; top <= h_->maxConnectNumber && h_->ConnectedPairsCount() == 0; ++top)
    for (int bottom = h_->maxConnectNumber + 1;
         bottom <= 2 * h_->maxConnectNumber && h_->ConnectedPairsCount() == 0; ++bottom) {
      h_->ClickOnConnectBoutton(top);
      h_->ClickOnConnectBoutton(bottom);
      if (h_->ConnectedPairsCount() == 0) continue;
      const WindowCase to =
          from.width > from.height ? WindowCase{720, 1280} : WindowCase{2400, 1080};
      backend_->resizeWindow(to.width, to.height, false);
      frames(2);
      const LineWidget* line = nullptr;
      for (LineWidget* l : h_->ConnectLinesArray)
        if (!l->points.empty()) line = l;
      ASSERT_TRUE(line);
      const auto* lineRect = line->object().getComponent<LayoutRect>();
      for (int place : {top, bottom}) {
        SceneObject* item = (place <= h_->maxConnectNumber
                                 ? h_->ConnectFirstRowArray
                                 : h_->ConnectSecondRowArray)[(place - 1) % h_->maxConnectNumber];
        const Vec2 centre =
            lineRect->toLocal(item->getComponent<LayoutRect>()->worldRect().center());
        const bool onLine = std::any_of(line->points.begin(), line->points.end(), [&](Vec2 p) {
          return std::abs(p.x - centre.x) < 0.5f && std::abs(p.y - centre.y) < 0.5f;
        });
        EXPECT_TRUE(onLine) << "place " << place;
      }
    }
  EXPECT_EQ(h_->ConnectedPairsCount(), 1);
}

// Ads switched on while a step is shown raise the screen's bottom over the banner's strip: the
// step then stands where a screen built with the strip puts it, and where it stood before once
// ads are off again.
TEST_P(LessonLayout, FollowsTheBannersStripBothWays) {
  const std::vector<std::string> names = {"HeaderTextObject", "ParegraphSubTextObject",
                                          "ImageContainer",   "CompleteInputTextField",
                                          "LetterTile1",      "NavBar"};
  auto places = [&] { return windows(names); };
  auto expectAt = [&](const std::vector<Rect>& rects, const std::vector<Rect>& wanted) {
    for (std::size_t i = 0; i < names.size(); ++i) {
      EXPECT_NEAR(rects[i].x, wanted[i].x, 0.5f) << names[i];
      EXPECT_NEAR(rects[i].y, wanted[i].y, 0.5f) << names[i];
      EXPECT_NEAR(rects[i].width, wanted[i].width, 0.5f) << names[i];
      EXPECT_NEAR(rects[i].height, wanted[i].height, 0.5f) << names[i];
    }
  };
  auto adsOn = [&](bool on) {
    iStaticVars::ShowAds = on;
    SceneManager::current()->findComponent<MainHandeler>()->IsAdsEnable();
  };
  openLesson(true);
  showParagraph(6);
  const std::vector<Rect> withStrip = places();

  openLesson();
  showParagraph(6);
  const std::vector<Rect> without = places();
  adsOn(true);
  frames(2);
  {
    SCOPED_TRACE("ads on");
    expectAt(places(), withStrip);
  }
  adsOn(false);
  frames(2);
  {
    SCOPED_TRACE("ads off again");
    expectAt(places(), without);
  }
}

// A connect step, reached by the paragraph jumps a child taps, with a pair joined by taps: the
// rows leave the lines room to be told apart, at least a third of an item's height (on a desktop
// window they were 58 pixels apart under items of 124, and on a wide phone 13 under items of
// 208), and no more than an item's height (a tall phone's rows stood 1290 pixels apart); the
// text items are main actions; the line is dark on the paper and apart from the word items (it
// was their teal).
TEST_P(LessonLayout, ConnectRowsLeaveTheLinesRoomInAColourOfTheirOwn) {
  jumpToParagraph(7);
  std::vector<Rect> rows[2];
  float itemHeight = 0;
  std::optional<Color> tile;  // a word item's colour
  for (int place = 1; place <= 2 * h_->maxConnectNumber; ++place) {
    SceneObject* item = SceneManager::current()->find("ConnectItem" + std::to_string(place));
    if (!item || !item->activeInHierarchy()) continue;
    const Rect r = window(item->name());
    rows[place > h_->maxConnectNumber].push_back(r);
    itemHeight = std::max(itemHeight, r.height);
    if (item->find("Picture")->activeSelf()) continue;
    tile = item->getComponent<Button>()->colors.normalColor;
    EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), 64)
        << item->name() << " " << textOf(r);
  }
  ASSERT_FALSE(rows[0].empty() || rows[1].empty());
  ASSERT_TRUE(tile);
  float firstBottom = 0, secondTop = 1e9f;
  for (const Rect& r : rows[0]) firstBottom = std::max(firstBottom, r.y + r.height);
  for (const Rect& r : rows[1]) secondTop = std::min(secondTop, r.y);
  const float gap = secondTop - firstBottom;
  EXPECT_GE(gap, itemHeight / 3 - 0.5f) << "items of " << itemHeight;
  EXPECT_LE(gap, itemHeight + 0.5f) << "items of " << itemHeight;

  for (int top = 1; top <= h_->maxConnectNumber && h_->ConnectedPairsCount() == 0; ++top)
    for (int bottom = h_->maxConnectNumber + 1;
         bottom <= 2 * h_->maxConnectNumber && h_->ConnectedPairsCount() == 0; ++bottom) {
      const std::string first = "ConnectItem" + std::to_string(top);
      const std::string second = "ConnectItem" + std::to_string(bottom);
      if (!SceneManager::current()->find(first)->activeInHierarchy() ||
          !SceneManager::current()->find(second)->activeInHierarchy())
        continue;
      tap(first);
      tap(second);
    }
  ASSERT_EQ(h_->ConnectedPairsCount(), 1);
  const LineWidget* line = nullptr;
  for (LineWidget* l : h_->ConnectLinesArray)
    if (!l->points.empty()) line = l;
  ASSERT_TRUE(line);
  const Color paper =
      SceneManager::current()->find("AllLessonsPannel")->getComponent<Image>()->color;
  EXPECT_GE(contrastRatio(line->color, paper), 3.f) << engine::textOf(line->color);
  EXPECT_GE(contrastRatio(line->color, *tile), 3.f) << engine::textOf(line->color);
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktopSizes, LessonLayout,
                         testing::Values(WindowCase{720, 1280}, WindowCase{1280, 720},
                                         WindowCase{2400, 1080}, WindowCase{1080, 2400}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace

namespace {

// Landscape windows too short for the field over its tiles under a line of text: a wide phone with
// the banner's strip, and a desktop window three times as wide as tall, with and without it,
// where the tiles stand beside the field. Every answer of every kind of question lies on the
// lesson screen above the navigation bar, clear of the text, the picture and each other, and at
// its size for a finger.
using ShortLandscape = LessonLayout;

TEST_P(ShortLandscape, AnswersStayClearOfTheNavigationBarAndTheText) {
  const Rect screen = window("AllLessonsPannel");
  const Rect nav = window("NavBar");
  for (int paragraph : {3, 4, 5, 6, 7}) {
    SCOPED_TRACE(paragraph);
    showParagraph(paragraph);
    std::vector<SceneObject*> answers;
    std::vector<SceneObject*> all{SceneManager::current()->find("QuestionArea"),
                                  SceneManager::current()->find("ConnectPanel")};
    for (std::size_t i = 0; i < all.size(); ++i) {
      for (const auto& child : all[i]->children()) all.push_back(child.get());
      if (all[i]->activeInHierarchy() && all[i]->getComponent<Selectable>())
        answers.push_back(all[i]);
    }
    ASSERT_FALSE(answers.empty());
    std::vector<Rect> taken = {window("ParegraphSubTextObject"), window("HeaderTextObject")};
    if (SceneManager::current()->find("ImageContainer")->activeInHierarchy())
      taken.push_back(window("ImageContainer"));
    for (std::size_t i = 0; i < answers.size(); ++i) {
      const Rect r = window(answers[i]->name());
      const std::string at = answers[i]->name() + " " + textOf(r);
      EXPECT_TRUE(inside(r, screen)) << at;
      EXPECT_TRUE(apart(r, nav)) << at;
      for (const Rect& other : taken) EXPECT_TRUE(apart(r, other)) << at << " " << textOf(other);
      for (std::size_t j = 0; j < i; ++j)
        EXPECT_TRUE(apart(r, window(answers[j]->name()))) << at << " " << answers[j]->name();
      EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), 48) << at;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(WideShortWindows, ShortLandscape,
                         testing::Values(WindowCase{2400, 1080, true}, WindowCase{1280, 720, true},
                                         WindowCase{3000, 1000}, WindowCase{3000, 1000, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) +
                                  (info.param.banner ? "WithBanner" : "");
                         });

// A tall phone in portrait, with and without the banner's strip (as on a phone, where it comes):
// the picture is as wide as the column and no taller, and the answers under it stood at the top of
// their room, leaving a quarter of the window empty above the navigation bar (true and false), and
// the delete tile wrapped alone under small letter tiles. Reached by the paragraph jumps a child
// taps, each kind's answers grow into the room down to the navigation bar, at a finger's size for
// the main actions, clear of each other: at most this share of the window is left empty under them
// (under two rows of text choices, the praise's room; true and false no taller than half again
// their width). Picture choices keep their shape and reach across the room, which is narrower than
// they would need to fill its height.
using TallPortrait = LessonLayout;

TEST_P(TallPortrait, AnswersGrowIntoTheRoomAboveTheNavigationBar) {
  const WindowCase size = GetParam();
  const Rect screen{0, 0, static_cast<float>(size.width), static_cast<float>(size.height)};
  if (size.banner) {
    Application::setPlatform(Platform::Android);  // where a banner comes, and keeps its strip
    openLesson();
    ASSERT_LT(window("AllLessonsPannel").height, screen.height);
  }
  auto numbered = [](const std::string& name, int count) {
    std::vector<std::string> names;
    for (int k = 1; k <= count; ++k) names.push_back(name + std::to_string(k));
    return names;
  };
  std::vector<std::string> complete = numbered("LetterTile", 4);
  complete.insert(complete.end(), {"DeleteTileButton", "CheckMyAnsweButton", "ShowMyAnsweButton",
                                   "CompleteInputTextField"});
  const struct {
    int paragraph;
    std::vector<std::string> answers;
    float emptyShare;  // the most of the window's height left empty under them
    float widthShare;  // the least share of the area's width each takes
  } kinds[] = {
      {3, {"TrueButton", "FalseButton"}, 1.f / 8, 0},
      {4, numbered("ChoiceButton", ChoiceCount), 1.f / 8, 0},
      {5, numbered("ImageChoice", ChoiceCount), 1, 0.45f},
      {6, complete, 1.f / 12, 0},
  };
  const std::vector<std::string> forTheFinger = {"ShowMyAnsweButton", "CompleteInputTextField"};
  for (const auto& kind : kinds) {
    jumpToParagraph(kind.paragraph);
    SCOPED_TRACE(kind.answers.front());
    const Rect nav = window("NavBar");
    const Rect area = window("QuestionArea");
    std::vector<Rect> answers;
    float lowest = 0;
    for (const std::string& name : kind.answers) {
      const Rect r = window(name);
      const std::string at = cat(name, " ", textOf(r));
      EXPECT_TRUE(inside(r, screen)) << at;
      EXPECT_TRUE(apart(r, nav)) << at;
      EXPECT_TRUE(apart(r, window("ParegraphSubTextObject"))) << at;
      for (const Rect& other : answers) EXPECT_TRUE(apart(r, other)) << at << " " << textOf(other);
      const bool finger = std::ranges::find(forTheFinger, name) != forTheFinger.end();
      EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), finger ? 48 : 64) << at;
      EXPECT_GE(r.width / area.width, kind.widthShare) << at;
      answers.push_back(r);
      lowest = std::max(lowest, r.y + r.height);
    }
    EXPECT_LE((nav.y - lowest) / screen.height, kind.emptyShare) << "answers down to " << lowest;
  }
}

// The first step of a lesson, its picture with its text and no question, stood at the top of a
// tall phone and left the lower half of the window empty: the picture, as wide as the column,
// can be no taller. Its text stands under it, larger, and the two in the middle of the room
// between the header and the navigation bar.
TEST_P(TallPortrait, APlainStepSpreadsOverTheRoom) {
  const WindowCase size = GetParam();
  if (size.banner) {
    Application::setPlatform(Platform::Android);  // where a banner comes, and keeps its strip
    openLesson();
  }
  frames(2);
  ASSERT_EQ(h_->CurrentStep, 1);
  const Rect header = window("HeaderTextObject");
  const Rect picture = window("ImageContainer");
  const Rect textRect = window("ParegraphSubTextObject");
  const Rect nav = window("NavBar");
  auto* text = SceneManager::current()->find("ParegraphSubTextObject")->getComponent<Text>();
  auto* headerText = SceneManager::current()->find("HeaderTextObject")->getComponent<Text>();
  ASSERT_TRUE(text && headerText && !text->text().empty());
  // The text's lines stand in the middle of its place: where its words end.
  const float scale = textRect.height / text->rect()->height();
  const float lines = static_cast<float>(text->updateLayout().size()) * text->lineHeight() * scale;
  const float wordsBottom = textRect.y + (textRect.height + lines) / 2;
  const std::string at = cat("picture ", textOf(picture), " text ", textOf(textRect));
  EXPECT_TRUE(apart(picture, textRect)) << at;
  EXPECT_LE(picture.y + picture.height, textRect.y + 0.5f) << "the text under the picture " << at;
  EXPECT_LE(wordsBottom, nav.y) << at;
  const float above = picture.y - (header.y + header.height), under = nav.y - wordsBottom;
  EXPECT_LE(under / size.height, 0.25f) << at << " words down to " << wordsBottom;
  EXPECT_NEAR(above / size.height, under / size.height, 0.1f) << at;
  EXPECT_GE(text->fontSize, 1.5f * headerText->fontSize) << "the text larger than its header";
}

INSTANTIATE_TEST_SUITE_P(TallPhone, TallPortrait,
                         testing::Values(WindowCase{1080, 2400}, WindowCase{1080, 2400, true}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height) +
                                  (info.param.banner ? "WithBanner" : "");
                         });

// The screen's shape picks its arrangement: the answers stand beside the picture from the height
// where the tallest of them (the field over its tiles) fit under a line of text, and the tiles
// beside the field where even the height from the top bar down is too short for the two rows.
TEST(LessonScreenArrangement, TheScreensShapePicksWhereTheAnswersStand) {
  using namespace scenes;
  using namespace scenes::lessonScreen;
  enum class Answers { Under, Beside, OnTheLeft, OnTheLeftInOneRow };
  struct Case {
    Vec2 screen;
    Answers answers;
  };
  const Case cases[] = {
      {{720, 1280}, Answers::Under},     {{1280, 1280.5f}, Answers::Under},
      {{1280, 1280}, Answers::Beside},   {{1280, 720}, Answers::Beside},
      {{1280, 638}, Answers::Beside},    {{1280, 637.5f}, Answers::OnTheLeft},
      {{1280, 520}, Answers::OnTheLeft}, {{1280, 519.5f}, Answers::OnTheLeftInOneRow},
  };
  const float tallestAnswers = 2 * MainTouch + RowGap;
  for (const Case& c : cases) {
    SCOPED_TRACE(cat(c.screen.x, "x", c.screen.y));
    const StepLayout layout = stepLayoutFor(c.screen);
    EXPECT_EQ(layout.answersBeside, c.answers != Answers::Under);
    const bool onTheLeft =
        c.answers == Answers::OnTheLeft || c.answers == Answers::OnTheLeftInOneRow;
    EXPECT_EQ(layout.headerLeft > Margin, onTheLeft);
    EXPECT_EQ(layout.tilesBesideField, c.answers == Answers::OnTheLeftInOneRow);
    // Wherever they stand, the answers have the room of the tallest, but in one row.
    if (c.answers != Answers::OnTheLeftInOneRow) EXPECT_GE(layout.questionSize.y, tallestAnswers);
  }
}

}  // namespace
