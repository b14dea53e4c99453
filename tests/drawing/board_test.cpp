// The drawing board drawn on with the pointer: what each mode makes, where it shows, in which
// colour, and how shapes are deleted.

#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "platform/engine/Trace.h"

namespace {

using namespace drawing_test;
using engine::Vec2;

TEST_F(BoardFixture, AFreehandStrokeIsJoinedSegmentsUnderThePointersPath) {
  const std::vector<Vec2> path = {{300, 200}, {340, 230}, {380, 250}, {430, 240}, {470, 200}};
  press(path[0].x, path[0].y);
  for (std::size_t i = 1; i < path.size(); ++i) move(path[i].x, path[i].y);
  release(path.back().x, path.back().y);

  ASSERT_EQ(shapeNames(), std::vector<std::string>{"FreeDraw @ 0"});
  engine::SceneObject& stroke = *board->AllShapesList[0];
  // One segment per move and the zero-length one begun at the last.
  ASSERT_EQ(stroke.childCount(), path.size());
  // Points are pointer pixels, y up from the bottom; each segment ends where the next begins.
  // (Made on the first press of the visit, each segment asks for sibling position 0, so the
  // newest comes first.)
  // Each segment's line is the stroke's record of it, in the order of the segments.
  auto* line = stroke.getComponent<FreehandStroke>();
  ASSERT_NE(line, nullptr);
  ASSERT_EQ(line->segments().size(), stroke.childCount());
  std::vector<std::vector<Vec2>> segments, expected;
  for (std::size_t i = 0; i < stroke.childCount(); ++i) {
    const FreehandStroke::Segment& segment = line->segments()[i];
    EXPECT_EQ(stroke.child(i).name(), "FreeDraw @ 0");
    EXPECT_EQ(segment.thickness, 8);
    EXPECT_EQ(bytes(segment.color), Red);
    segments.insert(segments.begin(), {segment.points.begin(), segment.points.end()});
    std::size_t to = std::min(i + 1, path.size() - 1);
    expected.push_back({{path[i].x, 720 - path[i].y}, {path[to].x, 720 - path[to].y}});
  }
  EXPECT_EQ(segments, expected);
  EXPECT_FALSE(board->IsDrawing);
  EXPECT_EQ(board->startPoint, (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(board->start_Local, (engine::Vec3{470, 520, 0}));

  draw();
  for (std::size_t i = 0; i + 1 < path.size(); ++i)
    for (float t : {0.f, 0.25f, 0.5f, 0.75f}) {
      int x = static_cast<int>(path[i].x + (path[i + 1].x - path[i].x) * t);
      int y = static_cast<int>(path[i].y + (path[i + 1].y - path[i].y) * t);
      EXPECT_EQ(pixel(x, y), Red) << x << ", " << y;
    }
  EXPECT_EQ(pixel(380, 300), Paper);
  EXPECT_TRUE(engine::traceContains("Pressed left click."));
  EXPECT_TRUE(engine::traceContains("Click.x: 0 _ Click.y:0"));
  EXPECT_TRUE(engine::traceContains("CurActiveColor R: 0.92941177 AlphaDegree: 1"));
  EXPECT_TRUE(engine::traceContains("outLineThikns: 8"));
  EXPECT_TRUE(engine::traceContains("Done Adding"));
}

TEST_F(BoardFixture, EveryTimedModeDrawsWhereThePointerPressedAndDragged) {
  // Pressed at (600, 400) and dragged up and to the left by 150 x 70 pixels.
  struct Case {
    int mode;
    std::string name;
    std::vector<float> rect;  // window pixels: left, top, width, height
    bool picture;
  };
  const std::vector<Case> cases = {
      {2, "Rectangle", {600, 400, 150, 70}, false}, {3, "Square", {600, 400, 150, 150}, false},
      {4, "Circle", {525, 365, 150, 70}, false},    {5, "Oval", {600, 400, 150, 70}, true},
      {9, "Star", {600, 400, 150, 70}, true},       {15, "Crescent", {600, 400, 150, 70}, true},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    SCOPED_TRACE(c.name);
    mode(c.mode);
    drag(600, 400, 450, 330);
    ASSERT_EQ(board->AllShapesList.size(), i + 1);
    engine::SceneObject& shape = *board->AllShapesList.back();
    EXPECT_EQ(shape.name(), c.name + " @ " + std::to_string(i));
    EXPECT_EQ(windowRect(shape), c.rect);
    if (c.mode == 4) {
      EXPECT_NE(shape.getComponent<engine::CircleWidget>(), nullptr);
    } else {
      auto* image = shape.getComponent<engine::Image>();
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(static_cast<bool>(image->sprite), c.picture);
    }
    EXPECT_NE(shape.getComponent<engine::Button>(), nullptr);
  }
  // The last is drawn in front: a crescent's horn lies over the star.
  board->DeleteAllShapes();

  mode(1);
  drag(300, 500, 700, 300);
  engine::SceneObject& line = *board->AllShapesList.back();
  auto* widget = line.getComponent<engine::LineWidget>();
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->points, (std::vector<Vec2>{{300, 220}, {700, 420}}));
  draw();
  EXPECT_EQ(pixel(500, 400), Red);
  EXPECT_EQ(pixel(500, 440), Paper);
}

TEST_F(BoardFixture, ARectangleFillsTheDraggedBoxInTheChosenColour) {
  mode(2);
  drag(600, 400, 450, 330);
  draw();
  EXPECT_EQ(pixel(605, 405), Red);
  EXPECT_EQ(pixel(745, 465), Red);
  EXPECT_EQ(pixel(595, 405), Paper);  // nothing left of or above the press point
  EXPECT_EQ(pixel(605, 395), Paper);
  EXPECT_EQ(pixel(755, 405), Paper);
  EXPECT_EQ(pixel(605, 475), Paper);
}

TEST_F(BoardFixture, TheMaskIsClearUntilTheDragReachesItsHoleThenCoversAllButTheDrag) {
  mode(12);
  press(500, 300);
  frames(6);
  move(540, 380);  // 40 wide: below the hole's 50
  engine::SceneObject& mask = *board->AllShapesList.back();
  auto* image = mask.getComponent<engine::Image>();
  EXPECT_EQ(image->color.a, 0);
  EXPECT_EQ(board->TemporaryShapeWidth, 1600);
  move(560, 380);  // 60 x 80
  release(560, 380);
  EXPECT_EQ(image->color.a, 1);
  EXPECT_EQ(board->TemporaryShapeWidth, 2400);
  EXPECT_EQ(board->TemporaryShapeHight, 3200);
  EXPECT_TRUE(engine::traceContains("$$$$$$$$$$$$ 2400 -  1.2 - 3200 - 1.6"));
  draw();
  EXPECT_EQ(pixel(530, 340), Paper);  // inside the dragged rectangle: the hole
  for (auto [x, y] : {std::pair{495, 340}, {565, 340}, {530, 295}, {530, 385}, {300, 100}})
    EXPECT_EQ(pixel(x, y), Red) << x << ", " << y;
}

TEST_F(BoardFixture, TimedModesStartATenthOfASecondAfterThePress) {
  mode(2);
  press(600, 300);
  frames(5);  // 0.083 s after the press
  EXPECT_TRUE(board->AllShapesList.empty());
  frames(1);
  EXPECT_EQ(board->AllShapesList.size(), 1u);
  EXPECT_TRUE(board->IsDrawing);
}

// A tap that does not drag ends its shape: a shape is stamped at a touch target's size around
// the finger, a line or a mask is not drawn; the next tap is a shape of its own, not a stretch.
TEST_F(BoardFixture, ATapWithoutADragStampsAShapeOrDrawsNothingAndEndsIt) {
  struct Case {
    int mode;
    int heldFrames;           // 0: let go before the wait is over
    std::vector<float> rect;  // empty: no shape
  };
  const std::vector<Case> cases = {
      {2, 0, {552, 252, 96, 96}},
      {3, 0, {552, 252, 96, 96}},
      {4, 0, {552, 252, 96, 96}},
      {9, 0, {552, 252, 96, 96}},
      {2, 10, {552, 252, 96, 96}},
      {1, 0, {}},
      {1, 10, {}},
      {12, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", held " << c.heldFrames);
    board->DeleteAllShapes();
    board->AllShapesList.clear();
    mode(c.mode);
    press(600, 300);
    frames(c.heldFrames);
    release(600, 300);
    frames(10);
    EXPECT_FALSE(board->IsDrawing);
    if (c.rect.empty()) {
      EXPECT_TRUE(board->AllShapesList.empty());
      continue;
    }
    ASSERT_EQ(board->AllShapesList.size(), 1u);
    engine::SceneObject& stamp = *board->AllShapesList[0];
    EXPECT_EQ(windowRect(stamp), c.rect);
    // The next press starts a shape of its own and leaves the stamp as it is.
    press(800, 500);
    EXPECT_EQ(board->AllShapesList.size(), 1u);
    frames(10);
    release(800, 500);
    EXPECT_EQ(board->AllShapesList.size(), 2u);
    EXPECT_EQ(windowRect(stamp), c.rect);
  }
}

// A child's drag is often over before the tenth of a second that a timed mode waits, and the
// next tap goes to the mode bar: the shape is there at the release, from the press to the
// release, whether a pencil stroke came first or not, and whether the drag began on the board or
// on that stroke's line (which a drawing mode draws over, as only the erase mode deletes).
TEST_F(BoardFixture, AQuickDragDrawsFromThePressToTheRelease) {
  struct Case {
    int mode;
    bool strokeFirst, onStroke;
  };
  std::vector<Case> cases;
  for (int id : {1, 2, 4, 9})
    for (auto [strokeFirst, onStroke] : {std::pair{false, false}, {true, false}, {true, true}})
      cases.push_back({id, strokeFirst, onStroke});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << "mode " << c.mode << (c.strokeFirst ? ", after a stroke" : "")
                 << (c.onStroke ? ", begun on its line" : ""));
    board->DeleteAllShapes();
    board->AllShapesList.clear();
    mode(0);
    if (c.strokeFirst) {
      press(300, 300);
      move(400, 300);
      move(500, 300);
      release(500, 300);
    }
    const std::size_t before = board->AllShapesList.size();
    const Vec2 from = c.onStroke ? Vec2{400, 300} : Vec2{600, 400};
    // Twice, the mode chosen again on the bar between, as the reviewer's child did.
    for (int round = 0; round < 2; ++round) {
      SCOPED_TRACE(round);
      const Vec2 p = from + Vec2{0, 150.f * round}, q = p + Vec2{150, 100};
      pick(c.mode);
      press(p.x, p.y);  // press, two moves and the release within three frames
      move(p.x + 75, p.y + 50);
      move(q.x, q.y);
      release(q.x, q.y);
      EXPECT_FALSE(board->IsDrawing);
      ASSERT_EQ(board->AllShapesList.size(), before + round + 1);
      engine::SceneObject& shape = *board->AllShapesList.back();
      EXPECT_EQ(shape.name().rfind(board->ShapesNames[c.mode] + " @ ", 0), 0u) << shape.name();
      if (c.mode == 1) {
        auto* line = shape.getComponent<engine::LineWidget>();
        ASSERT_NE(line, nullptr);
        EXPECT_EQ(line->points, (std::vector<Vec2>{{p.x, 720 - p.y}, {q.x, 720 - q.y}}));
      } else {
        // A circle is centred on the press, the others hang right and down from it.
        Vec2 corner = c.mode == 4 ? p - Vec2{75, 50} : p;
        EXPECT_EQ(windowRect(shape), (std::vector<float>{corner.x, corner.y, 150, 100}));
      }
      tapOn("ModeBTN0");  // the finger goes to the bar before the tenth of a second is over
      frames(10);
      EXPECT_EQ(board->AllShapesList.size(), before + round + 1);
    }
    EXPECT_EQ(board->AllShapesList.size() - before, 2u);
  }
}

