// Hit testing and pointer events: the front-most shown, receiving element under the pointer wins;
// hidden objects, non-receiving graphics and points outside a mask let the pointer through; a
// click on an element without a button reaches the nearest ancestor with one.

#include <gtest/gtest.h>

#include <string>

#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RenderCache.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

// Canvas units equal window pixels here (1280 x 720); y is flipped between the two.
Vec2 windowPoint(float canvasX, float canvasY) { return {canvasX, 720 - canvasY}; }

SceneObject& element(SceneObject& parent, const std::string& name, Rect r) {
  SceneObject& o = parent.addChild(name);
  o.addComponent<LayoutRect>().place({0, 0}, {r.width, r.height}, {r.x, r.y});
  return o;
}

class HitTest : public testing_support::EngineFixture {
 protected:
  // Back: a panel at (100, 100) 400 x 300; in front of it, overlapping, a button at
  // (300, 200) 300 x 100 with a label that receives no hits, then the cases' extra objects.
  Scene& build(const std::function<void(SceneObject& canvas)>& extra = {}) {
    return sceneFrom([extra](Scene& scene) {
      SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<LayoutRect>();
      element(canvas, "Panel", {100, 100, 400, 300}).addComponent<Image>();
      SceneObject& button = element(canvas, "Button", {300, 200, 300, 100});
      button.addComponent<Image>();
      button.addComponent<Button>().onClick.addListener([] { trace("button clicked"); });
      SceneObject& icon = element(button, "Icon", {10, 10, 40, 40});  // relative to the button
      icon.addComponent<Image>();
      element(button, "Label", {60, 10, 200, 80}).addComponent<Text>().raycastTarget = false;
      if (extra) extra(canvas);
    });
  }

  std::string hitName(Scene& scene, float x, float y) {
    SceneObject* hit = EventSystem::hitTest(scene, windowPoint(x, y));
    return hit ? hit->name() : "nothing";
  }

  void clickAt(float x, float y) {
    Point p{windowPoint(x, y).x, windowPoint(x, y).y};
    Input::pressPointer(p);
    Input::releasePointer(p);
    frames(1);
  }
};

TEST_F(HitTest, TheFrontMostReceivingElementWins) {
  Scene& scene = build();
  const struct {
    float x, y;
    const char* expected;
  } cases[] = {
      {150, 150, "Panel"},   // only the panel is there
      {450, 250, "Button"},  // the button is in front of the panel
      {320, 220, "Icon"},    // the button's child is in front of the button
      {400, 250, "Button"},  // the label receives no hits: the button behind it does
      {550, 250, "Button"},  // outside the panel, inside the button
      {50, 50, "nothing"},  {100, 100, "Panel"},  // edges belong to the rectangle
  };
  for (const auto& c : cases) EXPECT_EQ(hitName(scene, c.x, c.y), c.expected) << c.x << "," << c.y;
}

TEST_F(HitTest, HiddenObjectsAndMasksLetThePointerThrough) {
  Scene& scene = build([](SceneObject& canvas) {
    SceneObject& cover = element(canvas, "Cover", {100, 100, 100, 100});
    cover.addComponent<Image>();
    cover.setActive(false);
    SceneObject& holder = element(canvas, "HiddenParent", {200, 100, 50, 50});
    holder.setActive(false);
    element(holder, "ChildOfHidden", {0, 0, 50, 50}).addComponent<Image>();
    SceneObject& mask = element(canvas, "Mask", {700, 100, 100, 100});
    mask.addComponent<RectMask>();
    element(mask, "Overflowing", {0, 0, 300, 100}).addComponent<Image>();
    auto& off = element(canvas, "Disabled", {130, 300, 50, 50}).addComponent<Image>();
    off.setEnabled(false);
  });
  EXPECT_EQ(hitName(scene, 150, 150), "Panel");  // under the hidden cover
  EXPECT_EQ(hitName(scene, 220, 120), "Panel");  // under the hidden parent's child
  EXPECT_EQ(hitName(scene, 150, 320), "Panel");  // under a disabled graphic
  EXPECT_EQ(hitName(scene, 750, 150), "Overflowing");
  EXPECT_EQ(hitName(scene, 900, 150), "nothing");  // the child's part outside its mask
}

