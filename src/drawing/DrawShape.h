#pragma once
// The drawing board's controller: freehand strokes, lines, rectangles, squares, circles, picture
// shapes and the mask, drawn by pressing and dragging on the board element, each a new element
// under it; a tap in the erase mode deletes a shape, and two commands delete the newest or all.
//
// Where things lie: the board's canvas has a constant pixel size, so its units are window pixels,
// and it is the board's world: world x and y are canvas units, with the origin at the window's
// bottom-left corner. The main camera is a perspective camera at that origin, and the pointer's
// screen position has depth 0; at depth 0 a perspective camera converts every pixel to its own
// position, so the pointer world position is always (0, 0, 0). Line elements and stroke
// containers therefore sit at the origin, and their points, which are pointer pixel positions,
// fall exactly under the pointer; image and circle shapes are placed at the press's pointer
// pixel position, which is the same point of the canvas. Both hold at any window size.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"
#include "platform/media/Texture.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UiValues.h"

namespace engine {
class Camera;
class CircleWidget;
class Image;
class LayoutRect;
class LineWidget;
}  // namespace engine

class FreehandStroke;
class MouseOverDetector;
class PickerHandler;
class SizeHandeler;

class DrawShape : public engine::CloneableComponent<DrawShape> {
 public:
  engine::Handle<engine::Camera> cam;
  engine::Handle<engine::SceneObject> DrawBoard;
  engine::Handle<MouseOverDetector> _MouseOverDetector;
  std::vector<engine::Handle<engine::SceneObject>> AllShapesList;
  engine::Handle<PickerHandler> _PickerHandler;
  engine::Color CurActiveColor{};
  engine::Handle<engine::LineWidget> Currnt_lineRenderer_pointer;
  engine::Handle<engine::CircleWidget> Currnt_Circle_pointer;
  engine::Handle<engine::Image> Currnt_Shape_pointer_image;
  engine::Handle<engine::LayoutRect> Currnt_Shape_pointer_RectTransorm;
  int CurrentShapeSorting = -1;
  engine::Handle<engine::SceneObject> NewShape;
  engine::Handle<engine::SceneObject> FreeDrawNewParentShape;
  // Bound as "start": the name start() is the component's start-up.
  engine::Vec3 startPoint{};
  engine::Vec3 start_Local{};
  engine::Vec3 end{};
  engine::Vec3 end_Local{};
  bool IsDrawing = false;
  int DrawModID = 0;
  engine::Handle<SizeHandeler> _SizeHandeler;
  engine::Handle<SizeHandeler> _AlphaHandeler;
  int outLineThikns = 0;
  float AlphaDegree = 0;
  std::vector<engine::TextureRef> ShapesSprite;  // by mode id
  std::vector<std::string> ShapesNames;
  float MaskOutterSize = 2000;
  float MaskInnerSize = 50;
  float MaskInnerOutOriginalDistance = 0;
  float MaskInnerOutOriginalPercentage = 0;
  float TemporaryShapeWidth = 0;
  float TemporaryShapeHight = 0;

  void start() override;
  void update() override;

  void SetActiveDrawMod(int id);
  void DeleteLastShape();
  void DeleteAllShapes();
  void TryToDeleteShape(engine::SceneObject* GO_Shape);
  void DeleteShape(engine::SceneObject* GO_Shape);
  void cluculateMaskPorp();
  void UpdateColor();
  void UpdateAlphaDegree();
  void UpdateOutLineThikns();

  void SetOnClickPoint();
  void SetOnRealeasPoint();
  engine::Routine WaiteBeforStartDrwaing();
  void StartNew_Drawing_Shape();
  void CreateNewFreeDrawParentShape(const std::string& name);
  void createNewShape(const std::string& name);
  void ChangeEndOfDraw();
  void Line_ClearPoints();
  void UpdateShapeWidthHight();
  void SetShape_XY();

  static void bind(engine::ClassBinder<DrawShape>& b);

 private:
  void startShape();
  void startWaitingShape();
  void addDeleteButton(engine::SceneObject& shape);
  void endShape();
  void stampOrDropTap();
  void dropShape(engine::SceneObject* shape);

  // What the bin cleared, newest last: hidden, not destroyed, so that the undo button brings a
  // board back when a child taps the bin by chance.
  std::vector<std::vector<engine::Handle<engine::SceneObject>>> clearedBoards_;
  // The press (its number) whose shape waits to start in a timed mode; -1 when none waits.
  int waitingPress_ = -1;
  // The stroke whose newest segment a freehand drag moves; empty while another kind is drawn.
  engine::Handle<FreehandStroke> currentStroke_;
};