// A mode chosen by a second finger while the first one's press still waits drops that press: no
// shape starts when the wait ends, in either mode.
TEST_F(BoardFixture, AModeChosenWhileAPressWaitsDropsIt) {
  mode(2);
  press(600, 300);
  frames(2);
  mode(4);
  frames(10);
  move(700, 400);
  release(700, 400);
  EXPECT_TRUE(board->AllShapesList.empty());
  EXPECT_FALSE(board->IsDrawing);
}

TEST_F(BoardFixture, AVerticalDragShowsOnlyAtTheRelease) {
  mode(2);
  press(600, 300);
  frames(6);
  engine::SceneObject& shape = *board->AllShapesList.back();
  move(600, 400);
  move(600, 450);
  EXPECT_EQ(windowRect(shape), (std::vector<float>{600, 300, 0, 0}));
  EXPECT_FALSE(engine::traceContains("Mouse moved"));
  release(600, 450);
  EXPECT_EQ(windowRect(shape), (std::vector<float>{600, 300, 0, 150}));
}

TEST_F(BoardFixture, TheEraseModeDeletesAWholeStrokeByATapOnAnyOfItsSegments) {
  press(300, 300);
  move(350, 300);
  move(400, 300);
  release(400, 300);
  mode(2);
  drag(600, 300, 700, 400);
  ASSERT_EQ(shapeNames(), (std::vector<std::string>{"FreeDraw @ 0", "Rectangle @ 1"}));

  // In another mode a tap deletes nothing (it draws a dot of its own).
  mode(0);
  tap(375, 300);
  EXPECT_EQ(board->AllShapesList.size(), 3u);
  board->DeleteLastShape();

  mode(13);
  tap(375, 300);  // on the second segment
  EXPECT_EQ(shapeNames(), std::vector<std::string>{"Rectangle @ 1"});
  EXPECT_EQ(find("FreeDraw @ 0"), nullptr);
  EXPECT_TRUE(engine::traceContains(
      "XXXXXXXXXXXXXXXXXXX Delete from TryToDeleteShape and IsDrawing: False DrawModID= 13"));
  EXPECT_TRUE(engine::traceContains(
      "XXXXXXXXXXXXXXXXXXX Delete from DeleteShape and IsDrawing: False DrawModID= 13"));
  // A press in the erase mode still counts, and draws nothing.
  EXPECT_EQ(board->CurrentShapeSorting, 3);
  tap(250, 600);
  frames(10);
  EXPECT_EQ(board->CurrentShapeSorting, 4);
  EXPECT_EQ(board->AllShapesList.size(), 1u);
  tap(650, 350);
  EXPECT_TRUE(board->AllShapesList.empty());
}

