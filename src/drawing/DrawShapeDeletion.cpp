/*
 * Removes shapes from the board and from AllShapesList, and binds the controller's members by
 * name. A tap, the command for the newest shape and the command for the whole list all end in
 * DeleteShape(), which takes the entry off the list and then destroys the element. None of them
 * acts while IsDrawing is set, so the shape being dragged is not destroyed between two updates.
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

// Called by the button that each shape carries. The button is there in all modes, so the test for
// 13, the erase mode, is what keeps a tap in another mode from deleting the shape.
void DrawShape::TryToDeleteShape(engine::SceneObject* GO_Shape) {
  if (IsDrawing || DrawModID != 13) return;
  engine::trace(cat("XXXXXXXXXXXXXXXXXXX Delete from TryToDeleteShape and IsDrawing: ", IsDrawing,
                    " DrawModID= ", DrawModID));
  DeleteShape(GO_Shape);
}

void DrawShape::DeleteShape(engine::SceneObject* GO_Shape) {
  if (IsDrawing) return;
  engine::trace(cat("XXXXXXXXXXXXXXXXXXX Delete from DeleteShape and IsDrawing: ", IsDrawing,
                    " DrawModID= ", DrawModID));
  // The entry goes while the element still exists, so the list keeps none for a destroyed shape. A
  // pointer that is not listed removes nothing, and the test below avoids destroying an element
  // twice.
  std::erase(AllShapesList, GO_Shape);
  if (GO_Shape && !GO_Shape->destroyed()) GO_Shape->destroy();
}

void DrawShape::DeleteLastShape() {
  // Shapes are appended as they are drawn, so the newest is at the back. For a freehand stroke
  // that entry is the container, not the last segment. The mode does not matter here.
  if (!AllShapesList.empty()) DeleteShape(AllShapesList.back());
}

void DrawShape::DeleteAllShapes() {
  // Needed although DeleteShape() makes the same test: during a drag that call would return
  // without shortening the list, and the loop would never end.
  if (IsDrawing) return;
  while (!AllShapesList.empty()) DeleteShape(AllShapesList.back());
}

// The references to the shape being drawn are empty until the first press.
void DrawShape::bind(engine::ClassBinder<DrawShape>& b) {
  // The steps of a drag, such as StartNew_Drawing_Shape(), are not bound; they count on the press
  // point and number that update() prepares.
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
