// What a child sees and touches. Small fingers: every control of every learner's scene is at least
// 48 dp on its short side, and the main actions (a lesson, an answer, the next step, a page) at
// least 64 dp, at the window sizes of a phone in portrait, a desktop window and a wide phone in
// landscape. Hidden controls count too (the lesson screen's, the notices'), at the size they are
// shown at. And every caption on a coloured button, the lesson buttons' catalog colours included,
// and every picture on the main screen's picture buttons has a contrast of 3:1 or more.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "AppScenesFixture.h"
#include "catalog/CatalogFile.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "platform/engine/Application.h"
#include "platform/engine/Trace.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/Scenes.h"
#include "shell/MainHandeler.h"
#include "video/VideoProgressBar.h"

namespace {

using namespace engine;

struct WindowCase {
  int width, height;
};

class TouchTargets : public testing_support::AppScenesFixture,
                     public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    backend_->resizeWindow(GetParam().width, GetParam().height, false);
  }
};

// What a child does most: open a lesson, answer (a letter tile types one letter of it), go on,
// turn a page.
bool isMainAction(const SceneObject& o) {
  static const std::set<std::string> names = {
      "showQuestionsBTN", "TrueButton",    "FalseButton",   "ChoiceButton1",
      "ChoiceButton2",    "ChoiceButton3", "ChoiceButton4", "ImageChoice1",
      "ImageChoice2",     "ImageChoice3",  "ImageChoice4",  "CheckMyAnsweButton",
      "NextButton",       "PrevButton",    "NextPageBTN",   "PrevPageBTN"};
  return names.count(o.name()) > 0 || o.name().starts_with("LessonButton") ||
         o.name().starts_with("LetterTile") || o.name() == "DeleteTileButton";
}

// What a child does most on the drawing board: draw, rub out, take back, pick a colour.
bool isBoardMainAction(const SceneObject& o) {
  static const std::set<std::string> names = {"ModeBTN0", "ModeBTN13", "DeleteLastShapeBTN",
                                              "ColorLabel"};
  return names.count(o.name()) > 0;
}

std::string pathOf(const SceneObject& o) {
  std::string path = o.name();
  for (const SceneObject* p = o.parent(); p; p = p->parent()) path = p->name() + "/" + path;
  return path;
}

void collect(const SceneObject& o, std::vector<const SceneObject*>& out) {
  // A slider is dragged along its track; its handle and touch strip are what a finger takes.
  if (o.getComponent<Selectable>() && !o.getComponent<Slider>()) out.push_back(&o);
  for (const auto& child : o.children()) collect(*child, out);
}

// The controls of a scene, loaded and laid out.
std::vector<const SceneObject*> controlsOf(const std::string& scene) {
  std::vector<const SceneObject*> controls;
  if (!SceneManager::loadSceneNow(scene)) return controls;
  for (int i = 0; i < 2; ++i) FrameLoop::runFrame();
  for (const auto& top : SceneManager::current()->root().children()) collect(*top, controls);
  return controls;
}

TEST_P(TouchTargets, EveryControlOfEveryLearnerSceneIsBigEnough) {
  const float pxPerDp = Canvas::pixelsPerDp();
  for (const std::string& scene : scenes::learnerScenes()) {
    SCOPED_TRACE(scene);
    const auto controls = controlsOf(scene);
    ASSERT_FALSE(controls.empty());
    for (const SceneObject* o : controls) {
      const auto* rect = o->getComponent<LayoutRect>();
      const Canvas* canvas = Canvas::of(*o);
      ASSERT_TRUE(rect && canvas) << pathOf(*o);
      Rect r = canvas->rectToWindow(rect->worldRect());
      float shortSideDp = std::min(r.width, r.height) / pxPerDp;
      // A control stretched to nothing is not one a child can see (an empty place holder).
      if (r.width <= 0 && r.height <= 0) continue;
      float minimum = isMainAction(*o) || isBoardMainAction(*o) ? 64 : 48;
      EXPECT_GE(shortSideDp, minimum)
          << pathOf(*o) << " is " << r.width / pxPerDp << " x " << r.height / pxPerDp << " dp";
    }
  }
}

// Window rectangles (origin top left) that share more than a hair.
bool overlap(const Rect& a, const Rect& b) {
  return a.x + a.width > b.x + 0.5f && b.x + b.width > a.x + 0.5f && a.y + a.height > b.y + 0.5f &&
         b.y + b.height > a.y + 0.5f;
}