TEST_F(HitTest, AClickReachesTheNearestAncestorWithAButton) {
  build();
  clickAt(320, 220);  // the icon, which has no button of its own
  EXPECT_TRUE(traceContains("button clicked"));
  clearTraceHistory();
  clickAt(150, 150);  // the panel: no button above it
  EXPECT_FALSE(traceContains("button clicked"));
}

TEST_F(HitTest, AClickNeedsThePressAndTheReleaseOnTheSameButton) {
  build();
  Input::pressPointer({windowPoint(450, 250).x, windowPoint(450, 250).y});
  frames(1);
  Input::releasePointer({windowPoint(150, 150).x, windowPoint(150, 150).y});
  frames(1);
  EXPECT_FALSE(traceContains("button clicked"));
}

// A button rebuilt between press and release (a unit change rebuilds the lesson buttons) is a new
// button, though the allocator may well put it at the old one's address: the release clicks
// nothing.
TEST_F(HitTest, AButtonRebuiltBetweenPressAndReleaseIsNotClicked) {
  Scene& scene = build();
  Input::pressPointer({windowPoint(450, 250).x, windowPoint(450, 250).y});
  frames(1);
  SceneObject* old = scene.find("Button");
  const void* address = old;
  SceneObject& canvas = *old->parent();
  old->destroy();
  frames(1);  // freed at the end of the frame
  SceneObject& rebuilt = element(canvas, "Button", {300, 200, 300, 100});
  if (&rebuilt != address) GTEST_SKIP() << "the allocator put the new button elsewhere";
  rebuilt.addComponent<Image>();
  rebuilt.addComponent<Button>().onClick.addListener([] { trace("new button clicked"); });
  Input::releasePointer({windowPoint(450, 250).x, windowPoint(450, 250).y});
  frames(1);
  EXPECT_FALSE(traceContains("new button clicked"));
}

// A render cache's older children are looked into only where they can be hit: a stroke, a box
// and a shape drawn after them are each still found under the pointer, one taken away is not,
// and a move of the whole drawing finds its children where they went.
TEST_F(HitTest, ADrawingsOlderChildrenAreHitWhereTheyLie) {
  SceneObject* drawing = nullptr;
  Scene& scene = build([&](SceneObject& canvas) {
    drawing = &element(canvas, "Drawing", {700, 100, 500, 500});
    drawing->addComponent<Image>();
    drawing->addComponent<RenderCache>();
  });
  auto stroke = [&](const char* name, Vec2 from, Vec2 to) {
    SceneObject& container = element(*drawing, name, {0, 0, 0, 0});
    SceneObject& segment = element(container, std::string(name) + " segment", {0, 0, 0, 0});
    auto& line = segment.addComponent<LineWidget>();
    line.thickness = 10;
    line.hitWidth = 0;
    line.setPoints({from, to});
  };
  stroke("Low", {50, 50}, {250, 50});  // in the drawing's units, from its bottom-left corner
  element(*drawing, "Box", {300, 300, 100, 100}).addComponent<Image>();
  stroke("High", {50, 400}, {150, 450});
  const struct {
    float x, y;
    const char* expected;
  } cases[] = {
      {850, 150, "Low segment"}, {750, 153, "Low segment"},  {850, 160, "Drawing"},
      {1050, 450, "Box"},        {800, 525, "High segment"}, {1150, 150, "Drawing"},
  };
  for (int pass = 0; pass < 2; ++pass)  // the second pass asks what the first found out
    for (const auto& c : cases)
      EXPECT_EQ(hitName(scene, c.x, c.y), c.expected) << c.x << "," << c.y;
  drawing->find("Low")->destroy();
  EXPECT_EQ(hitName(scene, 850, 150), "Drawing");
  EXPECT_EQ(hitName(scene, 1050, 450), "Box");
  // The drawing moves 100 units down: so do its children.
  drawing->getComponent<LayoutRect>()->place({0, 0}, {500, 500}, {700, 0});
  EXPECT_EQ(hitName(scene, 1050, 350), "Box");
  EXPECT_EQ(hitName(scene, 1050, 450), "Drawing");
}

}  // namespace
