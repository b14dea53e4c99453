// Layout containers: a box's rows and columns (spacing, stretch, minimum lengths, margins,
// padding, the line's justification) and the arrangement a rectangle's shape picks.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/ShapeArrangement.h"
#include "platform/ui/UiSystems.h"

namespace {

using namespace engine;

// What a child's BoxItem asks for.
struct Ask {
  // A crossSize left at -1 lets the child fill the line's cross extent, which is why the rows
  // below expect heights of 200.
  float length = -1, stretch = 0, minLength = 0, crossSize = -1;
  Margins margins;
};

// A canvas of 1280 x 720 units with a box panel at (100, 50), 400 x 200.
struct BoxTree {
  // Owns the whole tree. The pointers below lead into it, so they are good only while this struct
  // lives.
  SceneObject root{"Canvas"};
  SceneObject* panel;
  BoxLayout* box;
  BoxTree() {
    // The window size is shared by all canvases, so it is set here rather than taken from
    // whichever test ran before.
    Canvas::setWindowSize(1280, 720);
    root.addComponent<Canvas>();
    root.addComponent<LayoutRect>();
    panel = &root.addChild("Panel");
    auto& rect = panel->addComponent<LayoutRect>();
    // With both anchors on the canvas's bottom-left corner the offsets read as plain canvas
    // coordinates: from (100, 50) to (500, 250) is 400 x 200.
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.offsetMin = {100, 50};
    rect.offsetMax = {500, 250};
    box = &panel->addComponent<BoxLayout>();
  }
  // A child 50 x 30 by its own rectangle, with a BoxItem of what `ask` says, if given.
  LayoutRect& add(const Ask* ask = nullptr) {
    // The name takes the child count before the new one joins, so names run Child0, Child1 and so
    // on.
    SceneObject& o = panel->addChild("Child" + std::to_string(panel->children().size()));
    auto& rect = o.addComponent<LayoutRect>();
    rect.place({0.5f, 0.5f}, {50, 30});
    // Without a BoxItem the box falls back on the child's own rectangle: a row takes the 50 as its
    // length, while the 30 gives way to the full height.
    if (ask) {
      auto& item = o.addComponent<BoxItem>();
      item.length = ask->length, item.minLength = ask->minLength, item.stretch = ask->stretch;
      item.crossSize = ask->crossSize, item.margins = ask->margins;
    }
    return rect;
  }
};

// Leaves crossSize and margins at their defaults; cases that need those set them on the returned
// value.
Ask item(float length, float stretch = 0, float minLength = 0) {
  return {length, stretch, minLength};
}

struct BoxCase {
  const char* name;
  BoxLayout::Direction direction;
  float spacing;
  Margins padding;
  BoxLayout::Justify justify;
  std::vector<std::optional<Ask>> items;
  // One rectangle for each entry of items, in the same order, whichever way the line runs.
  std::vector<Rect> expected;  // in canvas units
};

TEST(BoxLayout, PlacesItsChildrenAlongTheLine) {
  using D = BoxLayout::Direction;
  using J = BoxLayout::Justify;
  Ask margined = item(100);
  // Left, bottom, right, top. The child starts at 100 + 10 and 50 + 20, keeps 200 - 20 - 40 = 140
  // of the height, and its right margin puts the next child at 110 + 100 + 30 = 240.
  margined.margins = {10, 20, 30, 40};
  Ask centred = item(100);
  // Leaves 200 - 60 = 140 across the line, half of it below the child: y = 50 + 70 = 120.
  centred.crossSize = 60;
  // Stretch: 400 - 100 leaves 300, shared 1 to 3 as 75 and 225. Short line: 300 + 100 + 100 is 100
  // too long; an even cut of 50 would break the minimum of 90, so that child gives up 10 and the
  // other 90. Centred: 100 + 20 + 100 leaves 180, so the line starts 90 in, at 190. Spread: 400 -
  // 250 leaves 150 for two gaps of 75, and the spacing of 10 is not added to them.
  const BoxCase cases[] = {
      {"a row at the children's own widths, with spacing",
       D::LeftToRight,
       10,
       {},
       J::Start,
       {std::nullopt, std::nullopt},
       {{100, 50, 50, 200}, {160, 50, 50, 200}}},
      {"right to left starts at the right edge",
       D::RightToLeft,
       10,
       {},
       J::Start,
       {std::nullopt, std::nullopt},
       {{450, 50, 50, 200}, {390, 50, 50, 200}}},
      {"a column from the top, inside the padding",
       D::TopToBottom,
       5,
       {10, 20, 30, 40},
       J::Start,
       {item(60), item(40)},
       {{110, 150, 360, 60}, {110, 105, 360, 40}}},
      {"bottom to top",
       D::BottomToTop,
       0,
       {},
       J::Start,
       {item(60), item(40)},
       {{100, 50, 400, 60}, {100, 110, 400, 40}}},
      {"stretch shares what is left over",
       D::LeftToRight,
       0,
       {},
       J::Start,
       {item(100), item(0, 1), item(0, 3)},
       {{100, 50, 100, 200}, {200, 50, 75, 200}, {275, 50, 225, 200}}},
      {"a short line takes length from the stretching ones, not below their minimum",
       D::LeftToRight,
       0,
       {},
       J::Start,
       {item(300), item(100, 1, 90), item(100, 1)},
       {{100, 50, 300, 200}, {400, 50, 90, 200}, {490, 50, 10, 200}}},
      {"a child's minimum holds over the length it asks",
       D::LeftToRight,
       0,
       {},
       J::Start,
       {item(20, 0, 80)},
       {{100, 50, 80, 200}}},
      {"margins around a child",
       D::LeftToRight,
       0,
       {},
       J::Start,
       {margined, item(50)},
       {{110, 70, 100, 140}, {240, 50, 50, 200}}},
      {"a cross size centres it across the line",
       D::LeftToRight,
       0,
       {},
       J::Start,
       {centred},
       {{100, 120, 100, 60}}},
      {"centred line",
       D::LeftToRight,
       20,
       {},
       J::Center,
       {item(100), item(100)},
       {{190, 50, 100, 200}, {310, 50, 100, 200}}},
      {"line at the end", D::TopToBottom, 0, {}, J::End, {item(50)}, {{100, 50, 400, 50}}},
      {"spread from end to end",
       D::LeftToRight,
       10,
       {},
       J::SpaceBetween,
       {item(100), item(50), item(100)},
       {{100, 50, 100, 200}, {275, 50, 50, 200}, {400, 50, 100, 200}}},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh tree for each case, so no children or box settings carry over.
    BoxTree t;
    t.box->direction = c.direction;
    t.box->spacing = c.spacing;
    t.box->padding = c.padding;
    t.box->justify = c.justify;
    std::vector<LayoutRect*> rects;
    for (const auto& i : c.items) rects.push_back(&t.add(i ? &*i : nullptr));
    // Runs once all children are in, since what is left over and where the line starts depend on
    // the whole line.
    applyLayout(t.root);
    // Stops the test on a mismatch, because the loop below indexes expected by the position in
    // rects.
    ASSERT_EQ(rects.size(), c.expected.size());
    for (std::size_t k = 0; k < rects.size(); ++k)
      EXPECT_EQ(rects[k]->worldRect(), c.expected[k]) << k;
  }
}

TEST(BoxLayout, LeavesHiddenChildrenOutAndClosesTheGap) {
  BoxTree t;
  t.box->spacing = 10;
  LayoutRect& first = t.add();
  LayoutRect& hidden = t.add();
  LayoutRect& third = t.add();
  hidden.object().setActive(false);
  applyLayout(t.root);
  EXPECT_EQ(first.worldRect(), (Rect{100, 50, 50, 200}));
  // 100 + 50 + one spacing of 10: the hidden child costs neither its length nor a second spacing.
  EXPECT_EQ(third.worldRect(), (Rect{160, 50, 50, 200}));
}

// Stretched over the parent with these margins (left, bottom, right, top).
ShapeArrangement::Place stretched(std::string path, float l, float b, float r, float t) {
  // A rectangle that belongs to no object will do, as it just carries the anchors and offsets that
  // stretch sets. The path leads down from the object holding the arrangement, as in
  // "Side/Answers".
  LayoutRect rect;
  rect.stretch(l, b, r, t);
  return ShapeArrangement::Place::of(std::move(path), rect);
}

// A panel whose size a case sets, with a picture and answers that stand one under the other in a
// portrait shape, side by side in a landscape one, and the answers beside a picture over the
// whole width in a short one.
struct ArrangedTree {
  SceneObject root{"Canvas"};
  LayoutRect* panel;
  LayoutRect* picture;
  LayoutRect* answers;
  ShapeArrangement* arrangement;
  ArrangedTree() {
    Canvas::setWindowSize(1280, 720);
    root.addComponent<Canvas>();
    root.addComponent<LayoutRect>();
    SceneObject& p = root.addChild("Panel");
    panel = &p.addComponent<LayoutRect>();
    panel->anchorMin = panel->anchorMax = {0, 0};
    picture = &p.addChild("Picture").addComponent<LayoutRect>();
    SceneObject& side = p.addChild("Side");
    // Covers the panel exactly, so margins given to the answers count from the panel's edges
    // though they sit one level deeper.
    side.addComponent<LayoutRect>().stretch();
    answers = &side.addChild("Answers").addComponent<LayoutRect>();
    arrangement = &p.addComponent<ShapeArrangement>();
    // The first two numbers of a shape bound width over height, ends included, and the list is
    // tried in order. Short has to come last: its lower bound of 1 also admits 600 x 300, which
    // landscape should get.
    arrangement->arrangements = {
        {"portrait",
         {0, 1},
         {stretched("Picture", 0, 100, 0, 0), stretched("Side/Answers", 0, 0, 0, 100)},
         {}},
        {"landscape",
         {1, 2.5f, 150},
         {stretched("Picture", 200, 0, 0, 0), stretched("Side/Answers", 0, 0, 200, 0)},
         {}},
        {"short",
         {1},
         {stretched("Picture", 0, 100, 0, 0), stretched("Side/Answers", 0, 0, 200, 0)},
         {}},
    };
  }
  void resize(Vec2 size) {
    panel->offsetMin = {0, 0};
    panel->offsetMax = size;
    applyLayout(root);
  }
};

TEST(ShapeArrangement, PicksTheFirstArrangementWhoseShapeHolds) {
  struct Case {
    Vec2 size;
    const char* arrangement;
    Rect picture, answers;
  };
  // At 600 x 100 the short arrangement's bottom margin of 100 uses up the whole height, so the
  // picture ends with height 0 at y = 100.
  const Case cases[] = {
      {{300, 600}, "portrait", {0, 100, 300, 500}, {0, 0, 300, 500}},
      {{400, 400}, "portrait", {0, 100, 400, 300}, {0, 0, 400, 300}},  // square: the first holds
      {{600, 300}, "landscape", {200, 0, 400, 300}, {0, 0, 400, 300}},
      {{600, 100}, "short", {0, 100, 600, 0}, {0, 0, 400, 100}},       // too low for the landscape
      {{1200, 300}, "short", {0, 100, 1200, 200}, {0, 0, 1000, 300}},  // too wide for it
  };
  // One tree serves all cases, so each resize also has to replace what the arrangement before it
  // left behind.
  ArrangedTree t;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arrangement);
    t.resize(c.size);
    EXPECT_EQ(t.arrangement->current(), c.arrangement);
    EXPECT_EQ(t.picture->worldRect(), c.picture);
    EXPECT_EQ(t.answers->worldRect(), c.answers);
  }
}