bool within(const SceneObject& o, const SceneObject& ancestor) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (p == &ancestor) return true;
  return false;
}

Rect windowRect(const SceneObject& o) {
  return Canvas::of(o)->rectToWindow(o.getComponent<LayoutRect>()->worldRect());
}

// Issue 18: ads switched on after the screen was laid out raise the lesson screen's bottom over
// the banner, and the navigation bar rose over the letter tiles of a wide phone. Every step of a
// lesson with every kind of question, and its closing step, shown over the banner: no control
// lies under the banner, under the navigation bar or outside the window, and none is below its
// minimum at the size it is shown at.
TEST_P(TouchTargets, WithABannerEveryLessonStepFitsAboveIt) {
  Application::setPlatform(Platform::Android);  // where ads have their unit identifiers
  ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
  frames(2);
  Scene& scene = *SceneManager::current();
  scene.findComponent<MainHandeler>()->EnableAds();
  ASSERT_TRUE(framesUntil([&] {
    SceneObject* banner = scene.find("AdBanner");
    return banner && banner->activeInHierarchy();
  }));
  const Rect banner = windowRect(*scene.find("AdBanner"));
  SceneObject& panel = *scene.find("AllLessonsPannel");
  panel.setActive(true);
  auto& h = *panel.getComponent<LessonHanderl>();
  iStaticVars::CurrentUnitID = 0;
  iStaticVars::CurrentLessonID = 1;  // the ba: every kind of step
  h.StrartLesson("حروف الهجاء 1", "حرف الباء");
  const SceneObject& nav = *scene.find("NavBar");
  const SceneObject& end = *scene.find("LessonEndPanel");
  const Rect screen{0, 0, static_cast<float>(GetParam().width),
                    static_cast<float>(GetParam().height)};
  // Under the lesson screen's bottom edge lies the banner's strip.
  const Rect strip = [&] {
    Rect r = windowRect(panel);
    return Rect{0, r.y + r.height, screen.width, screen.height - r.y - r.height};
  }();
  EXPECT_TRUE(overlap(strip, banner));

  auto checkShown = [&](const std::string& step) {
    SCOPED_TRACE(step);
    std::vector<const SceneObject*> controls;
    collect(panel, controls);
    int shown = 0;
    for (const SceneObject* o : controls) {
      if (!o->activeInHierarchy()) continue;
      ++shown;
      const Rect r = windowRect(*o);
      const std::string at = cat(pathOf(*o), " at ", r.x, ",", r.y, " ", r.width, "x", r.height);
      EXPECT_FALSE(overlap(r, banner)) << at;
      EXPECT_FALSE(overlap(r, strip)) << at;
      // The closing step's card lies over the step, its navigation bar included.
      EXPECT_TRUE(within(*o, nav) || within(*o, end) || !overlap(r, windowRect(nav))) << at;
      EXPECT_TRUE(r.x >= -0.5f && r.y >= -0.5f && r.x + r.width <= screen.width + 0.5f &&
                  r.y + r.height <= screen.height + 0.5f)
          << at;
      const float minimum = isMainAction(*o) ? 64 : 48;
      EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), minimum) << at;
    }
    EXPECT_GT(shown, 0);
  };
  for (int paragraph = 0; paragraph < h.CountOfParagraphes; ++paragraph) {
    const int f = h.randomParagraphsIIDsList[paragraph];
    for (int sub = 0; sub < static_cast<int>(h.AllSubTextTXT_2D_List[f].size()); ++sub) {
      h.CurrentParagraphID = paragraph;
      h.CurrentSubTextOfParagraphID = sub;
      h.setUpScreenForCurrentParagraph();
      frames(2);  // the fitter's and the grid's passes
      checkShown(cat("paragraph ", f, " (", h.AllParagraphesType_Array[f], ") step ", sub));
    }
  }
  h.ShowLessonEnd();
  frames(2);
  checkShown("the closing step");

  h.UnloadLesson();
  iStaticVars::CurrentLessonID = 0;
  iStaticVars::ShowAds = false;
  Application::setPlatform(Platform::Other);
}

