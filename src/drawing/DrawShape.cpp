#include "drawing/DrawShape.h"

#include <cmath>
#include <cstdint>
#include <limits>

#include "drawing/FreehandStroke.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Selectable.h"

using engine::cat;
using engine::trace;
using engine::Vec2;
using engine::Vec3;

namespace {

// Mode ids are also the indexes into ShapesNames and ShapesSprite, so the numbers must keep step
// with both lists. Mode 2, the rectangle, has no constant because it needs no treatment of its
// own.
constexpr int FreeDraw = 0, Line = 1, Square = 3, Circle = 4, FirstPicture = 5, Mask = 12,
              Erase = 13, ModeCount = 16;

// A shape tapped without a drag is stamped this large around the finger, the size of a touch
// target, so that a tap in a shape mode shows something a child can see and tap again.
constexpr float TapShapeSize = 96;

Vec3 pointerPixel() {
  engine::Point p = engine::Input::screenPosition();
  return {p.x, p.y, 0};
}

Vec2 flat(Vec3 p) { return {p.x, p.y}; }

// Sibling position 0 is the first child, drawn behind the others; a negative position, which
// every press after the first asks for, puts the element last, in front of what came before.
void moveToSiblingPosition(engine::SceneObject& o, int position) {
  o.setSiblingIndex(position < 0 ? std::numeric_limits<std::size_t>::max()
                                 : static_cast<std::size_t>(position));
}

}  // namespace

void DrawShape::start() {
  IsDrawing = false;
  CurrentShapeSorting = -1;
  // Indexed by mode id. StartNew_Drawing_Shape() checks the id against ModeCount, not against this
  // list's size, so there must be ModeCount names.
  ShapesNames = {"FreeDraw", "Line",     "Rectangle", "Square",  "Circle", "Oval",
                 "Triangel", "Pentagon", "Hexagon",   "Star",    "Heart",  "Diamond",
                 "Mask",     "Erase",    "Arrow",     "Crescent"};
  cam = engine::Camera::main();
  cluculateMaskPorp();
}

void DrawShape::update() {
  using engine::Input;
  if (Input::pointerPressedThisFrame() && !IsDrawing && _MouseOverDetector &&
      _MouseOverDetector->isOver) {
    ++CurrentShapeSorting;
    if (DrawModID == FreeDraw) {
      CreateNewFreeDrawParentShape(ShapesNames[FreeDraw]);
      SetOnClickPoint();
      StartNew_Drawing_Shape();
    } else {
      startRoutine(WaiteBeforStartDrwaing());
    }
    trace("Pressed left click.");
  }
  // Only horizontal movement updates a shape; a drag straight up or down shows at the release.
  if (Input::horizontalMovement() != 0 && IsDrawing) {
    ChangeEndOfDraw();
    if (DrawModID == FreeDraw) {
      SetOnClickPoint();
      StartNew_Drawing_Shape();
    }
    trace("Mouse moved");
  }
  if (Input::pointerReleasedThisFrame()) {
    // A quick drag, let go before its shape started: the shape goes from the press to here now,
    // not when the wait ends, when the finger may be on the mode bar or down on the board again.
    if (waitingPress_ >= 0) startWaitingShape();
    if (IsDrawing) endShape();
  }
}

void DrawShape::endShape() {
  IsDrawing = false;
  ChangeEndOfDraw();
  stampOrDropTap();
}

// A press let go without a drag leaves no shape of zero size behind (invisible, it would take
// the next undo without showing what went): a shape is stamped at its tap size, a line or a mask
// is not drawn at all.
void DrawShape::stampOrDropTap() {
  if (!NewShape || DrawModID == FreeDraw) return;
  if (DrawModID == Line || DrawModID == Mask) {
    bool nothing = DrawModID == Line ? start_Local.x == end_Local.x && start_Local.y == end_Local.y
                                     : TemporaryShapeWidth < MaskOutterSize ||
                                           TemporaryShapeHight < MaskOutterSize;
    if (nothing) {
      trace(cat("A tap without a drag draws no ", ShapesNames[DrawModID]));
      dropShape(NewShape.get());
    }
    return;
  }
  if (TemporaryShapeWidth >= 1 || TemporaryShapeHight >= 1) return;
  TemporaryShapeWidth = TemporaryShapeHight = TapShapeSize;
  if (!Currnt_Shape_pointer_RectTransorm) return;
  Currnt_Shape_pointer_RectTransorm->setSizeDelta({TapShapeSize, TapShapeSize});
  // A circle's pivot is its centre; a picture shape's is its top-left corner.
  float half = DrawModID == Circle ? 0 : TapShapeSize / 2;
  Currnt_Shape_pointer_RectTransorm->setPosition({start_Local.x - half, start_Local.y + half});
  trace(cat("A tap stamps a ", ShapesNames[DrawModID]));
}