TEST(ShapeArrangement, LeavesEverythingWhereItIsWhenNoShapeHolds) {
  ArrangedTree t;
  t.arrangement->arrangements.resize(1);  // portrait only
  // A rectangle that no arrangement would produce, so any placing of the answers would show.
  t.answers->place({0, 0}, {10, 10});
  // A ratio of 2, above portrait's limit of 1.
  t.resize({600, 300});
  EXPECT_EQ(t.arrangement->current(), "");
  EXPECT_EQ(t.answers->worldRect(), (Rect{0, 0, 10, 10}));
}

TEST(ShapeArrangement, TurnsTheBoxOfItsObject) {
  BoxTree t;
  auto& arrangement = t.panel->addComponent<ShapeArrangement>();
  // No places are listed, so all that changes is the direction in the last field.
  arrangement.arrangements = {{"wide", {1}, {}, BoxLayout::Direction::RightToLeft},
                              {"tall", {0, 1}, {}, BoxLayout::Direction::TopToBottom}};
  const Ask fifty = item(50);
  LayoutRect& child = t.add(&fifty);
  // A single pass is enough: the direction is picked before the box lays out its children, so the
  // child already sits at the right edge, 500 - 50 = 450.
  applyLayout(t.root);
  EXPECT_EQ(arrangement.current(), "wide");
  EXPECT_EQ(child.worldRect(), (Rect{450, 50, 50, 200}));
  // The ratio drops to 1/3, so the next pass turns the row into a column: the child takes the full
  // width of 200 and hangs from the top, at 650 - 50 = 600.
  t.panel->getComponent<LayoutRect>()->offsetMax = {300, 650};  // 200 x 600 from (100, 50)
  applyLayout(t.root);
  EXPECT_EQ(arrangement.current(), "tall");
  EXPECT_EQ(child.worldRect(), (Rect{100, 600, 200, 50}));
}

}  // namespace
