/*
 * Removes shapes from the board in two ways. A single shape is destroyed for good, whereas
 * clearing the board only hides its shapes and moves their list onto a stack from which undo can
 * take it back. AllShapesList holds the shapes now on the board, oldest first, and both ways keep
 * it in step. The commands do nothing while a shape is being drawn. CurrentShapeSorting is left
 * alone, so shape numbers go on rising after a deletion.
 */
#include <algorithm>

#include "drawing/DrawShape.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"

using engine::cat;

// Runs from the click listener that addDeleteButton puts on each shape. Mode 13 is Erase, so in
// the other modes a tap on a shape leaves it in place.
void DrawShape::TryToDeleteShape(engine::SceneObject* GO_Shape) {
  if (IsDrawing || DrawModID != 13) return;
  engine::trace(cat("XXXXXXXXXXXXXXXXXXX Delete from TryToDeleteShape and IsDrawing: ", IsDrawing,
                    " DrawModID= ", DrawModID));
  DeleteShape(GO_Shape);
}

// Unlike TryToDeleteShape it does not look at the mode, which lets undo work whichever mode is
// chosen.
void DrawShape::DeleteShape(engine::SceneObject* GO_Shape) {
  if (IsDrawing) return;
  engine::trace(cat("XXXXXXXXXXXXXXXXXXX Delete from DeleteShape and IsDrawing: ", IsDrawing,
                    " DrawModID= ", DrawModID));
  dropShape(GO_Shape);
}

// Has no IsDrawing test of its own; stampOrDropTap also calls it to discard a tap that drew
// nothing. For a freehand stroke the list holds the container, so the whole stroke goes at once.
void DrawShape::dropShape(engine::SceneObject* shape) {
  std::erase(AllShapesList, shape);
  if (shape && !shape->destroyed()) shape->destroy();
}

// On an empty board the undo button brings back what the bin cleared last.
void DrawShape::DeleteLastShape() {
  // Draw A and B, clear, then draw C: the first undo destroys C, the second brings back A and B,
  // and the third destroys B.
  if (!AllShapesList.empty()) {
    DeleteShape(AllShapesList.back());
    return;
  }
  if (IsDrawing || clearedBoards_.empty()) return;
  // The list is empty here, so nothing is overwritten. The move must come before pop_back, which
  // destroys the stack's entry.
  AllShapesList = std::move(clearedBoards_.back());
  clearedBoards_.pop_back();
  for (auto& shape : AllShapesList) shape->setActive(true);
  engine::trace(cat("Board brought back: ", AllShapesList.size(), " shapes"));
}

void DrawShape::DeleteAllShapes() {
  // An empty board is not stacked; otherwise an undo could be spent on bringing back nothing.
  if (IsDrawing || AllShapesList.empty()) return;
  for (auto& shape : AllShapesList) shape->setActive(false);
  engine::trace(cat("Board cleared: ", AllShapesList.size(), " shapes kept for undo"));
  clearedBoards_.push_back(std::move(AllShapesList));
  AllShapesList.clear();
}

// The references to the shape being drawn are empty until the first press.
void DrawShape::bind(engine::ClassBinder<DrawShape>& b) {
  // The private undo stack, waiting press and current stroke are not bound.
  b.method("SetActiveDrawMod", &DrawShape::SetActiveDrawMod)
      .method("DeleteLastShape", &DrawShape::DeleteLastShape)
      .method("DeleteAllShapes", &DrawShape::DeleteAllShapes)
      .method("cluculateMaskPorp", &DrawShape::cluculateMaskPorp)
      .method("UpdateColor", &DrawShape::UpdateColor)
      .method("UpdateAlphaDegree", &DrawShape::UpdateAlphaDegree)
      .method("UpdateOutLineThikns", &DrawShape::UpdateOutLineThikns)
      .field("cam", &DrawShape::cam)
      .field("DrawBoard", &DrawShape::DrawBoard)
      .field("_MouseOverDetector", &DrawShape::_MouseOverDetector)
      .field("AllShapesList", &DrawShape::AllShapesList)
      .field("_PickerHandler", &DrawShape::_PickerHandler)
      .field("CurActiveColor", &DrawShape::CurActiveColor)
      .field("Currnt_lineRenderer_pointer", &DrawShape::Currnt_lineRenderer_pointer,
             engine::Wiring::Optional)
      .field("Currnt_Circle_pointer", &DrawShape::Currnt_Circle_pointer, engine::Wiring::Optional)
      .field("Currnt_Shape_pointer_image", &DrawShape::Currnt_Shape_pointer_image,
             engine::Wiring::Optional)
      .field("Currnt_Shape_pointer_RectTransorm", &DrawShape::Currnt_Shape_pointer_RectTransorm,
             engine::Wiring::Optional)
      .field("CurrentShapeSorting", &DrawShape::CurrentShapeSorting)
      .field("NewShape", &DrawShape::NewShape, engine::Wiring::Optional)
      .field("FreeDrawNewParentShape", &DrawShape::FreeDrawNewParentShape, engine::Wiring::Optional)
      .field("start", &DrawShape::startPoint)
      .field("start_Local", &DrawShape::start_Local)
      .field("end", &DrawShape::end)
      .field("end_Local", &DrawShape::end_Local)
      .field("IsDrawing", &DrawShape::IsDrawing)
      .field("DrawModID", &DrawShape::DrawModID)
      .field("_SizeHandeler", &DrawShape::_SizeHandeler)
      .field("_AlphaHandeler", &DrawShape::_AlphaHandeler)
      .field("outLineThikns", &DrawShape::outLineThikns)
      .field("AlphaDegree", &DrawShape::AlphaDegree)
      .field("ShapesNames", &DrawShape::ShapesNames)
      .field("MaskOutterSize", &DrawShape::MaskOutterSize)
      .field("MaskInnerSize", &DrawShape::MaskInnerSize)
      .field("MaskInnerOutOriginalDistance", &DrawShape::MaskInnerOutOriginalDistance)
      .field("MaskInnerOutOriginalPercentage", &DrawShape::MaskInnerOutOriginalPercentage)
      .field("TemporaryShapeWidth", &DrawShape::TemporaryShapeWidth)
      .field("TemporaryShapeHight", &DrawShape::TemporaryShapeHight);
}