TEST_F(BoardFixture, DeleteLastAndDeleteAllGoNewestFirstAndDoNothingOnAnEmptyBoard) {
  board->DeleteLastShape();
  board->DeleteAllShapes();
  EXPECT_FALSE(engine::traceContains(
      "XXXXXXXXXXXXXXXXXXX Delete from DeleteShape and IsDrawing: False DrawModID= 0"));
  for (int id : {2, 4, 1}) {
    mode(id);
    drag(400 + 50.f * id, 300, 500 + 50.f * id, 400);
  }
  board->DeleteLastShape();
  EXPECT_EQ(shapeNames(), (std::vector<std::string>{"Rectangle @ 0", "Circle @ 1"}));
  // While a shape is being dragged nothing is deleted.
  press(700, 500);
  frames(6);
  board->DeleteAllShapes();
  EXPECT_EQ(board->AllShapesList.size(), 3u);
  release(720, 520);
  tap(1226, 662);  // the bin's button, at the bottom right of the tools
  frames(1);
  EXPECT_TRUE(board->AllShapesList.empty());
  draw();
  EXPECT_EQ(pixel(455, 305), Paper);
}

// The bin is a slip a child makes easily: the undo button brings the cleared board back, after
// whatever was drawn since has been undone, newest clearing first.
TEST_F(BoardFixture, TheUndoButtonBringsBackWhatTheBinCleared) {
  auto undo = [&] {
    auto centre =
        find("DeleteLastShapeBTN")->getComponent<engine::LayoutRect>()->worldRect().center();
    tap(centre.x, 720 - centre.y);
  };
  mode(2);
  drag(400, 300, 500, 400);
  drag(600, 300, 700, 400);
  tap(1226, 662);  // the bin
  drag(800, 300, 900, 400);
  tap(1226, 662);
  EXPECT_TRUE(board->AllShapesList.empty());
  undo();
  EXPECT_EQ(shapeNames(), (std::vector<std::string>{"Rectangle @ 2"}));
  undo();
  EXPECT_TRUE(board->AllShapesList.empty());
  undo();
  EXPECT_EQ(shapeNames(), (std::vector<std::string>{"Rectangle @ 0", "Rectangle @ 1"}));
  EXPECT_TRUE(engine::traceContains("Board brought back: 2 shapes"));
  draw();
  EXPECT_EQ(pixel(450, 350), Red);
  EXPECT_EQ(pixel(650, 350), Red);
  EXPECT_EQ(pixel(850, 350), Paper);
  // Nothing more to bring back.
  undo();
  undo();
  undo();
  EXPECT_TRUE(board->AllShapesList.empty());
}

