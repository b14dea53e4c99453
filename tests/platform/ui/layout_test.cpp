// Layout rectangles: the one formula, the derived values and the margin setters.

#include <gtest/gtest.h>

#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/UiSystems.h"

namespace {

using namespace engine;

// A canvas of 1280 x 720 layout units (reference resolution = window size) with a parent panel
// at (100, 50), 400 x 200, and a child whose rectangle the case sets.
struct Tree {
  SceneObject root{"Canvas"};
  LayoutRect* panel;
  LayoutRect* child;
  Tree() {
    Canvas::setWindowSize(1280, 720);
    root.addComponent<Canvas>();
    root.addComponent<LayoutRect>();
    SceneObject& p = root.addChild("Panel");
    panel = &p.addComponent<LayoutRect>();
    panel->anchorMin = panel->anchorMax = {0, 0};
    panel->offsetMin = {100, 50};
    panel->offsetMax = {500, 250};
    child = &p.addChild("Child").addComponent<LayoutRect>();
  }
};

struct LayoutCase {
  const char* name;
  std::function<void(LayoutRect&)> setUp;
  Rect world;
};

TEST(LayoutRect, PlacesRectanglesByAnchorsAndOffsets) {
  const LayoutCase cases[] = {
      {"stretched, no margins", [](LayoutRect& r) { r.stretch(); }, {100, 50, 400, 200}},
      {"stretched with margins",
       [](LayoutRect& r) { r.stretch(10, 20, 30, 40); },
       {110, 70, 360, 140}},
      {"point anchor at centre, centre pivot",
       [](LayoutRect& r) {
         r.place({0.5f, 0.5f}, {100, 50});
       },
       {250, 125, 100, 50}},
      {"point anchor top right, pivot there",
       [](LayoutRect& r) {
         r.place({1, 1}, {100, 50});
       },
       {400, 200, 100, 50}},
      {"point anchor with position",
       [](LayoutRect& r) {
         r.place({0, 0}, {10, 10}, {5, 7});
       },
       {105, 57, 10, 10}},
      {"horizontal stretch, fixed height",
       [](LayoutRect& r) {
         r.anchorMin = {0, 0.5f};
         r.anchorMax = {1, 0.5f};
         r.offsetMin = {0, -15};
         r.offsetMax = {0, 15};
       },
       {100, 135, 400, 30}},
      {"size delta keeps the anchored position",
       [](LayoutRect& r) {
         r.place({0.5f, 0.5f}, {100, 50});
         r.setSizeDelta({200, 100});
       },
       {200, 100, 200, 100}},
      {"pivot at left bottom grows right and up",
       [](LayoutRect& r) {
         r.anchorMin = r.anchorMax = {0.5f, 0.5f};
         r.pivot = {0, 0};
         r.offsetMin = {0, 0};
         r.offsetMax = {10, 10};
         r.setSizeDelta({40, 20});
       },
       {300, 150, 40, 20}},
      {"anchored position moves, size stays",
       [](LayoutRect& r) {
         r.place({0.5f, 0.5f}, {100, 50});
         r.setAnchoredPosition({10, -10});
       },
       {260, 115, 100, 50}},
      {"margin setters on a stretched rectangle",
       [](LayoutRect& r) {
         r.stretch();
         r.setLeft(5);
         r.setRight(15);
         r.setTop(25);
         r.setBottom(35);
       },
       {105, 85, 380, 140}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    c.setUp(*t.child);
    EXPECT_EQ(t.child->worldRect(), c.world);
  }
}

TEST(LayoutRect, DerivedValuesFollowTheOffsets) {
  Tree t;
  t.child->place({1, 0}, {60, 40}, {-10, 10});
  EXPECT_EQ(t.child->sizeDelta(), (Vec2{60, 40}));
  EXPECT_EQ(t.child->anchoredPosition(), (Vec2{-10, 10}));
  // Pivot (1, 0) lies at the bottom right of the child, 10 left of and 10 above the panel's
  // bottom right corner; the panel's pivot is its centre (300, 150).
  EXPECT_EQ(t.child->position(), (Vec2{490, 60}));
  EXPECT_EQ(t.child->localPosition(), (Vec2{190, -90}));
  EXPECT_EQ(t.child->localRect(), (Rect{-60, 0, 60, 40}));
}

TEST(LayoutRect, NestedParentsCompose) {
  Tree t;
  t.child->stretch(10, 10, 10, 10);
  auto& grand = t.child->object().addChild("Grand").addComponent<LayoutRect>();
  grand.anchorMin = {0.5f, 0};
  grand.anchorMax = {1, 1};
  grand.offsetMin = grand.offsetMax = {0, 0};
  EXPECT_EQ(grand.worldRect(), (Rect{300, 60, 190, 180}));
}

TEST(Canvas, ScalesFromTheReferenceResolution) {
  SceneObject root{"Canvas"};
  auto& canvas = root.addComponent<Canvas>();
  canvas.referenceResolution = {1280, 720};
  Canvas::setWindowSize(2560, 1440);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 2);
  EXPECT_EQ(canvas.size(), (Vec2{1280, 720}));
  // Window pixels have their origin at the top left, canvas units at the bottom left.
  EXPECT_EQ(canvas.windowToCanvas({0, 0}), (Vec2{0, 720}));
  EXPECT_EQ(canvas.canvasToWindow({640, 360}), (Vec2{1280, 720}));
  EXPECT_EQ(canvas.screenToCanvas({100, 100}), (Vec2{50, 50}));
  // A phone in portrait: width halves the scale, height doubles it; the blend keeps 1.
  Canvas::setWindowSize(640, 1440);
  EXPECT_FLOAT_EQ(canvas.scaleFactor(), 1);
  Canvas::setWindowSize(1280, 720);
}

TEST(AspectRatioFitter, ResizesOneSideFromTheOther) {
  Tree t;
  t.child->place({0.5f, 0.5f}, {100, 100});
  auto& fitter = t.child->object().addComponent<AspectRatioFitter>();
  fitter.aspectRatio = 2;
  fitter.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
  fitter.apply();
  EXPECT_EQ(t.child->sizeDelta(), (Vec2{100, 50}));
  fitter.aspectMode = AspectRatioFitter::AspectMode::HeightControlsWidth;
  fitter.aspectRatio = 0.5f;
  fitter.apply();
  EXPECT_EQ(t.child->sizeDelta(), (Vec2{25, 50}));
  fitter.aspectMode = AspectRatioFitter::AspectMode::None;
  fitter.aspectRatio = 4;
  fitter.apply();
  EXPECT_EQ(t.child->sizeDelta(), (Vec2{25, 50}));
  fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  fitter.apply();
  EXPECT_EQ(t.child->worldRect(), (Rect{100, 100, 400, 100}));
}

// The layout pass applies every fitter each frame. A fitter whose rectangle already has its shape
// must leave it as it is: rewriting it through the size delta rounds the last bit of its edges
// one way and then back, and a lesson step's picture moved by that every frame, so the window
// drew the step again and again at rest.
TEST(AspectRatioFitter, AFittedRectangleIsLeftAsItIs) {
  struct Case {
    AspectRatioFitter::AspectMode mode;
    Vec2 pivot;
    float ratio;
  } cases[] = {
      {AspectRatioFitter::AspectMode::HeightControlsWidth, {0.5f, 1}, 418.666748f / 314},
      {AspectRatioFitter::AspectMode::WidthControlsHeight, {0.5f, 0.5f}, 1280.f / 371},
      {AspectRatioFitter::AspectMode::FitInParent, {0.3f, 0.7f}, 7.f / 3},
      {AspectRatioFitter::AspectMode::EnvelopeParent, {0.5f, 0.5f}, 3.f / 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mode));
    Tree t;
    t.child->anchorMin = t.child->anchorMax = {0.5f, 1};
    t.child->pivot = c.pivot;
    t.child->offsetMin = {-209.333f, -327.1f};
    t.child->offsetMax = {209.333f, -13.1f};
    auto& fitter = t.child->object().addComponent<AspectRatioFitter>();
    fitter.aspectMode = c.mode;
    fitter.aspectRatio = c.ratio;
    fitter.apply();
    const Vec2 min = t.child->offsetMin, max = t.child->offsetMax;
    for (int frame = 0; frame < 8; ++frame) {
      fitter.apply();
      EXPECT_EQ(t.child->offsetMin, min) << "apply " << frame;
      EXPECT_EQ(t.child->offsetMax, max) << "apply " << frame;
    }
  }
}

