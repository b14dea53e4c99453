// Where the lesson screen puts the right or wrong mark of a typed answer and of a connect pair, and
// how a connect item holds its picture, at the window sizes of phones in both orientations and of a
// desktop window: the mark stands by what it judges and covers no control; a picture item is the
// picture's shape, with no strips of its background beside the picture.

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "AppScenesFixture.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "platform/engine/Input.h"
#include "platform/media/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"

namespace {

using namespace engine;

struct WindowCase {
  int width, height;
};

// How far from what it judges a mark may stand, in canvas units (a finger's width is 96).
constexpr float Beside = 24;

class LessonMarks : public testing_support::AppScenesFixture,
                    public testing::WithParamInterface<WindowCase> {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    backend_->resizeWindow(GetParam().width, GetParam().height, false);
    iStaticVars::ShowAds = false;
    ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(1);
    panel_ = SceneManager::current()->find("AllLessonsPannel");
    ASSERT_TRUE(panel_);
    panel_->setActive(true);
    h_ = panel_->getComponent<LessonHanderl>();
    iStaticVars::CurrentUnitID = 0;
    iStaticVars::CurrentLessonID = 1;  // the ba: a typed answer and two connect steps
    h_->StrartLesson("حروف الهجاء 1", "حرف الباء");
  }

  void showStep(int paragraph, int subText = 0) {
    h_->CurrentParagraphID = paragraph;
    h_->CurrentSubTextOfParagraphID = subText;
    h_->setUpScreenForCurrentParagraph();
    frames(2);
  }

  SceneObject& find(const std::string& name) { return object(name); }
  static Rect world(const SceneObject& o) { return o.getComponent<LayoutRect>()->worldRect(); }
  static Rect window(const SceneObject& o) { return Canvas::of(o)->rectToWindow(world(o)); }

  // A finger's tap in the middle of the object.
  void tap(const SceneObject& o) {
    const Rect r = window(o);
    tapAt({r.x + r.width / 2, r.y + r.height / 2});
  }

  // The mark shown, if any.
  SceneObject* shownMark() {
    for (const char* name : {"right_AnswersCaseImageObject", "wrog_AnswersCaseImageObject"})
      if (SceneObject& mark = find(name); mark.activeInHierarchy()) return &mark;
    return nullptr;
  }

  // The controls shown on the lesson screen but `except`.
  void controls(const SceneObject& o, const SceneObject* except,
                std::vector<const SceneObject*>& out) {
    if (!o.activeInHierarchy()) return;
    if (&o != except && o.getComponent<Selectable>()) out.push_back(&o);
    for (const auto& child : o.children()) controls(*child, except, out);
  }

  static bool overlapping(const Rect& a, const Rect& b) {
    return a.x < b.right() - 0.5f && b.x < a.right() - 0.5f && a.y < b.top() - 0.5f &&
           b.y < a.top() - 0.5f;
  }
  static float distance(const Rect& a, const Rect& b) {
    const float dx = std::max({0.f, b.x - a.right(), a.x - b.right()});
    const float dy = std::max({0.f, b.y - a.top(), a.y - b.top()});
    return std::max(dx, dy);
  }
  static Rect around(const Rect& a, const Rect& b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    return {left, bottom, std::max(a.right(), b.right()) - left,
            std::max(a.top(), b.top()) - bottom};
  }

  // The shown mark stands whole on the screen, by `judged`, on no control but `answer`.
  void expectMarkBy(const Rect& judged, const SceneObject* answer) {
    SceneObject* mark = shownMark();
    ASSERT_TRUE(mark);
    SCOPED_TRACE(mark->name());
    const Rect m = world(*mark), screen = world(*panel_);
    EXPECT_LE(distance(m, judged), Beside);
    EXPECT_GE(m.x, screen.x - 0.5f);
    EXPECT_LE(m.right(), screen.right() + 0.5f);
    EXPECT_GE(m.y, screen.y - 0.5f);
    EXPECT_LE(m.top(), screen.top() + 0.5f);
    std::vector<const SceneObject*> shown;
    controls(*panel_, answer, shown);
    for (const SceneObject* control : shown)
      EXPECT_FALSE(overlapping(m, world(*control))) << control->name();
  }

  // The connect items shown.
  std::vector<SceneObject*> connectItems() {
    std::vector<SceneObject*> items;
    for (int place = 1; place <= 2 * h_->maxConnectNumber; ++place)
      if (SceneObject& item = find("ConnectItem" + std::to_string(place)); item.activeInHierarchy())
        items.push_back(&item);
    return items;
  }
  Rect rowsAround() {
    std::optional<Rect> rows;
    for (SceneObject* item : connectItems())
      rows = rows ? around(*rows, world(*item)) : world(*item);
    return rows.value_or(Rect{});
  }
  // A finger's drag from one object to another.
  void drag(const SceneObject& from, const SceneObject& to) {
    const Rect r = window(from), t = window(to);
    const Point a{r.x + r.width / 2, r.y + r.height / 2};
    const Point b{t.x + t.width / 2, t.y + t.height / 2};
    Input::movePointer(a);
    frames(1);
    Input::pressPointer(a);
    frames(1);
    Input::movePointer({(a.x + b.x) / 2, (a.y + b.y) / 2});
    frames(1);
    Input::movePointer(b);
    frames(1);
    Input::releasePointer(b);
    frames(2);
  }