void DrawShape::SetActiveDrawMod(int id) {
  // A mode chosen while a finger still draws (a second finger on the mode bar) ends that shape as
  // it is, or drops the press that has none yet; the new mode starts with the next press, not on
  // the old one's half-made shape.
  if (IsDrawing) endShape();
  waitingPress_ = -1;
  DrawModID = id;
  trace(cat("Change current draw mod: ", id));
}

// With the defaults 2000 and 50, the border between the mask's edge and its hole is 1000 - 25 =
// 975, and the mask is 2000 / 50 = 40 times its hole. Call it again after changing either size;
// MaskInnerSize must not be 0.
void DrawShape::cluculateMaskPorp() {
  MaskInnerOutOriginalDistance = MaskOutterSize * 0.5f - MaskInnerSize * 0.5f;
  MaskInnerOutOriginalPercentage = MaskOutterSize / MaskInnerSize;
}

void DrawShape::SetOnClickPoint() {
  start_Local = pointerPixel();
  startPoint = cam ? cam->screenToWorld(start_Local) : Vec3{};
  startPoint.z = 0;
  trace(cat("Click.x: ", startPoint.x, " _ Click.y:", startPoint.y));
}

void DrawShape::SetOnRealeasPoint() {
  end_Local = pointerPixel();
  end = cam ? cam->screenToWorld(end_Local) : Vec3{};
  end.z = 0;
  trace(cat("MouseRelease.x: ", end.x, " _ MouseRelease.y:", end.y));
}

engine::Routine DrawShape::WaiteBeforStartDrwaing() {
  SetOnClickPoint();
  const int press = CurrentShapeSorting;
  waitingPress_ = press;
  co_await engine::WaitSeconds{0.1};
  // Unless the release, a mode change or a later press has dealt with this press already.
  if (waitingPress_ == press) startWaitingShape();
}

// The press was on the board when it came down: the shape starts wherever the finger is now,
// as a drag that has begun follows the finger off the board.
void DrawShape::startWaitingShape() {
  waitingPress_ = -1;
  startShape();
}

void DrawShape::StartNew_Drawing_Shape() {
  auto* board = DrawBoard ? DrawBoard->getComponent<MouseOverDetector>() : nullptr;
  if (board && board->isOver) startShape();
}