TEST(GridLayout, FillsRowsFromTheRightForRightToLeftReading) {
  Tree t;
  t.child->object().destroy();
  auto& grid = t.panel->object().addComponent<GridLayout>();
  grid.cellSize = {100, 50};
  grid.spacing = {0, 0};
  grid.rightToLeft = true;
  for (int i = 0; i < 4; ++i) t.panel->object().addChild("Cell").addComponent<LayoutRect>();
  grid.apply();
  auto cell = [&](int i) {
    return t.panel->object()
        .child(static_cast<std::size_t>(i))
        .getComponent<LayoutRect>()
        ->worldRect();
  };
  // Four columns fit in 400 units: the first cell is at the top right.
  EXPECT_EQ(cell(0), (Rect{400, 200, 100, 50}));
  EXPECT_EQ(cell(3), (Rect{100, 200, 100, 50}));
}

// The frame's layout pass skips subtrees with nothing to arrange: a grid added deep inside one, or
// brought in with a copied subtree, is applied all the same.
TEST(GridLayout, TheLayoutPassFindsAGridWhereverItJoins) {
  Tree t;
  auto cellOf = [](SceneObject& grid) {
    return grid.child(1).getComponent<LayoutRect>()->worldRect();
  };
  auto gridIn = [](SceneObject& parent) -> SceneObject& {
    SceneObject& o = parent.addChild("Grid");
    auto& rect = o.addComponent<LayoutRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.offsetMax = {400, 200};
    for (int i = 0; i < 2; ++i) o.addChild("Cell").addComponent<LayoutRect>();
    auto& grid = o.addComponent<GridLayout>();
    grid.cellSize = {100, 50};
    grid.spacing = {0, 0};
    grid.centerRows = false;
    return o;
  };
  EXPECT_FALSE(t.root.subtreeArranges());
  SceneObject& deep = gridIn(t.child->object());
  EXPECT_TRUE(t.root.subtreeArranges());
  applyShownLayout(t.root);
  const Rect second = cellOf(deep);
  EXPECT_EQ(second.width, 100);
  EXPECT_EQ(second.x - deep.child(0).getComponent<LayoutRect>()->worldRect().x, 100);

  SceneObject templ("Copy");
  templ.addComponent<LayoutRect>();
  gridIn(templ);
  SceneObject& copy = SceneObject::instantiate(templ, t.panel->object());
  deep.parent()->destroy();
  applyShownLayout(t.root);
  EXPECT_EQ(cellOf(*copy.find("Grid")).width, 100);
  EXPECT_TRUE(t.root.subtreeArranges());
  copy.destroy();
  EXPECT_FALSE(t.root.subtreeArranges());
}

}  // namespace