// The lesson's closing card offers the list and the next letter as equals: their captions are of
// one size, and each fits its button.
TEST_P(TouchTargets, TheClosingCardsCaptionsAreOfOneSize) {
  ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
  frames(2);
  Scene& scene = *SceneManager::current();
  SceneObject& panel = *scene.find("AllLessonsPannel");
  panel.setActive(true);
  auto& h = *panel.getComponent<LessonHanderl>();
  iStaticVars::CurrentUnitID = 0;
  iStaticVars::CurrentLessonID = 1;
  h.StrartLesson("حروف الهجاء 1", "حرف الباء");
  h.ShowLessonEnd();
  frames(2);
  std::vector<int> sizes;
  for (const char* name : {"EndBackToListBTN", "EndNextLetterBTN"}) {
    SCOPED_TRACE(name);
    SceneObject* label = scene.find(name)->find("Label");
    ASSERT_NE(label, nullptr);
    Text& caption = *label->getComponent<Text>();
    sizes.push_back(caption.fontSize);
    const Rect room = label->getComponent<LayoutRect>()->worldRect();
    EXPECT_LE(caption.updateLayout().size() * caption.lineHeight(), room.height + 0.5f);
  }
  EXPECT_EQ(sizes[0], sizes[1]);
  h.UnloadLesson();
  iStaticVars::CurrentLessonID = 0;
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktopSizes, TouchTargets,
                         testing::Values(WindowCase{720, 1280}, WindowCase{1280, 720},
                                         WindowCase{2400, 1080}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// The drawing board's sliders are dragged by their thumbs: a thumb and the strip it runs along are
// each at least 48 dp across, so that a finger takes the thumb and stays on the strip.
TEST_P(TouchTargets, TheDrawingBoardsSlidersHaveThumbsAFingerCovers) {
  const float pxPerDp = Canvas::pixelsPerDp();
  ASSERT_TRUE(SceneManager::loadSceneNow("DrawBoard"));
  for (int i = 0; i < 2; ++i) FrameLoop::runFrame();
  auto shortSideDp = [&](const LayoutRect& rect) {
    Rect r = Canvas::of(rect.object())->rectToWindow(rect.worldRect());
    return std::min(r.width, r.height) / pxPerDp;
  };
  int sliders = 0;
  auto check = [&](const SceneObject& o, const LayoutRect* thumb) {
    ASSERT_TRUE(thumb) << pathOf(o);
    ++sliders;
    EXPECT_GE(shortSideDp(*o.getComponent<LayoutRect>()), 48) << pathOf(o);
    EXPECT_GE(shortSideDp(*thumb), 48) << pathOf(o) << "'s thumb";
  };
  std::vector<const SceneObject*> all{&SceneManager::current()->root()};
  for (std::size_t i = 0; i < all.size(); ++i) {
    const SceneObject& o = *all[i];
    if (const auto* slider = o.getComponent<Slider>()) check(o, slider->handleRect);
    if (const auto* bar = o.getComponent<Scrollbar>()) check(o, bar->handleRect);
    for (const auto& child : o.children()) all.push_back(child.get());
  }
  // The outline size and transparency, the hue and the value.
  EXPECT_EQ(sliders, 4);
}

// A bar dragged along (a slider, the video's progress bar) may be drawn thin, but what a finger
// takes is at least 48 dp across, at every window size a phone or the desktop shows: the bar's own
// rectangle with every invisible strip over it that hands its touches up to it, and a slider's
// handle. The book's sound slider was 15 dp tall with a handle of 24 x 21 dp, the video's strip
// 38 dp.
class DraggedBars : public testing_support::AppScenesFixture,
                    public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    backend_->resizeWindow(GetParam().width, GetParam().height, false);
  }
};

// Grows `area` (or starts it, unless `any`) by the window rectangles of what takes the pointer
// in o's subtree.
void touchArea(const SceneObject& o, Rect& area, bool& any) {
  for (const auto& c : o.components())
    if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g && g->raycastTarget) {
      const Rect r = windowRect(o);
      if (!any) area = r;
      const float left = std::min(area.x, r.x), top = std::min(area.y, r.y);
      area = {left, top, std::max(area.x + area.width, r.x + r.width) - left,
              std::max(area.y + area.height, r.y + r.height) - top};
      any = true;
      break;
    }
  for (const auto& child : o.children()) touchArea(*child, area, any);
}

