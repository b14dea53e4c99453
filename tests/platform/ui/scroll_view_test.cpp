// Scroll view values as the page viewer reads them: the scrollbar value sits at exactly 0 or 1
// at an edge and while the content is pulled past it; the size is the share of the content in
// view and drops while the content is pulled past an edge; the content springs back after.

#include <gtest/gtest.h>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class ScrollValues : public testing_support::EngineFixture {
 protected:
  // A 200 x 200 view at (100, 100) on the canvas over content of the given size, anchored at the
  // view's top left, so it starts with its left and top edges in view.
  void build(Vec2 contentSize) {
    sceneFrom([this, contentSize](Scene& scene) {
      SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<LayoutRect>();
      SceneObject& view = canvas.addChild("View");
      view.addComponent<LayoutRect>().place({0, 0}, {200, 200}, {100, 100});
      view.addComponent<Image>();
      view.addComponent<RectMask>();
      scroll = &view.addComponent<ScrollView>();
      SceneObject& content = view.addChild("Content");
      scroll->content = &content.addComponent<LayoutRect>();
      scroll->content->place({0, 1}, contentSize);
      content.addComponent<Image>();
      scroll->horizontalScrollbar = &bar(canvas, "H");
      scroll->verticalScrollbar = &bar(canvas, "V");
    });
    frames(1);
  }
  Scrollbar& bar(SceneObject& canvas, const char* name) {
    SceneObject& o = canvas.addChild(name);
    o.addComponent<LayoutRect>().place({0, 0}, {200, 20}, {100, 400});
    return o.addComponent<Scrollbar>();
  }
  // Presses in the view's middle and drags by (dx, dy) canvas units (y up), in small steps; the
  // pointer stays down.
  void dragBy(float dx, float dy) {
    Point p{200, 520};
    Input::pressPointer(p);
    frames(1);
    for (int i = 1; i <= 10; ++i) {
      Input::movePointer({p.x + dx * i / 10, p.y - dy * i / 10});
      frames(1);
    }
    at = {p.x + dx, p.y - dy};
  }
  void release() {
    Input::releasePointer(at);
    frames(1);
  }
  Scrollbar& h() { return *scroll->horizontalScrollbar; }
  Scrollbar& v() { return *scroll->verticalScrollbar; }

  ScrollView* scroll = nullptr;
  Point at;
};

TEST_F(ScrollValues, AtRestTheValuesReadTheEdgesAndTheSizeTheShareInView) {
  build({400, 800});
  EXPECT_EQ(h().value(), 0);  // left edge in view
  EXPECT_EQ(v().value(), 1);  // top edge in view
  EXPECT_FLOAT_EQ(h().size(), 0.5f);
  EXPECT_FLOAT_EQ(v().size(), 0.25f);
}

struct PullCase {
  const char* name;
  Vec2 content;
  Vec2 drag;
  float hValue, vValue;  // while pulled
  float hValueAtRest;    // after the spring; a page that fits the view reads 0 at rest
  float hSizeAtRest;     // the size is below this while pulled, and back to it after the spring
  float vSize;           // unchanged by a horizontal drag
};

TEST_F(ScrollValues, ValuesSitAtTheEndsAndSizesDropWhilePulledPastAnEdge) {
  const PullCase cases[] = {
      {"zoomed page pulled past its left edge", {400, 400}, {60, 0}, 0, 1, 0, 0.5f, 0.5f},
      {"zoomed page dragged to and past its right edge",
       {400, 400},
       {-260, 0},
       1,
       1,
       1,
       0.5f,
       0.5f},
      {"fitting page pulled to the right", {200, 200}, {50, 0}, 0, 0, 0, 1, 1},
      {"fitting page pulled to the left", {200, 200}, {-50, 0}, 1, 0, 0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    build(c.content);
    dragBy(c.drag.x, c.drag.y);
    EXPECT_EQ(h().value(), c.hValue);
    EXPECT_EQ(v().value(), c.vValue);
    EXPECT_LT(h().size(), c.hSizeAtRest);
    EXPECT_GT(h().size(), 0);
    EXPECT_FLOAT_EQ(v().size(), c.vSize);
    release();
    frames(120);  // the elastic spring brings the content back in bounds
    EXPECT_EQ(h().value(), c.hValueAtRest);
    EXPECT_FLOAT_EQ(h().size(), c.hSizeAtRest);
    SceneManager::unload();
  }
}

TEST_F(ScrollValues, ADragInsideTheBoundsGivesAValueBetween) {
  build({400, 400});
  dragBy(-100, 0);
  EXPECT_NEAR(h().value(), 0.5f, 1e-4);
  EXPECT_FLOAT_EQ(h().size(), 0.5f);
  release();
}

TEST_F(ScrollValues, MovingAScrollbarScrollsTheContent) {
  build({400, 400});
  h().setValue(1);
  EXPECT_NEAR(scroll->horizontalNormalizedPosition(), 1, 1e-4);
  EXPECT_NEAR(scroll->content->worldRect().right(), 300, 1e-3);  // the view's right edge
}

}  // namespace
