#include "scenes/DrawBoardModeBar.h"

#include <string>
#include <vector>

#include "drawing/DrawShape.h"
#include "drawing/PickerHandler.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "scenes/SceneKit.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr const char* Pictures = "DrawBoard/";
// The pictures of the modes, by mode id.
const std::vector<std::string> kModeNames = {
    "FreeDraw", "Line", "Rectangle", "Square",  "Circle", "Oval",  "Triangel", "Pentagon",
    "Hexagon",  "Star", "Heart",     "Diamond", "Mask",   "Erase", "Arrow",    "Crescent"};
constexpr int FreeDraw = 0, Erase = 13, Mask = 12;
// The picture shapes, in the order of their pop-out: three rows of three.
constexpr int PictureShapes[] = {5, 6, 7, 8, 9, 10, 11, 14, 15};
// The modes of the bar's small buttons, two a row, beside the button of the picture shapes.
constexpr int SmallModes[] = {1, 2, 3, 4, Mask};
constexpr float Gap = 8;
constexpr float Margin = 4;  // above and below: the bar fills the height of the window
constexpr float Wide = ModeBarWidth - 2 * Gap;
constexpr float PopoutSide = 3 * Touch + 4 * Gap;
const Color Chosen = Sun;

bool isPictureShape(int id) {
  for (int shape : PictureShapes)
    if (shape == id) return true;
  return false;
}

std::string modePicture(int id) {
  // The mask's button shows a frame, not the mask picture, which is nearly all one colour.
  bool shape = id >= 5 && id != Mask && id != Erase;
  return shape ? shapePicture(id) : std::string(Pictures) + "icons/" + kModeNames[id];
}

// The picture shapes' pop-out: opened and closed by its button on the bar, which shows the shape
// picked last. Picking one draws with it and closes the pop-out.
class ShapesPopout : public CloneableComponent<ShapesPopout> {
 public:
  Handle<SceneObject> popout;
  Handle<Image> buttonIcon;
  Handle<PickerHandler> picker;
  static void bind(ClassBinder<ShapesPopout>& b) {
    b.field("popout", &ShapesPopout::popout)
        .field("buttonIcon", &ShapesPopout::buttonIcon)
        .field("picker", &ShapesPopout::picker);
  }
  void start() override { show(false); }
  // The colour picker, opened, closes the shapes.
  void update() override {
    if (picker && picker->OpenCase && popout && popout->activeSelf()) popout->setActive(false);
  }
  void show(bool open) {
    if (popout) popout->setActive(open);
    // The two pop-outs would lie over each other.
    if (open && picker && picker->OpenCase) picker->OpenCloseColoerPicker();
  }
  void toggle() { show(popout && !popout->activeSelf()); }
  void picked(const Image& icon) {
    if (buttonIcon) buttonIcon->sprite = icon.sprite;
    show(false);
  }
};

// Shows which draw mode is on: its button turns the colour of the sun, and so does the button of
// the picture shapes while one of them is on.
class ModeBarMarker : public CloneableComponent<ModeBarMarker> {
 public:
  Handle<DrawShape> board;
  std::vector<Handle<Image>> buttons;  // by mode id
  Handle<Image> shapesButton;
  static void bind(ClassBinder<ModeBarMarker>& b) {
    b.field("board", &ModeBarMarker::board)
        .field("buttons", &ModeBarMarker::buttons, Wiring::Optional)  // not every mode has one
        .field("shapesButton", &ModeBarMarker::shapesButton);
  }
  void update() override {
    if (!board) return;
    for (std::size_t id = 0; id < buttons.size(); ++id)
      if (Image* image = buttons[id]) image->color = int(id) == board->DrawModID ? Chosen : Card;
    if (shapesButton) shapesButton->color = isPictureShape(board->DrawModID) ? Chosen : Card;
  }
};

}  // namespace

std::string shapePicture(int id) { return std::string(Pictures) + "shapes/" + kModeNames[id]; }

void modeBar(SceneObject& canvas, DrawShape& board, PickerHandler& picker) {
  SceneObject& bar = canvas.addChild("ModeBar");
  auto& rect = bar.addComponent<LayoutRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {0, 1};
  rect.pivot = {0, 0.5f};
  rect.offsetMin = {0, 0};
  rect.offsetMax = {ModeBarWidth, 0};
  box(bar, Ink);
  auto& marker = bar.addComponent<ModeBarMarker>();
  marker.board = &board;
  marker.buttons.resize(kModeNames.size());
  auto mode = [&](SceneObject& parent, int id, Vec2 size, Vec2 at, float inset) {
    Button& b =
        iconButton(parent, "ModeBTN" + std::to_string(id), {0, 1}, size, {at.x, -at.y}, Card,
                   modePicture(id), Ink, inset, [&board, id] { board.SetActiveDrawMod(id); });
    marker.buttons[id] = b.object().getComponent<Image>();
    return &b;
  };

  // What a child draws with most, large at the top.
  float y = Margin;
  mode(bar, FreeDraw, {Wide, MainTouch}, {Gap, y}, 16);
  y += MainTouch + Gap;
  mode(bar, Erase, {Wide, MainTouch}, {Gap, y}, 16);
  y += MainTouch + Gap;
  for (std::size_t slot = 0; slot < std::size(SmallModes); ++slot)
    mode(bar, SmallModes[slot], {Touch, Touch},
         {Gap + (slot % 2) * (Touch + Gap), y + (slot / 2) * (Touch + Gap)}, 12);
  const float shapesTop = y + 2 * (Touch + Gap);

  // The picture shapes open beside the bar, level with their button's bottom edge.
  SceneObject& popout = topLeft(canvas, "ShapesPopout", ModeBarWidth + Gap,
                                shapesTop + Touch - PopoutSide, {PopoutSide, PopoutSide});
  box(popout, Ink, 24);  // also takes the touches between the shapes
  auto& shapes = bar.addComponent<ShapesPopout>();
  shapes.popout = &popout;
  shapes.picker = &picker;
  for (int slot = 0; slot < 9; ++slot) {
    int id = PictureShapes[slot];
    Button* b = mode(popout, id, {Touch, Touch},
                     {Gap + (slot % 3) * (Touch + Gap), Gap + (slot / 3) * (Touch + Gap)}, 12);
    Image& icon = *b->object().find("Icon")->getComponent<Image>();
    b->onClick.addListener([&shapes, &icon] { shapes.picked(icon); });
  }
  Button& opener =
      iconButton(bar, "ShapesBTN", {0, 1}, {Touch, Touch}, {Gap + Touch + Gap, -shapesTop}, Card,
                 modePicture(9), Ink, 12, [&shapes] { shapes.toggle(); });
  marker.shapesButton = opener.object().getComponent<Image>();
  shapes.buttonIcon = opener.object().find("Icon")->getComponent<Image>();

  // Taking back the newest shape, at the bottom, far from the bin on the other side.
  iconButton(bar, "DeleteLastShapeBTN", {0, 0}, {Wide, MainTouch}, {Gap, Margin}, Sky,
             std::string(Pictures) + "icons/DeleteLast", Card, 16,
             [&board] { board.DeleteLastShape(); });
}

void registerModeBarClasses() {
  ENGINE_BIND_COMPONENT(ShapesPopout);
  ENGINE_BIND_COMPONENT(ModeBarMarker);
}

}  // namespace scenes