TEST_P(DraggedBars, TakeAFingerWhereverTheyAreThin) {
  const float pxPerDp = Canvas::pixelsPerDp();
  auto shortSideDp = [&](const Rect& r) { return std::min(r.width, r.height) / pxPerDp; };
  std::set<std::string> seen;
  for (const std::string& scene : scenes::learnerScenes()) {
    SCOPED_TRACE(scene);
    ASSERT_TRUE(SceneManager::loadSceneNow(scene));
    frames(2);
    std::vector<const SceneObject*> all{&SceneManager::current()->root()};
    for (std::size_t i = 0; i < all.size(); ++i) {
      const SceneObject& o = *all[i];
      for (const auto& child : o.children()) all.push_back(child.get());
      const auto* slider = o.getComponent<Slider>();
      if (!slider && !o.getComponent<VideoProgressBar>()) continue;
      seen.insert(o.name());
      Rect area = windowRect(o);
      bool any = true;
      touchArea(o, area, any);
      EXPECT_GE(shortSideDp(area), 48) << pathOf(o) << " takes " << area.width / pxPerDp << " x "
                                       << area.height / pxPerDp << " dp";
      if (slider) {
        ASSERT_TRUE(slider->handleRect) << pathOf(o);
        EXPECT_GE(shortSideDp(windowRect(slider->handleRect->object())), 48)
            << pathOf(o) << "'s handle";
      }
    }
  }
  // The book's sound slider and the video's progress bar among them.
  EXPECT_TRUE(seen.count("TimeSlider"));
  EXPECT_TRUE(seen.count("progress"));
}

// What a press hits, not what is drawn: a finger pressed anywhere across a band of 48 dp over a
// drawing board's slider, the colour picker's open, and dragged along, moves its value, and so
// does a finger on any part of a slider's handle. The picker's hue and value sliders took a finger
// only on their 24 dp gradient, and not on their ring handles at all.
TEST_P(DraggedBars, MoveWhereverAFingerPressesAcrossThem) {
  const float pxPerDp = Canvas::pixelsPerDp();
  ASSERT_TRUE(SceneManager::loadSceneNow("DrawBoard"));
  frames(2);
  auto finger = [&](std::initializer_list<Point> path) {
    Input::movePointer(*path.begin());
    frames(1);
    Input::pressPointer(*path.begin());
    frames(1);
    for (const Point& at : path) {
      Input::movePointer(at);
      frames(1);
    }
    Input::releasePointer(*(path.end() - 1));
    frames(2);
  };
  const Point label = centreOf("ColorLabel");
  finger({label});
  std::set<std::string> seen;
  std::vector<SceneObject*> all{&SceneManager::current()->root()};
  for (std::size_t i = 0; i < all.size(); ++i) {
    SceneObject& o = *all[i];
    for (const auto& child : o.children()) all.push_back(child.get());
    auto* slider = o.getComponent<Slider>();
    auto* bar = o.getComponent<Scrollbar>();
    if ((!slider && !bar) || !o.activeInHierarchy()) continue;
    seen.insert(pathOf(o));
    const bool upright = bar ? bar->direction == Scrollbar::Direction::BottomToTop
                             : slider->direction == Slider::Direction::BottomToTop ||
                                   slider->direction == Slider::Direction::TopToBottom;
    const Rect r = windowRect(o);
    const Point middle{r.x + r.width / 2, r.y + r.height / 2};
    auto along = [&](float share, float acrossDp) {
      const float across = acrossDp * pxPerDp;
      return upright ? Point{middle.x + across, r.y + share * r.height}
                     : Point{r.x + share * r.width, middle.y + across};
    };
    for (float acrossDp : {-22.f, -11.f, 0.f, 11.f, 22.f}) {
      if (slider) slider->setValue(0.5f);
      if (bar) bar->setValue(0.5f);
      const float before = slider ? slider->value() : bar->value();
      finger({along(0.3f, acrossDp), along(0.5f, acrossDp), along(0.7f, acrossDp),
              along(0.9f, acrossDp)});
      const float after = slider ? slider->value() : bar->value();
      EXPECT_GT(std::abs(after - before), 0.1f)
          << pathOf(o) << " pressed " << acrossDp << " dp beside its middle line";
    }
    if (!slider) continue;
    // At either end half the handle stands beyond the track: a finger on that half drags it too.
    ASSERT_TRUE(slider->handleRect) << pathOf(o);
    for (float end : {0.f, 1.f}) {
      for (Vec2 offsetDp : {Vec2{-22, 0}, Vec2{22, 0}, Vec2{0, -22}, Vec2{0, 22}}) {
        slider->setNormalizedValue(end);
        frames(1);
        const Rect h = windowRect(slider->handleRect->object());
        const Point on{h.x + h.width / 2 + offsetDp.x * pxPerDp,
                       h.y + h.height / 2 + offsetDp.y * pxPerDp};
        finger({on, along(0.5f, 0)});
        EXPECT_GT(std::abs(slider->normalizedValue() - end), 0.1f)
            << pathOf(o) << "'s handle at " << end << " pressed " << offsetDp.x << ", "
            << offsetDp.y << " dp off its middle";
      }
    }
  }
  for (const char* name :
       {"HueSlider", "ValueSlider", "OutlineSize/Scrollbar", "Transparency/Scrollbar"})
    EXPECT_TRUE(std::any_of(seen.begin(), seen.end(), [&](const std::string& path) {
      return path.ends_with(name);
    })) << name;
}

