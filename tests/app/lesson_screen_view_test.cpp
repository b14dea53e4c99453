// What a child sees on the lesson screen, at the window sizes of a phone in portrait, a desktop
// window and a wide phone in landscape and in portrait: letters large enough to tell apart, a line
// that follows the dragging finger, arrows that point where they go, no blank or unjoined words
// when a step changes, readable answers in every state, marks that go with a new try, praise and
// stars that cover nothing the child still needs, a navigation bar inside the window and the
// lesson's title on one line in its bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AppScenesFixture.h"
#include "arabic/FixMyArabic.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/PraisePopup.h"
#include "platform/backend/FontMeasure.h"
#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "platform/media/Picture.h"
#include "platform/text/Utf8.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"

namespace {

using namespace engine;

struct WindowCase {
  int width, height;
};

class LessonView : public testing_support::AppScenesFixture,
                   public testing::WithParamInterface<WindowCase> {
 public:
  using AppScenesFixture::frames;

 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    backend_->resizeWindow(GetParam().width, GetParam().height, false);
    iStaticVars::ShowAds = false;
    installFontMeasure();  // words measured as the screen draws them
    ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(1);
    panel_ = SceneManager::current()->find("AllLessonsPannel");
    ASSERT_TRUE(panel_);
    panel_->setActive(true);
    h_ = panel_->getComponent<LessonHanderl>();
    iStaticVars::CurrentUnitID = 0;
    iStaticVars::CurrentLessonID = 1;  // the ba: every kind of step
    h_->StrartLesson("حروف الهجاء 1", "حرف الباء");
  }

 public:
  // Shows sub-text `subText` of the paragraph at file index `paragraph`, laid out.
  void showStep(int paragraph, int subText = 0) {
    h_->CurrentParagraphID = paragraph;
    h_->CurrentSubTextOfParagraphID = subText;
    h_->setUpScreenForCurrentParagraph();
    frames(2);
  }

  void TearDown() override {
    TextMeasure::install(nullptr);
    AppScenesFixture::TearDown();
  }

  SceneObject* find(const std::string& name) const { return SceneManager::current()->find(name); }
  bool shown(const std::string& name) const {
    SceneObject* o = find(name);
    return o && o->activeInHierarchy();
  }
  static Rect window(const SceneObject& o) {
    return Canvas::of(o)->rectToWindow(o.getComponent<LayoutRect>()->worldRect());
  }
  Rect window(const std::string& name) const { return window(*find(name)); }
  static Vec2 centre(const Rect& r) { return {r.x + r.width / 2, r.y + r.height / 2}; }
  static bool apart(const Rect& a, const Rect& b) {
    return a.x + a.width <= b.x + 0.5f || b.x + b.width <= a.x + 0.5f ||
           a.y + a.height <= b.y + 0.5f || b.y + b.height <= a.y + 0.5f;
  }
  static bool inside(const Rect& r, const Rect& area) {
    return r.x >= area.x - 0.5f && r.y >= area.y - 0.5f &&
           r.x + r.width <= area.x + area.width + 0.5f &&
           r.y + r.height <= area.y + area.height + 0.5f;
  }
  Rect screen() const {
    return {0, 0, static_cast<float>(GetParam().width), static_cast<float>(GetParam().height)};
  }
  static Text& captionOf(const SceneObject& o) { return *o.find("Label")->getComponent<Text>(); }

  SceneObject* panel_ = nullptr;
  LessonHanderl* h_ = nullptr;
};