TEST_F(BoardFixture, TheLowestOutlineAndTransparencyStillDraw) {
  setScrollbar("OutlineSize", 0);
  mode(1);
  drag(300, 300, 700, 300);
  EXPECT_EQ(board->AllShapesList.back()->getComponent<engine::LineWidget>()->thickness, 1);
  setScrollbar("OutlineSize", 1);
  setScrollbar("Transparency", 0);
  mode(2);
  drag(300, 400, 500, 500);
  EXPECT_FLOAT_EQ(board->AllShapesList.back()->getComponent<engine::Image>()->color.a, 0.1f);
  draw();
  EXPECT_NE(pixel(400, 450), Paper);
  // The transparency control at 10 is fully opaque.
  setScrollbar("Transparency", 1);
  mode(4);
  drag(800, 300, 900, 400);
  EXPECT_EQ(board->AlphaDegree, 1);
  EXPECT_EQ(board->AllShapesList.back()->getComponent<engine::CircleWidget>()->color.a, 1);
}

TEST_F(BoardFixture, AShapeKeepsTheColourItWasMadeWith) {
  mode(2);
  drag(300, 300, 400, 400);
  tap(1150, 168);  // the colour label opens the picker
  EXPECT_TRUE(find("Presets")->activeInHierarchy());
  tap(find("Preset5")->getComponent<engine::LayoutRect>()->worldRect().center().x,
      720 - find("Preset5")->getComponent<engine::LayoutRect>()->worldRect().center().y);
  drag(300, 500, 400, 600);
  auto colour = [&](std::size_t i) {
    return board->AllShapesList[i]->getComponent<engine::Image>()->color;
  };
  EXPECT_EQ(bytes(colour(0)), (Rgb{237, 93, 84}));
  EXPECT_EQ(bytes(colour(1)), (Rgb{25, 178, 235}));
}