void DrawShape::startShape() {
  // The erase mode draws nothing, and neither does a mode no control gives.
  if (DrawModID == Erase || DrawModID < 0 || DrawModID >= ModeCount) return;
  IsDrawing = true;
  SetOnRealeasPoint();
  UpdateColor();
  createNewShape(ShapesNames[DrawModID]);
  // Each kind sets the references to what it makes and clears the others, so that a mode change
  // in the middle of a drag never reaches the widgets of an earlier shape.
  Currnt_lineRenderer_pointer = nullptr;
  Currnt_Circle_pointer = nullptr;
  Currnt_Shape_pointer_image = nullptr;
  Currnt_Shape_pointer_RectTransorm = nullptr;
  currentStroke_ = nullptr;
  auto* rect = NewShape->getComponent<engine::LayoutRect>();
  if (DrawModID == FreeDraw) {
    auto* stroke = FreeDrawNewParentShape->getComponent<FreehandStroke>();
    // Sibling position 0 for the whole stroke on the first press of a visit, else the last.
    stroke->begin(CurrentShapeSorting == 0);
    currentStroke_ = stroke;
    ChangeEndOfDraw();
    FreehandStroke::Segment& segment = *stroke->newest();
    segment.color = CurActiveColor;
    UpdateOutLineThikns();
    segment.thickness = static_cast<float>(outLineThikns);
    moveToSiblingPosition(*NewShape, -CurrentShapeSorting);
  } else if (DrawModID == Line) {
    auto& line = NewShape->addComponent<engine::LineWidget>();
    Currnt_lineRenderer_pointer = &line;
    ChangeEndOfDraw();
    line.color = CurActiveColor;
    UpdateOutLineThikns();
    line.thickness = static_cast<float>(outLineThikns);
    moveToSiblingPosition(*NewShape, -CurrentShapeSorting);
  } else if (DrawModID == Circle) {
    auto& circle = NewShape->addComponent<engine::CircleWidget>();
    Currnt_Circle_pointer = &circle;
    Currnt_Shape_pointer_RectTransorm = rect;
    ChangeEndOfDraw();
    circle.color = CurActiveColor;
    UpdateOutLineThikns();  // read, but a circle has no outline
    moveToSiblingPosition(*NewShape, -CurrentShapeSorting);
  } else {
    rect->setPosition({0, 0});
    rect->setLocalPosition({0, 0});
    auto& image = NewShape->addComponent<engine::Image>();
    Currnt_Shape_pointer_image = &image;
    if (DrawModID >= FirstPicture && static_cast<std::size_t>(DrawModID) < ShapesSprite.size())
      image.sprite = ShapesSprite[DrawModID];
    Currnt_Shape_pointer_RectTransorm = rect;
    rect->anchorMin = rect->anchorMax = rect->pivot = {0, 1};
    SetShape_XY();
    image.color = CurActiveColor;
  }
  if (DrawModID != FreeDraw) {
    AllShapesList.push_back(NewShape);
    addDeleteButton(*NewShape);
  }
  trace("Done Adding");
}

void DrawShape::CreateNewFreeDrawParentShape(const std::string& name) {
  engine::SceneObject& container = DrawBoard->addChild(cat(name, " @ ", CurrentShapeSorting));
  auto& rect = container.addComponent<engine::LayoutRect>();
  rect.offsetMin = rect.offsetMax = {0, 0};
  rect.setPosition(flat(startPoint));
  FreeDrawNewParentShape = &container;
  AllShapesList.push_back(&container);
  auto& image = container.addComponent<engine::Image>();
  image.color = {0, 0, 0, 0};
  // Only the segments take the pointer, through the stroke's line: a tap on any of them lands on
  // the container's button. The line comes after the image, which stays the button's graphic.
  image.raycastTarget = false;
  container.addComponent<FreehandStroke>();
  addDeleteButton(container);
}

void DrawShape::createNewShape(const std::string& name) {
  engine::SceneObject* parent = DrawModID == FreeDraw ? FreeDrawNewParentShape : DrawBoard;
  engine::SceneObject& shape = parent->addChild(cat(name, " @ ", CurrentShapeSorting));
  NewShape = &shape;
  // A segment lies where its stroke lies, and its line is the stroke's record of it.
  if (DrawModID == FreeDraw) return;
  // Made empty: a picture shape shows nothing until its first update gives it a size.
  auto& rect = shape.addComponent<engine::LayoutRect>();
  rect.offsetMin = rect.offsetMax = {0, 0};
  rect.setPosition(flat(startPoint));
}

void DrawShape::addDeleteButton(engine::SceneObject& shape) {
  auto& button = shape.addComponent<engine::Button>();
  // Shapes keep their colour under the pointer: no tint for hovering or pressing.
  engine::ColorBlock plain;
  plain.highlightedColor = plain.pressedColor = plain.selectedColor = plain.normalColor;
  plain.fadeDuration = 0;
  button.colors = plain;
  engine::SceneObject* target = &shape;
  button.onClick.addListener(this, [this, target] { TryToDeleteShape(target); });
}

void DrawShape::ChangeEndOfDraw() {
  SetOnRealeasPoint();
  if (DrawModID == FreeDraw || DrawModID == Line) {
    // Whichever of the two modes is on, the line being drawn follows: a line's widget, or the
    // newest segment of a stroke (one of the two is set).
    Line_ClearPoints();
    Vec2 from{start_Local.x, start_Local.y}, to{end_Local.x, end_Local.y};
    if (Currnt_lineRenderer_pointer) {
      Currnt_lineRenderer_pointer->setPoints({from, to});
    } else if (auto* segment = currentStroke_ ? currentStroke_->newest() : nullptr) {
      // Measured from the stroke's pivot, as a line's points are from its own place (its press's
      // world point); both lie at the world origin, so the offset is nought.
      Vec2 offset = flat(startPoint) - currentStroke_->rect()->position();
      segment->points = {from + offset, to + offset};
    }
  } else {
    UpdateShapeWidthHight();
    SetShape_XY();
  }
}