// Issue 28: the forms of the letter were drawn 20 px high where a child must tell them apart.
// Every connect item's letters are as large as the letter tiles' at least, a form alone larger
// than a word, and each fits across its item.
TEST_P(LessonView, ConnectItemsShowTheirLettersLarge) {
  showStep(7, 1);  // the ba's forms to the words that show them
  const int tileSize = captionOf(*h_->LetterTilesArray[0]).fontSize;
  int forms = 0, words = 0;
  for (int place = 1; place <= 2 * h_->maxConnectNumber; ++place) {
    SceneObject& item = *find("ConnectItem" + std::to_string(place));
    if (!item.activeInHierarchy()) continue;
    SCOPED_TRACE(item.name());
    Text& label = captionOf(item);
    EXPECT_GE(label.fontSize, tileSize);
    const bool firstRow = place <= h_->maxConnectNumber;
    (firstRow ? forms : words) = label.fontSize;
    float widest = 0;
    for (const TextLine& line : label.updateLayout()) widest = std::max(widest, line.width);
    EXPECT_LE(widest, item.getComponent<LayoutRect>()->width());
  }
  EXPECT_GT(forms, words);
}

// Issue 28: a drag showed nothing until the finger lifted. While it moves, a line runs from the
// item it began on to the finger; when it lifts the line goes, and a right pair keeps its own.
TEST_P(LessonView, ADragDrawsALineFromTheItemToTheFinger) {
  showStep(7, 1);
  SceneObject* dragLine = find("ConnectDragLine");
  ASSERT_TRUE(dragLine);
  auto& line = *dragLine->getComponent<LineWidget>();
  const Vec2 from = centre(window("ConnectItem2"));
  const Vec2 to = centre(window("ConnectItem6"));
  Input::movePointer({from.x, from.y});
  frames(1);
  Input::pressPointer({from.x, from.y});
  frames(1);
  for (float k : {0.25f, 0.5f, 0.75f}) {
    const Vec2 finger{from.x + (to.x - from.x) * k, from.y + (to.y - from.y) * k};
    Input::movePointer({finger.x, finger.y});
    frames(1);
    ASSERT_EQ(line.points.size(), 2u) << k;
    const LayoutRect& rect = *dragLine->getComponent<LayoutRect>();
    const Canvas& canvas = *Canvas::of(*dragLine);
    const Vec2 start = canvas.canvasToWindow(rect.position() + line.points[0]);
    const Vec2 end = canvas.canvasToWindow(rect.position() + line.points[1]);
    EXPECT_NEAR(start.x, from.x, 1);
    EXPECT_NEAR(start.y, from.y, 1);
    EXPECT_NEAR(end.x, finger.x, 1);
    EXPECT_NEAR(end.y, finger.y, 1);
  }
  Input::releasePointer({to.x, to.y});
  frames(1);
  EXPECT_TRUE(line.points.empty());
}

// Issue 28: the forward step showed ">" and the back step "<", text arrows turned round in a
// right-to-left line. Each single step shows its arrow as a picture: on (to the left, where a
// right-to-left reader goes on) the arrow pointing left, back the arrow pointing right, in the
// caption colour of its button.
TEST_P(LessonView, TheStepArrowsPointWhereTheyGo) {
  struct Case {
    const char* button;
    const char* picture;
  };
  for (const Case c : {Case{"NextButton", "icons/Next"}, Case{"PrevButton", "icons/Previous"}}) {
    SCOPED_TRACE(c.button);
    SceneObject& button = *find(c.button);
    SceneObject* icon = button.find("Icon");
    ASSERT_TRUE(icon);
    const Image& picture = *icon->getComponent<Image>();
    const TextureRef expected = loadPicture(c.picture);
    ASSERT_TRUE(picture.sprite && expected);
    EXPECT_EQ(picture.sprite->pixels, expected->pixels);
    EXPECT_GE(contrastRatio(button.getComponent<Image>()->color, picture.color), 3.f);
    for (const Text* t : {button.getComponentInChildren<Text>()})
      if (t) EXPECT_EQ(t->text().find_first_of("<>"), std::string::npos) << t->text();
  }
  EXPECT_LT(centre(window("NextButton")).x, centre(window("PrevButton")).x);
}