TEST_F(BoardFixture, LeavingTheBoardDuringAStrokeBeginsNoSegmentsUntilItComesBack) {
  press(900, 300);
  move(1000, 300);
  move(1150, 300);  // over the tools
  EXPECT_FALSE(board->_MouseOverDetector->isOver);
  move(1200, 320);
  std::size_t segments = board->AllShapesList[0]->childCount();
  EXPECT_EQ(segments, 2u);
  move(1000, 400);  // back on the board
  EXPECT_EQ(board->AllShapesList[0]->childCount(), 3u);
  release(1000, 400);
  EXPECT_FALSE(board->IsDrawing);
  // A second stroke on top of the first still starts: the board stays entered over its shapes.
  press(950, 300);
  EXPECT_EQ(board->AllShapesList.size(), 2u);
  release(950, 300);
}

TEST_F(BoardFixture, ThePickerIsClosedAtStartAndItsLabelOpensAndClosesIt) {
  auto* picker = engine::SceneManager::current()->findComponent<PickerHandler>();
  for (const char* part : {"HSVField", "Sliders", "Presets", "InputHexColerField"})
    EXPECT_FALSE(find(part)->activeInHierarchy()) << part;
  EXPECT_EQ(picker->ColorPicer_BG->color.a, 0);
  tap(1150, 168);
  EXPECT_TRUE(picker->OpenCase);
  for (const char* part : {"HSVField", "Sliders", "Presets", "InputHexColerField"})
    EXPECT_TRUE(find(part)->activeInHierarchy()) << part;
  EXPECT_FLOAT_EQ(picker->ColorPicer_BG->color.a, 100 / 255.f);
  EXPECT_FLOAT_EQ(picker->ColorPicer_BG->color.b, 225 / 255.f);
  tap(1150, 168);
  EXPECT_FALSE(picker->OpenCase);
  EXPECT_FALSE(find("HSVField")->activeInHierarchy());
}

