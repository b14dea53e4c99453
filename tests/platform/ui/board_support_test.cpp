// What the engine gives a drawing board: a canvas in window pixels at any window size, a
// perspective camera's screen-to-world conversion, rectangles placed by a point, sibling
// positions, hits along a line's segments and inside a circle, and pointer enter and exit that
// keep a parent entered while the pointer is over its children.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Trace.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/PointerEvents.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class BoardSupport : public testing_support::EngineFixture {};

TEST_F(BoardSupport, AConstantPixelCanvasHasWindowPixelsAsUnitsAtAnySize) {
  Canvas canvas;
  canvas.scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  for (auto [w, h] : {std::pair{1280, 720}, {1920, 1080}, {720, 1280}}) {
    Canvas::setWindowSize(w, h);
    EXPECT_EQ(canvas.scaleFactor(), 1);
    EXPECT_EQ(canvas.size(), (Vec2{float(w), float(h)}));
  }
  Canvas::setWindowSize(1280, 720);
}

TEST_F(BoardSupport, APerspectiveCameraConvertsEveryPixelAtDepthZeroToItsPosition) {
  Camera camera;
  camera.position = {3, 4, -10};
  for (Vec3 pixel : {Vec3{0, 0, 0}, Vec3{640, 360, 0}, Vec3{1280, 720, 0}})
    EXPECT_EQ(camera.screenToWorld(pixel), camera.position);
  // Further out the rays spread: the window's centre stays on the axis, its corners do not.
  EXPECT_EQ(camera.screenToWorld({640, 360, 10}), (Vec3{3, 4, 0}));
  Vec3 corner = camera.screenToWorld({1280, 720, 10});
  EXPECT_NEAR(corner.y, 4 + 10 * std::tan(30 * M_PI / 180), 1e-4);
  EXPECT_NEAR(corner.x, 3 + (corner.y - 4) * 1280 / 720, 1e-4);
}

TEST_F(BoardSupport, SiblingPositionsMoveAnObjectAmongItsParentsChildren) {
  SceneObject parent("Parent");
  for (const char* name : {"a", "b", "c", "d"}) parent.addChild(name);
  auto order = [&] {
    std::string out;
    for (const auto& child : parent.children()) out += child->name();
    return out;
  };
  parent.child(3).setSiblingIndex(0);
  EXPECT_EQ(order(), "dabc");
  parent.child(0).setSiblingIndex(2);
  EXPECT_EQ(order(), "abdc");
  parent.child(1).setSiblingIndex(99);  // past the end: last
  EXPECT_EQ(order(), "adcb");
}

TEST_F(BoardSupport, LinesAreHitAlongTheirSegmentsAndCirclesInsideTheirEllipse) {
  Scene& scene = sceneFrom([](Scene& s) {
    SceneObject& canvas = s.root().addChild("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<LayoutRect>();
    // Its rectangle is empty, at the canvas origin; its points reach across the canvas.
    SceneObject& line = canvas.addChild("Line");
    auto& rect = line.addComponent<LayoutRect>();
    rect.offsetMin = rect.offsetMax = {0, 0};
    rect.setPosition({0, 0});
    auto& widget = line.addComponent<LineWidget>();
    widget.points = {{100, 100}, {500, 100}, {500, 500}};
    widget.thickness = 40;
    SceneObject& circle = canvas.addChild("Circle");
    circle.addComponent<LayoutRect>().place({0, 0}, {200, 100}, {800, 250});
    circle.addComponent<CircleWidget>();
  });
  auto hit = [&](float x, float y) {
    SceneObject* o = EventSystem::hitTest(scene, {x, 720 - y});
    return o ? o->name() : std::string("-");
  };
  EXPECT_EQ(hit(300, 100), "Line");
  EXPECT_EQ(hit(300, 119), "Line");  // within half the thickness
  EXPECT_EQ(hit(300, 125), "-");
  EXPECT_EQ(hit(500, 300), "Line");  // the second segment
  EXPECT_EQ(hit(300, 300), "-");     // between the segments, inside their box
  EXPECT_EQ(hit(900, 300), "Circle");
  EXPECT_EQ(hit(990, 300), "Circle");
  EXPECT_EQ(hit(990, 345), "-");  // in the rectangle's corner, outside the ellipse
}

class Hover : public CloneableComponent<Hover>, public PointerEnterHandler {
 public:
  void onPointerEnter(const PointerEvent&) override { trace("enter " + object().name()); }
  void onPointerExit(const PointerEvent&) override { trace("exit " + object().name()); }
};

TEST_F(BoardSupport, AParentStaysEnteredWhileThePointerIsOverItsChildren) {
  sceneFrom([](Scene& s) {
    SceneObject& canvas = s.root().addChild("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<LayoutRect>();
    SceneObject& board = canvas.addChild("Board");
    board.addComponent<LayoutRect>().place({0, 0}, {600, 600}, {0, 0});
    board.addComponent<Image>();
    board.addComponent<Hover>();
    SceneObject& shape = board.addChild("Shape");
    shape.addComponent<LayoutRect>().place({0, 0}, {100, 100}, {100, 100});
    shape.addComponent<Image>();
    shape.addComponent<Hover>();
  });
  auto moveTo = [&](float x, float y) {
    Input::movePointer({x, 720 - y});
    frames(1);
  };
  moveTo(400, 400);
  moveTo(150, 150);
  moveTo(400, 400);
  moveTo(800, 400);
  EXPECT_EQ(traceHistory(),
            (std::vector<std::string>{"enter Board", "enter Shape", "exit Shape", "exit Board"}));
}

}  // namespace
