// A connect question's picture items in the picture's shape whatever that shape, text items back
// at their whole place after them, and the mark of a pair by rows that fill the screen's width.

#include <algorithm>
#include <optional>

#include "lessons/LessonFixture.h"
#include "platform/engine/Input.h"
#include "platform/media/Picture.h"

namespace lesson_tests {
namespace {

using engine::Rect;

Rect world(const engine::SceneObject& o) {
  return o.getComponent<engine::LayoutRect>()->worldRect();
}

Rect around(const Rect& a, const Rect& b) {
  const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
  return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

bool overlapping(const Rect& a, const Rect& b) {
  return a.x < b.right() - 0.5f && b.x < a.right() - 0.5f && a.y < b.top() - 0.5f &&
         b.y < a.top() - 0.5f;
}

float distance(const Rect& a, const Rect& b) {
  return std::max(std::max({0.f, b.x - a.right(), a.x - b.right()}),
                  std::max({0.f, b.y - a.top(), a.y - b.top()}));
}

class ConnectFit : public LessonFixture {
 protected:
  std::vector<engine::SceneObject*> shownItems() const {
    std::vector<engine::SceneObject*> items;
    for (int place = 1; place <= 2 * h_->maxConnectNumber; ++place)
      if (engine::SceneObject* item = find("ConnectItem" + std::to_string(place));
          item && item->activeInHierarchy())
        items.push_back(item);
    return items;
  }
  void tap(const engine::SceneObject& o) {
    const Rect r = engine::Canvas::of(o)->rectToWindow(world(o));
    const engine::Point at{r.x + r.width / 2, r.y + r.height / 2};
    engine::Input::movePointer(at);
    frames(1);
    engine::Input::pressPointer(at);
    frames(1);
    engine::Input::releasePointer(at);
    frames(1);
  }
  void controls(const engine::SceneObject& o, std::vector<const engine::SceneObject*>& out) const {
    if (!o.activeInHierarchy()) return;
    if (o.getComponent<engine::Selectable>()) out.push_back(&o);
    for (const auto& child : o.children()) controls(*child, out);
  }
};

// Pictures square, 4:3, three times as wide as tall and twice as tall as wide, one to a sub-text
// beside a text item, and a sub-text of text items after them: each picture item is its picture's
// shape inside the place the text item beside it fills, touching that place on one side, the
// picture over the whole item; the text items after them fill their places again.
TEST_F(ConnectFit, PictureItemsTakeThePicturesShapeAndTextItemsTheirPlace) {
  struct Case {
    int width, height;
  };
  const Case cases[] = {{64, 64}, {400, 300}, {600, 200}, {200, 400}};
  std::vector<Sub> subs;
  for (std::size_t s = 0; s < std::size(cases); ++s) {
    addPicture("P_1_" + std::to_string(s + 1) + "_1", cases[s].width, cases[s].height);
    subs.push_back({"Match", "IS_IMAGE_SBR_a_SBR_A_SBR_B"});
  }
  subs.push_back({"Match", "x_SBR_y_SBR_X_SBR_Y"});
  LessonHanderl& h = startLesson(lesson({paragraph("MCH", "h", subs)}));
  frames(2);
  std::optional<Rect> place;  // a place filled by a text item
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    engine::SceneObject *picture = nullptr, *text = nullptr;
    for (engine::SceneObject* item : shownItems())
      (item->find("Picture")->activeSelf() ? picture : text) = item;
    ASSERT_TRUE(picture && text);
    const Rect box = world(*picture), full = world(*text);
    place = full;
    const float aspect = static_cast<float>(c.width) / c.height;
    EXPECT_NEAR(box.width, box.height * aspect, 1);
    EXPECT_LE(box.width, full.width + 0.5f);
    EXPECT_LE(box.height, full.height + 0.5f);
    EXPECT_TRUE(std::abs(box.width - full.width) < 0.5f ||
                std::abs(box.height - full.height) < 0.5f);
    const Rect shown = world(*picture->find("Picture"));
    EXPECT_NEAR(shown.x, box.x, 1);
    EXPECT_NEAR(shown.y, box.y, 1);
    EXPECT_NEAR(shown.width, box.width, 1);
    EXPECT_NEAR(shown.height, box.height, 1);
    openGuard();
    h.NextParagraph();
    frames(2);
  }
  ASSERT_TRUE(place);
  for (engine::SceneObject* item : shownItems()) {
    SCOPED_TRACE(item->name());
    EXPECT_NEAR(world(*item).width, place->width, 0.5f);
    EXPECT_NEAR(world(*item).height, place->height, 0.5f);
  }
}

// Four pairs fill the rows across a portrait window, and nearly a landscape one: a wrong pair's
// mark still stands by the rows, whole on the screen and over no item or control.
TEST_F(ConnectFit, AMarkStandsByRowsThatFillTheWidth) {
  struct Case {
    int width, height;
  };
  for (const Case c : {Case{720, 1280}, Case{1280, 720}, Case{2400, 1080}, Case{1080, 2400}}) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    backend_->resizeWindow(c.width, c.height, false);
    LessonHanderl& h = startLesson(lesson(
        {paragraph("MCH", "h", {{"Match", "a_SBR_b_SBR_c_SBR_d_SBR_A_SBR_B_SBR_C_SBR_D"}})}));
    h.Model.paragraphs[0].steps[0].connectFirstRow = {0, 1, 2, 3};
    h.Model.paragraphs[0].steps[0].connectSecondRow = {1, 0, 2, 3};
    h.setUpScreenForCurrentParagraph();
    frames(2);
    tap(*find("ConnectItem1"));  // a
    tap(*find("ConnectItem5"));  // B
    ASSERT_TRUE(shown("wrog_AnswersCaseImageObject"));
    std::optional<Rect> rows;
    for (engine::SceneObject* item : shownItems())
      rows = rows ? around(*rows, world(*item)) : world(*item);
    ASSERT_TRUE(rows);
    const Rect mark = world(*find("wrog_AnswersCaseImageObject")), screen = world(*panel_);
    EXPECT_LE(distance(mark, *rows), 24);
    EXPECT_GE(mark.x, screen.x - 0.5f);
    EXPECT_LE(mark.right(), screen.right() + 0.5f);
    EXPECT_GE(mark.y, screen.y - 0.5f);
    EXPECT_LE(mark.top(), screen.top() + 0.5f);
    std::vector<const engine::SceneObject*> shownControls;
    controls(*panel_, shownControls);
    for (const engine::SceneObject* control : shownControls)
      EXPECT_FALSE(overlapping(mark, world(*control))) << control->name();
  }
}

}  // namespace
}  // namespace lesson_tests