// An Arabic letter in reading order, not yet in the joined form the screen draws.
bool unshaped(const std::string& text) {
  return std::ranges::any_of(utf8Decode(text),
                             [](char32_t c) { return c >= 0x0621 && c <= 0x064A && c != 0x0640; });
}

// Issue 28: at a new section the screen stood blank while the texts faded in from nothing, and for
// one frame the step counter showed its words unjoined, left to right. On every frame of a section
// change, by the Next step's tap and by auto-play (whose wait moves on after the texts' own
// per-frame work), every Arabic text shown is laid out, and the header and the text are there to
// read.
TEST_P(LessonView, EveryFrameOfASectionChangeShowsItsWordsShapedAndReadable) {
  struct Case {
    const char* name;
    bool autoPlay;
  };
  for (const Case c : {Case{"the Next tap", false}, Case{"auto-play", true}}) {
    SCOPED_TRACE(c.name);
    showStep(2, h_->NumberOfTextPartesForEachParagraph_Array[h_->randomParagraphsIIDsList[2]] - 1);
    frames(120);  // past the move guard
    const int paragraph = h_->CurrentParagraphID;
    if (c.autoPlay) {
      h_->SetAutoPlay(true);
      h_->StopingSoundPlayer();  // no mixer runs here: the step's sounds end at once
    } else {
      const Vec2 next = centre(window("NextButton"));
      Input::movePointer({next.x, next.y});
      frames(1);
      Input::pressPointer({next.x, next.y});
      frames(1);
      Input::releasePointer({next.x, next.y});
    }
    int changed = -1;
    for (int frame = 0; frame < 60 * 30 && (changed < 0 || frame < changed + 70); ++frame) {
      frames(1);
      if (changed < 0 && h_->CurrentParagraphID != paragraph) changed = frame;
      if (changed < 0) continue;
      std::vector<const SceneObject*> pending = {panel_};
      while (!pending.empty()) {
        const SceneObject* o = pending.back();
        pending.pop_back();
        if (!o->activeInHierarchy()) continue;
        for (const auto& child : o->children()) pending.push_back(child.get());
        const Text* text = o->getComponent<Text>();
        if (!text || !o->getComponent<arabic::FixMyArabic>() || text->text().empty()) continue;
        EXPECT_FALSE(unshaped(text->text())) << o->name() << " at frame " << frame - changed;
      }
      for (const Text* text : {h_->HeaderTextObject.get(), h_->ParegraphSubTextObject.get()})
        if (text->object().activeInHierarchy() && !text->text().empty())
          EXPECT_GE(text->drawColor().a, 0.5f)
              << text->object().name() << " at frame " << frame - changed;
    }
    ASSERT_GE(changed, 0);
    h_->SetAutoPlay(false);
  }
}

// Issue 28: a wrong text choice turned pure red under dark ink (2.5:1). Its caption reads at 3:1
// or more on the choice at rest, held down (chosen), right and wrong.
TEST_P(LessonView, EveryAnswerStateKeepsItsCaptionReadable) {
  showStep(4);  // a choice of words
  const int right = h_->Get_Radomized_Right_Answer_ID() + 1;
  auto readable = [&](int k, const char* state) {
    frames(10);  // past the tint's fade
    SceneObject& choice = *h_->ChoosesTextBTNArray[k - 1];
    const Color background = choice.getComponent<Image>()->drawColor();
    const Color ink = captionOf(choice).drawColor();
    EXPECT_GE(contrastRatio(background, ink), 3.f)
        << choice.name() << " " << state << ": " << textOf(ink) << " on " << textOf(background);
  };
  for (int k = 1; k <= 4; ++k) {
    if (k == right) continue;
    readable(k, "at rest");
    const Vec2 at = centre(window(*h_->ChoosesTextBTNArray[k - 1]));
    Input::movePointer({at.x, at.y});
    frames(1);
    Input::pressPointer({at.x, at.y});
    readable(k, "held down");
    Input::releasePointer({at.x, at.y});
    readable(k, "wrong");
    EXPECT_TRUE(shown("wrog_AnswersCaseImageObject"));
  }
  h_->ClickOnMCQBoutton(right);
  readable(right, "right");

  // A connect item chosen by a drag that ended off every item: selected, and still readable.
  showStep(7, 1);
  const Vec2 from = centre(window("ConnectItem2"));
  Input::movePointer({from.x, from.y});
  frames(1);
  Input::pressPointer({from.x, from.y});
  frames(1);
  Input::movePointer({from.x, from.y + 300});
  frames(1);
  Input::releasePointer({from.x, from.y + 300});
  frames(10);
  SceneObject& item = *find("ConnectItem2");
  EXPECT_GE(contrastRatio(item.getComponent<Image>()->drawColor(), captionOf(item).drawColor()),
            3.f)
      << textOf(item.getComponent<Image>()->drawColor());
}