INSTANTIATE_TEST_SUITE_P(PhoneAndDesktopSizes, DraggedBars,
                         testing::Values(WindowCase{720, 1280}, WindowCase{1280, 720},
                                         WindowCase{2400, 1080}, WindowCase{1080, 2400}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

// The caption of a button is the text of its child "Label" (a lesson button's: "Title" and
// "Letter"), and its picture the image of its child "Icon", over the button's own colour.
TEST_P(TouchTargets, EveryCaptionOnAColouredButtonHasContrast) {
  for (const std::string& scene : scenes::learnerScenes()) {
    SCOPED_TRACE(scene);
    const auto controls = controlsOf(scene);
    int captions = 0, lessonCaptions = 0, pictures = 0;
    for (const SceneObject* o : controls) {
      const auto* background = o->getComponent<Image>();
      if (!background || background->color.a < 1) continue;
      for (const auto& child : o->children()) {
        const auto* caption = child->getComponent<Text>();
        // An input field's placeholder is a faint hint by design, not a caption.
        if (!caption || caption->text().empty() || child->name() == "Placeholder") continue;
        ++captions;
        if (o->name().starts_with("LessonButton") &&
            (child->name() == "Title" || child->name() == "Letter"))
          ++lessonCaptions;
        EXPECT_GE(contrastRatio(background->color, caption->color), 3.f)
            << pathOf(*child) << " on " << textOf(background->color);
      }
      // The main screen's picture buttons hold their pictures to the same contrast.
      for (const auto& child : o->children()) {
        if (scene != "Main") break;
        const auto* picture = child->getComponent<Image>();
        if (child->name() != "Icon" || !picture || !picture->sprite) continue;
        ++pictures;
        EXPECT_GE(contrastRatio(background->color, picture->color), 3.f)
            << pathOf(*child) << " on " << textOf(background->color);
      }
    }
    EXPECT_GT(captions, 0);
    // The title and the letter of every lesson button, on every catalog colour.
    if (scene == "Main") {
      EXPECT_EQ(lessonCaptions, 2 * static_cast<int>(iStaticVars::lessonsNames.at(0).size()));
      // The drawing board's and the book's picture buttons at least.
      EXPECT_GE(pictures, 2);
    }
  }
}

// A lesson button's large letter stands above its name: the letter's line (ي's dots and ق's
// tail hang below the letter's box when it is shorter) fits its box, and the box keeps off the
// name, in both units.
TEST_P(TouchTargets, ALessonButtonsLetterFitsAboveItsName) {
  // Both units, as the app lists them from the packaged catalog file.
  const auto units = iStaticVars::units;
  const auto names = iStaticVars::lessonsNames;
  const auto videos = iStaticVars::lessonsVedioURLS;
  ASSERT_TRUE(catalog::loadPackagedCatalog());
  ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
  frames(2);
  Scene& scene = *SceneManager::current();
  auto& main = *scene.findComponent<MainHandeler>();
  for (int unit = 0; unit < 2; ++unit) {
    if (unit == 1) main.NextUnit();
    frames(2);
    int buttons = 0;
    for (int n = 1; SceneObject* button = scene.find("LessonButton" + std::to_string(n)); ++n) {
      SCOPED_TRACE(pathOf(*button));
      SceneObject* letter = button->find("Letter");
      SceneObject* title = button->find("Title");
      ASSERT_TRUE(letter && title);
      const Text& glyph = *letter->getComponent<Text>();
      EXPECT_FALSE(glyph.text().empty());
      EXPECT_GE(letter->getComponent<LayoutRect>()->height(), glyph.lineHeight());
      EXPECT_FALSE(overlap(windowRect(*letter), windowRect(*title)));
      ++buttons;
    }
    EXPECT_EQ(buttons, static_cast<int>(iStaticVars::lessonsNames.at(unit).size()));
  }
  iStaticVars::units = units;
  iStaticVars::lessonsNames = names;
  iStaticVars::lessonsVedioURLS = videos;
}

// Issue 18: a child who cannot read yet knows a control by its picture. Every control whose
// caption is a word also shows a packaged picture in a child "Icon", in a colour with the same
// contrast as the caption's on the button. What the question puts on a choice or a tile (filled in
// per step) is the answer itself, and a lesson button shows its letter large.
TEST_P(TouchTargets, EveryWordCaptionHasAPictureBesideIt) {
  // Laid out, a caption holds the letters' shaped forms.
  auto hasArabicLetters = [](const std::string& text) {
    return std::ranges::any_of(utf8Decode(text), [](char32_t cp) {
      return (cp >= 0x0620 && cp <= 0x064A) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
             (cp >= 0xFE70 && cp <= 0xFEFC);
    });
  };
  for (const std::string& scene : scenes::learnerScenes()) {
    SCOPED_TRACE(scene);
    int worded = 0;
    for (const SceneObject* o : controlsOf(scene)) {
      const SceneObject* label = nullptr;
      for (const auto& child : o->children())
        if (child->name() == "Label") label = child.get();
      const auto* caption = label ? label->getComponentInChildren<Text>() : nullptr;
      if (!caption || !hasArabicLetters(caption->text())) continue;
      ++worded;
      const SceneObject* icon = nullptr;
      for (const auto& child : o->children())
        if (child->name() == "Icon") icon = child.get();
      const auto* picture = icon ? icon->getComponent<Image>() : nullptr;
      ASSERT_TRUE(picture && picture->sprite) << pathOf(*o) << " shows only words";
      EXPECT_FALSE(picture->raycastTarget) << pathOf(*o);
      EXPECT_EQ(picture->color, caption->color) << pathOf(*o);
      const Rect r = windowRect(*icon);
      EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), 18) << pathOf(*o);
    }
    if (scene == "Main") EXPECT_GT(worded, 0);
  }
}