  SceneObject* panel_ = nullptr;
  LessonHanderl* h_ = nullptr;
};

// The ✓ of a typed answer stood on the show-answer control's corner. Typed with the tiles and
// checked, right or wrong, the mark stands by the field and covers no control.
TEST_P(LessonMarks, ATypedAnswersMarkStandsByTheFieldOnNoControl) {
  bool right = false, wrong = false;
  for (int tile = 1; tile <= static_cast<int>(h_->LetterTilesArray.size()); ++tile) {
    SCOPED_TRACE(tile);
    showStep(6);
    tap(*h_->LetterTilesArray[tile - 1]);
    tap(h_->CheckMyAnsweButton->object());
    (find("right_AnswersCaseImageObject").activeInHierarchy() ? right : wrong) = true;
    SceneObject& field = h_->CompleteInputTextField->object();
    expectMarkBy(world(field), &field);
  }
  EXPECT_TRUE(right && wrong);
}

// A connect pair's mark stood at the window's left edge, far from the rows. After a wrong and a
// right pair, tapped and dragged, the mark stands by the rows and covers no item or control, also
// after the window turns round.
TEST_P(LessonMarks, AConnectPairsMarkStandsByTheRows) {
  for (int subText : {0, 1}) {
    SCOPED_TRACE(subText);
    showStep(7, subText);
    const int m = h_->maxConnectNumber;
    int top = 1;
    while (top < m && !find("ConnectItem" + std::to_string(top)).activeInHierarchy()) ++top;
    bool right = false, wrong = false, dragged = false;
    int tries = 0;
    // The first item shown with the second row's in turn, dragged and tapped by turns. Once its
    // partner is known the rows start again, so that a pair other than that one is wrong.
    for (int bottom = m + 1; bottom <= 2 * m && !(right && wrong); ++bottom) {
      SceneObject& a = find("ConnectItem" + std::to_string(top));
      SceneObject& b = find("ConnectItem" + std::to_string(bottom));
      if (!b.activeInHierarchy()) continue;
      SCOPED_TRACE(b.name());
      if (++tries % 2) {
        drag(b, a);
        dragged = true;
      } else {
        tap(a);
        tap(b);
      }
      const bool isRight = find("right_AnswersCaseImageObject").activeInHierarchy();
      expectMarkBy(rowsAround(), nullptr);
      (isRight ? right : wrong) = true;
      if (isRight && !wrong) showStep(7, subText);
    }
    EXPECT_TRUE(right && wrong && dragged);
  }
  // And again where the window turned round puts the rows.
  backend_->resizeWindow(GetParam().height, GetParam().width, false);
  frames(3);
  expectMarkBy(rowsAround(), nullptr);
}

// A picture item showed its white background in strips beside the picture. Each picture item is
// the picture's shape and the picture covers it, also after the window turns round.
TEST_P(LessonMarks, APictureItemIsThePicturesShape) {
  showStep(7, 0);  // pictures to their words
  auto expectFitted = [&] {
    int pictures = 0;
    for (SceneObject* item : connectItems()) {
      SceneObject* picture = item->find("Picture");
      if (!picture || !picture->activeInHierarchy()) continue;
      SCOPED_TRACE(item->name());
      ++pictures;
      const TextureRef texture = picture->getComponent<RawImage>()->texture;
      ASSERT_TRUE(texture);
      const float aspect = static_cast<float>(texture->width) / texture->height;
      const Rect back = window(*item), shown = window(*picture);
      EXPECT_NEAR(back.width, back.height * aspect, 1);
      EXPECT_NEAR(shown.x, back.x, 1);
      EXPECT_NEAR(shown.y, back.y, 1);
      EXPECT_NEAR(shown.width, back.width, 1);
      EXPECT_NEAR(shown.height, back.height, 1);
      EXPECT_GE(world(*item).height, 96);  // still a finger's size
    }
    EXPECT_EQ(pictures, 3);
  };
  expectFitted();
  backend_->resizeWindow(GetParam().height, GetParam().width, false);
  frames(3);
  expectFitted();
}

INSTANTIATE_TEST_SUITE_P(Windows, LessonMarks,
                         testing::Values(WindowCase{720, 1280}, WindowCase{1280, 720},
                                         WindowCase{2400, 1080}, WindowCase{1080, 2400}),
                         [](const auto& info) {
                           return std::to_string(info.param.width) + "x" +
                                  std::to_string(info.param.height);
                         });

}  // namespace