// A stroke's segments are hit along their lines alone, whether the stroke is the newest (looked
// into each time) or an older one (looked into only where it can be hit), and never inside the
// box around a bent stroke.
TEST_F(BoardFixture, TheEraserTakesAStrokeByATapOnItsLineAndNotBesideIt) {
  auto stroke = [&](float y) {
    press(300, y);
    move(400, y + 100);
    move(500, y);
    release(500, y);
  };
  stroke(200);  // a V from (300, 200) down to (400, 300) and up to (500, 200)
  stroke(400);
  ASSERT_EQ(shapeNames(), (std::vector<std::string>{"FreeDraw @ 0", "FreeDraw @ 1"}));
  mode(13);
  struct Case {
    float x, y;
    std::vector<std::string> left;
  };
  const std::vector<Case> cases = {
      {400, 410, {"FreeDraw @ 0", "FreeDraw @ 1"}},  // inside the newest V, far from its line
      {400, 210, {"FreeDraw @ 0", "FreeDraw @ 1"}},  // inside the older V
      {400, 490, {"FreeDraw @ 0"}},                  // on the newest, ten pixels off its corner
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    tap(c.x, c.y);
    EXPECT_EQ(shapeNames(), c.left);
  }
  mode(0);
  stroke(500);  // the older stroke is now behind a newer one
  mode(13);
  tap(350, 260);  // on the older V's first segment, ten pixels beside it
  EXPECT_EQ(shapeNames(), std::vector<std::string>{"FreeDraw @ 5"});
  draw();
  EXPECT_EQ(pixel(350, 250), Paper);
  EXPECT_EQ(pixel(350, 550), Red);
}

// The bin hides a stroke and the undo button brings it back, drawn and erasable as before.
TEST_F(BoardFixture, ABinnedStrokeComesBackDrawnAndErasable) {
  press(300, 300);
  move(400, 350);
  move(500, 300);
  release(500, 300);
  tap(1226, 662);  // the bin
  draw();
  EXPECT_EQ(pixel(400, 350), Paper);
  auto centre =
      find("DeleteLastShapeBTN")->getComponent<engine::LayoutRect>()->worldRect().center();
  tap(centre.x, 720 - centre.y);
  ASSERT_EQ(shapeNames(), std::vector<std::string>{"FreeDraw @ 0"});
  draw();
  EXPECT_EQ(pixel(400, 350), Red);
  EXPECT_EQ(pixel(450, 325), Red);
  mode(13);
  tap(450, 325);
  EXPECT_TRUE(board->AllShapesList.empty());
  draw();
  EXPECT_EQ(pixel(400, 350), Paper);
}

// The outline size changed in the middle of a stroke: the segments begun before keep theirs.
TEST_F(BoardFixture, EachSegmentKeepsTheThicknessItBeganWith) {
  press(300, 300);
  move(400, 300);
  setScrollbar("OutlineSize", 0.3f);
  move(500, 300);
  move(600, 300);
  release(600, 300);
  const int thin = board->outLineThikns;
  ASSERT_LT(thin, 8);
  auto segments = board->AllShapesList[0]->getComponent<FreehandStroke>()->segments();
  std::vector<float> thickness;
  for (const auto& s : segments) thickness.push_back(s.thickness);
  // The newest first, made on the first press of the visit: the two begun after the change.
  EXPECT_EQ(thickness, (std::vector<float>{float(thin), float(thin), 8, 8}));
  draw();
  EXPECT_EQ(pixel(450, 303), Red);  // within the second segment's 8 pixels
  EXPECT_EQ(pixel(550, 303), Paper);
  EXPECT_EQ(pixel(550, 300), Red);
}

}  // namespace

// A second finger can choose a mode while the first still draws: the shape being drawn ends
// there as it is, and the drag goes on without drawing until the next press, in the new mode.
TEST_F(BoardFixture, AModeChosenWhileDrawingEndsTheShapeBeingDrawn) {
  for (int from : {1, 2, 0}) {
    for (int to : {0, 1, 4}) {
      if (from == to) continue;
      SCOPED_TRACE(testing::Message() << "from mode " << from << " to " << to);
      board->DeleteAllShapes();
      board->AllShapesList.clear();
      mode(from);
      press(600, 300);
      frames(6);
      move(700, 350);
      ASSERT_TRUE(board->IsDrawing);
      mode(to);
      EXPECT_FALSE(board->IsDrawing);
      move(800, 400);
      move(820, 420);
      release(820, 420);
      ASSERT_EQ(board->AllShapesList.size(), 1u);
      // The next press draws in the new mode.
      press(300, 300);
      frames(6);
      move(400, 350);
      release(400, 350);
      EXPECT_EQ(board->AllShapesList.size(), 2u);
      EXPECT_EQ(board->AllShapesList.back()->name().rfind(board->ShapesNames[to], 0), 0u)
          << board->AllShapesList.back()->name();
    }
  }
}