// The contrast the accessibility guidelines define, at its known points.
TEST(Contrast, FollowsTheRelativeLuminanceFormula) {
  struct Case {
    Color a, b;
    float ratio;
  } cases[] = {{{1, 1, 1, 1}, {0, 0, 0, 1}, 21},
               {{1, 1, 1, 1}, {1, 1, 1, 1}, 1},
               // White on the first lesson colour, the yellow of "حرف الألف".
               {{1, 1, 1, 1}, Color::fromBytes(251, 214, 22), 1.43f}};
  for (const Case& c : cases) {
    EXPECT_NEAR(contrastRatio(c.a, c.b), c.ratio, 0.01f);
    EXPECT_NEAR(contrastRatio(c.b, c.a), c.ratio, 0.01f);
  }
  const Color dark{0.1f, 0.1f, 0.1f, 1}, light{1, 1, 1, 1};
  EXPECT_EQ(moreContrasting(Color::fromBytes(251, 214, 22), light, dark), dark);
  EXPECT_EQ(moreContrasting(Color::fromBytes(150, 54, 250), light, dark), light);
}

// The desktop's density follows the window's short side; a phone's platform density wins.
TEST(Density, DesktopWindowStandsForAPhoneScreen) {
  struct Case {
    int width, height;
    float pxPerDp;
  } cases[] = {{720, 1280, 2}, {1280, 720, 2}, {2400, 1080, 3}, {1080, 2400, 3}};
  for (const Case& c : cases) {
    Canvas::setWindowSize(c.width, c.height);
    EXPECT_FLOAT_EQ(Canvas::pixelsPerDp(), c.pxPerDp) << c.width << "x" << c.height;
  }
  Canvas::setPlatformDensity(2.625f);
  EXPECT_FLOAT_EQ(Canvas::pixelsPerDp(), 2.625f);
  Canvas::setPlatformDensity(0);
  Canvas::setWindowSize(1280, 720);
}

}  // namespace