void DrawShape::Line_ClearPoints() {
  if (Currnt_lineRenderer_pointer) Currnt_lineRenderer_pointer->clearPoints();
}

// Absolute values keep the size positive whichever way the drag goes, and the integer casts drop
// fractions: 120.7 pixels become 120. The window height cancels out of the vertical difference.
void DrawShape::UpdateShapeWidthHight() {
  auto h = static_cast<float>(engine::Input::windowHeight());
  auto width = static_cast<float>(static_cast<std::int64_t>(std::abs(end_Local.x - start_Local.x)));
  auto height = static_cast<float>(
      static_cast<std::int64_t>(std::abs((h - start_Local.y) - (h - end_Local.y))));
  if (DrawModID == Mask) {
    // With the default sizes, a drag of 100 by 60 gives a mask of 4000 by 2400, whose hole then
    // measures 100 by 60.
    width *= MaskInnerOutOriginalPercentage;
    height *= MaskInnerOutOriginalPercentage;
    // Until the dragged rectangle is as large as the hole, the mask stays see-through.
    if (Currnt_Shape_pointer_image)
      Currnt_Shape_pointer_image->color = width < MaskOutterSize || height < MaskOutterSize
                                              ? engine::Color{0, 0, 0, 0}
                                              : CurActiveColor;
  }
  // The width decides: a drag of 80 by 30 makes a square of 80 by 80.
  if (DrawModID == Square) height = width;
  TemporaryShapeWidth = width;
  TemporaryShapeHight = height;
  if (Currnt_Shape_pointer_RectTransorm)
    Currnt_Shape_pointer_RectTransorm->setSizeDelta({width, height});
}

void DrawShape::SetShape_XY() {
  if (!Currnt_Shape_pointer_RectTransorm) return;
  if (DrawModID != Mask) {
    Currnt_Shape_pointer_RectTransorm->setPosition(flat(start_Local));
    return;
  }
  // The scale against the full-size mask. For 4000 by 2400 it is 2 and 1.2, so the element moves
  // 975 * 2 = 1950 to the left and 975 * 1.2 = 1170 up.
  float sx = TemporaryShapeWidth / MaskOutterSize;
  float sy = TemporaryShapeHight / MaskOutterSize;
  trace(
      cat("$$$$$$$$$$$$ ", TemporaryShapeWidth, " -  ", sx, " - ", TemporaryShapeHight, " - ", sy));
  // The hole's top-left corner on the press point.
  Currnt_Shape_pointer_RectTransorm->setPosition(
      {start_Local.x - MaskInnerOutOriginalDistance * sx,
       start_Local.y + MaskInnerOutOriginalDistance * sy});
}

// Pulled afresh for each new element, so the picker need not report changes. The alpha handler's
// setting replaces the alpha of the picked colour.
void DrawShape::UpdateColor() {
  if (_PickerHandler) {
    _PickerHandler->UpdateCurrentColor();
    CurActiveColor = _PickerHandler->CurrentActiveColor;
  }
  UpdateAlphaDegree();
  CurActiveColor.a = AlphaDegree;
  trace(cat("CurActiveColor R: ", CurActiveColor.r, " AlphaDegree: ", CurActiveColor.a));
}

void DrawShape::UpdateAlphaDegree() {
  if (!_AlphaHandeler) return;
  _AlphaHandeler->UpdateValue();
  // The whole steps 0 to 10 become 0 to 1: a setting of 7 gives 0.7.
  AlphaDegree = static_cast<float>(_AlphaHandeler->CurrentSize) / 10;
}

// Without a size handler outLineThikns keeps its last value, which is 0 at first.
void DrawShape::UpdateOutLineThikns() {
  if (_SizeHandeler) {
    _SizeHandeler->UpdateValue();
    outLineThikns = _SizeHandeler->CurrentSize;
  }
  trace(cat("outLineThikns: ", outLineThikns));
}