// Issue 28: the ✗ of a wrong answer stayed while the child typed or traced again. A new try takes
// it away: a tile, the keyboard, a new pen stroke.
TEST_P(LessonView, ANewTryTakesTheWrongMarkAway) {
  struct Case {
    const char* name;
    int paragraph;
    void (*wrong)(LessonView&);
    void (*tryAgain)(LessonView&);
  };
  auto wrongWord = [](LessonView& t) {
    t.h_->CompleteInputTextField->setText("زززز");
    t.h_->ClickOnCheckMyAnswer();
  };
  const Case cases[] = {
      {"a tile", 6, wrongWord, [](LessonView& t) { t.h_->ClickOnLetterTile(1); }},
      {"the keyboard", 6, wrongWord,
       [](LessonView& t) { t.h_->CompleteInputTextField->typeText("ب"); }},
      {"a new stroke", 8,
       [](LessonView& t) {
         // A stroke far from every start point.
         const Rect r = t.window("TraceBoard");
         const Vec2 a{r.x + r.width * 0.05f, r.y + r.height * 0.95f};
         const Vec2 b{r.x + r.width * 0.1f, r.y + r.height * 0.9f};
         Input::movePointer({a.x, a.y});
         t.frames(1);
         Input::pressPointer({a.x, a.y});
         t.frames(1);
         Input::movePointer({b.x, b.y});
         t.frames(1);
         Input::releasePointer({b.x, b.y});
         t.frames(1);
       },
       [](LessonView& t) {
         const Rect r = t.window("TraceBoard");
         const Vec2 a{r.x + r.width * 0.5f, r.y + r.height * 0.5f};
         Input::movePointer({a.x, a.y});
         t.frames(1);
         Input::pressPointer({a.x, a.y});
         t.frames(1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    showStep(c.paragraph);
    c.wrong(*this);
    ASSERT_TRUE(shown("wrog_AnswersCaseImageObject"));
    c.tryAgain(*this);
    EXPECT_FALSE(shown("wrog_AnswersCaseImageObject"));
    Input::releasePointer({0, 0});
    frames(1);
  }
}

// Issue 28: the praise covered the question's text and the header for its 1.6 s, and the stars of
// a traced letter sat on the navigation bar; later it covered a third of the traced letter's card.
// After a right answer to every kind of question the praise, grown, keeps off the title, the
// header, the text, the answers, the mark and the traced letter; the stars stand whole above the
// navigation bar.
TEST_P(LessonView, PraiseAndStarsCoverNothingTheChildNeeds) {
  const std::vector<std::string> answers = {
      "TrueButton", "FalseButton", "ChoiceButton1", "ChoiceButton2", "ChoiceButton3",
      "ChoiceButton4", "ImageChoice1", "ImageChoice2", "ImageChoice3", "ImageChoice4",
      "CompleteInputTextField", "CheckMyAnsweButton", "ShowMyAnsweButton", "LetterTile1",
      "LetterTile2", "LetterTile3", "LetterTile4", "DeleteTileButton", "ConnectItem1",
      "ConnectItem2", "ConnectItem3", "ConnectItem4", "ConnectItem5", "ConnectItem6",
      "ConnectItem7", "ConnectItem8",
      // the traced letter's card, and its stars
      "TraceBoard", "TraceStarsText"};
  for (int paragraph : {3, 4, 5, 6, 7, 8}) {
    SCOPED_TRACE(paragraph);
    showStep(paragraph);
    h_->AnswersEffect(true);
    frames(30);  // grown
    ASSERT_TRUE(shown("Praise"));
    const Rect praise = window("Praise");
    EXPECT_TRUE(inside(praise, screen()));
    std::vector<std::string> clear = {"LessonNameTextObject", "HeaderTextObject",
                                      "ParegraphSubTextObject", "right_AnswersCaseImageObject"};
    clear.insert(clear.end(), answers.begin(), answers.end());
    for (const std::string& name : clear)
      if (shown(name)) EXPECT_TRUE(apart(praise, window(name))) << name;
  }
  showStep(8);
  engine::show(&h_->TraceStarsText->object(), true);
  frames(2);
  const Rect stars = window("TraceStarsText");
  EXPECT_TRUE(inside(stars, screen()));
  EXPECT_TRUE(apart(stars, window("NavBar")));
}

// The navigation bar ran past both sides of a tall phone's window, its outer buttons cut. Every
// control of the bar lies whole in the window, clear of the others and of the step counter, in
// reading order (forward on the left), each at least 48 dp, the next and previous step 64 dp.
TEST_P(LessonView, TheNavigationBarFitsTheWindow) {
  showStep(0);
  struct Control {
    const char* name;
    float dp;
  };
  // From left to right.
  const Control bar[] = {{"NextParagraphButton", 48},
                         {"NextButton", 64},
                         {"CurentStepText", 0},
                         {"PrevButton", 64},
                         {"PrevParagraphButton", 48}};
  std::optional<Rect> left;
  for (const Control& c : bar) {
    SCOPED_TRACE(c.name);
    const Rect r = window(c.name);
    EXPECT_TRUE(inside(r, screen())) << r.x << "," << r.y << " " << r.width << "x" << r.height;
    EXPECT_GE(std::min(r.width, r.height) / Canvas::pixelsPerDp(), c.dp);
    if (left) {
      EXPECT_TRUE(apart(r, *left));
      EXPECT_GT(r.x, left->x);
    }
    left = r;
  }
}

// The lesson's title broke into two lines cut by its bar on a tall phone, whose narrower canvas
// leaves it less room between the bar's controls. It stands on one line inside its bar, clear of
// the close, auto-play and repeat controls, made no smaller than that room asks.
TEST_P(LessonView, TheLessonTitleStandsOnOneLineInItsBar) {
  constexpr int OwnSize = 30;  // where the bar has the room for it
  frames(2);
  Text& title = *h_->LessonNameTextObject;
  const std::vector<TextLine> lines = title.updateLayout();
  ASSERT_EQ(lines.size(), 1u) << title.text();
  const float room = title.rect()->width();
  EXPECT_LE(lines[0].width, room);
  EXPECT_LE(title.lineHeight(), title.rect()->height());
  if (title.fontSize < OwnSize)
    EXPECT_GT(TextMeasure::current().width(title.text(), title.fontSize + 1), room)
        << title.fontSize;
  const Rect box = window("LessonNameTextObject");
  EXPECT_TRUE(inside(box, window("TopBar")));
  for (const char* control : {"CloseLessonBTN", "AoutPToggleCom", "RepeatBTN"})
    EXPECT_TRUE(apart(box, window(control))) << control;
}

INSTANTIATE_TEST_SUITE_P(Windows, LessonView,
                         testing::Values(WindowCase{720, 1280}, WindowCase{1280, 720},
                                         WindowCase{2400, 1080}, WindowCase{1080, 2400}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
