#include "scenes/DrawBoardScene.h"

#include <string>

#include "drawing/DrawShape.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/media/Picture.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RenderCache.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"
#include "shell/SceneControls.h"
#include "shell/ScreenSettings.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr const char* Pictures = "DrawBoard/";
// The draw modes in the order of the bar: what a child draws most comes first. Each shows its
// picture: the shapes their own, the other modes an icon.
constexpr int BarOrder[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 14, 15, 12, 13};
// The pictures of the modes, by mode id.
const std::vector<std::string> kModeNames = {
    "FreeDraw", "Line", "Rectangle", "Square",  "Circle", "Oval",  "Triangel", "Pentagon",
    "Hexagon",  "Star", "Heart",     "Diamond", "Mask",   "Erase", "Arrow",    "Crescent"};
constexpr float ModeButton = 84;
constexpr float ModeGap = 8;
constexpr float ModeBarWidth = 2 * ModeButton + 3 * ModeGap;
constexpr float ToolsWidth = 200;
const Color Bar = Ink;
const Color Chosen = Sun;

// The back key leaves the board as its home button does.
class BoardBackKey : public CloneableComponent<BoardBackKey> {
 public:
  Handle<backtoMain> back;
  void update() override {
    if (Input::backKeyThisFrame() && back) back->load_Main_Scene();
  }
};

// Shows which draw mode is on: its button turns the colour of the sun.
class ModeBarMarker : public CloneableComponent<ModeBarMarker> {
 public:
  Handle<DrawShape> board;
  std::vector<Handle<Image>> buttons;  // by mode id
  void update() override {
    if (!board) return;
    for (std::size_t id = 0; id < buttons.size(); ++id)
      if (Image* image = buttons[id]) image->color = int(id) == board->DrawModID ? Chosen : Card;
  }
};

std::string modePicture(int id, const std::vector<std::string>& names) {
  // The mask's button shows a frame, not the mask picture, which is nearly all one colour.
  bool shape = id >= 5 && id != 12 && id != 13;
  return std::string(Pictures) + (shape ? "shapes/" : "icons/") + names[id];
}

SceneObject& topLeft(SceneObject& parent, std::string name, float x, float y, Vec2 size) {
  return placed(parent, std::move(name), {0, 1}, size, {x, -y});
}

void modeBar(SceneObject& canvas, DrawShape& board) {
  SceneObject& bar = canvas.addChild("ModeBar");
  auto& rect = bar.addComponent<LayoutRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {0, 1};
  rect.pivot = {0, 0.5f};
  rect.offsetMin = {0, 0};
  rect.offsetMax = {ModeBarWidth, 0};
  box(bar, Bar);
  auto& marker = bar.addComponent<ModeBarMarker>();
  marker.board = &board;
  marker.buttons.resize(16);
  for (int slot = 0; slot < 16; ++slot) {
    int id = BarOrder[slot];
    float x = ModeGap + (slot % 2) * (ModeButton + ModeGap);
    float y = ModeGap + (slot / 2) * (ModeButton + ModeGap / 2);
    Button& b = iconButton(bar, "ModeBTN" + std::to_string(id), {0, 1}, {ModeButton, ModeButton},
                           {x, -y}, Card, modePicture(id, kModeNames), Ink, 12,
                           [&board, id] { board.SetActiveDrawMod(id); });
    marker.buttons[id] = b.object().getComponent<Image>();
  }
}

// A scrollbar from 0 to 1 with a readout, read by a SizeHandeler.
SizeHandeler& sizeControl(SceneObject& tools, std::string name, const std::string& icon, float top,
                          float start) {
  SceneObject& group = topLeft(tools, std::move(name), 12, top, {ToolsWidth - 24, 108});
  box(group, Color::fromBytes(255, 255, 255, 30), 18).raycastTarget = false;
  Image& picture = box(topLeft(group, "Icon", 12, 6, {52, 52}), Card);
  picture.sprite = loadPicture(std::string(Pictures) + "icons/" + icon);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  auto& handeler = group.addComponent<SizeHandeler>();
  Text& readout = text(topLeft(group, "ValText", 76, 6, {88, 52}), 40, Card, true);
  handeler.ValText = &readout;
  SceneObject& track = topLeft(group, "Scrollbar", 8, 62, {ToolsWidth - 40, 40});
  box(track, Color::fromBytes(255, 255, 255, 70), 18);
  auto& bar = track.addComponent<Scrollbar>();
  SceneObject& handle = panel(track, "Handle");
  bar.handleRect = handle.getComponent<LayoutRect>();
  bar.targetGraphic = &box(handle, Sun, 18);
  bar.setSize(0.25f);
  bar.setValue(start, false);
  handeler._scrollbar = &bar;
  bar.onValueChanged.addListener([&handeler](float) { handeler.UpdateValue(); });
  return handeler;
}

// The colour picker: the parts that open and close beside the tools, and the label that shows the
// picked colour and opens them.
PickerHandler& colourPicker(SceneObject& canvas, SceneObject& tools) {
  auto& handler = tools.addComponent<PickerHandler>();
  handler.ShowHexIputColer = true;

  Button& label = iconButton(tools, "ColorLabel", {0, 1}, {ToolsWidth - 24, Touch}, {12, -120},
                             Card, std::string(Pictures) + "icons/Palette", Ink, 16);
  SceneObject& icon = *label.object().find("Icon");
  icon.getComponent<LayoutRect>()->stretch(10, 12, 96, 12);
  Image& fill = box(topLeft(label.object(), "FillColoer_IMG", 86, 14, {76, 68}), Card, 14);
  fill.raycastTarget = false;
  handler.ColorLabel_GO = &label.object();
  handler.FillColoer_IMG = &fill;

  // Beside the tools, from the top: the area, the sliders, the presets with the code field.
  constexpr float Width = 420, Inner = Width - 24;
  SceneObject& popout = canvas.addChild("ColorPicker");
  auto& popRect = popout.addComponent<LayoutRect>();
  popRect.anchorMin = popRect.anchorMax = popRect.pivot = {1, 1};
  popRect.offsetMin = {-ToolsWidth - 12 - Width, -12 - 600};
  popRect.offsetMax = {-ToolsWidth - 12, -12};
  Image& background = box(popout, {1, 1, 1, 0}, 24);
  background.raycastTarget = false;  // closed, it must not stop the pencil
  handler.ColorPicer_BG = &background;
  auto& picker = popout.addComponent<ColorPicker>();
  picker.result = &fill;
  picker.setColor(Stop);

  SceneObject& area = topLeft(popout, "HSVField", 12, 12, {Inner, 260});
  auto& surface = area.addComponent<RawImage>();
  auto& hsv = area.addComponent<HsvArea>();
  hsv.picker = &picker;
  hsv.surface = &surface;
  SceneObject& ring = placed(area, "Marker", {0, 0}, {36, 36});
  auto& circle = ring.addComponent<CircleWidget>();
  circle.fill = false;
  circle.thickness = 5;
  circle.color = Card;
  circle.raycastTarget = false;
  hsv.marker = ring.getComponent<LayoutRect>();
  handler.HSVField_GO = &area;

  SceneObject& sliders = topLeft(popout, "Sliders", 12, 284, {Inner, 108});
  box(sliders, Ink, 14);  // also takes the touches between the two
  auto slider = [&](std::string name, float top, ColorSlider::Channel channel) {
    SceneObject& o = topLeft(sliders, std::move(name), 20, top + 6, {Inner - 40, 42});
    auto& gradient = panel(o, "Track", 0, 6, 0, 6).addComponent<RawImage>();
    auto& widget = o.addComponent<Slider>();
    SceneObject& handle = placed(o, "Handle", {0, 0.5f}, {28, 60});
    box(handle, Card, 8).raycastTarget = false;
    auto& edge = handle.addComponent<Outline>();
    edge.effectColor = Ink;
    edge.effectDistance = {3, -3};
    widget.handleRect = handle.getComponent<LayoutRect>();
    auto& part = o.addComponent<ColorSlider>();
    part.picker = &picker;
    part.slider = &widget;
    part.track = &gradient;
    part.channel = channel;
  };
  slider("HueSlider", 0, ColorSlider::Channel::Hue);
  slider("ValueSlider", 54, ColorSlider::Channel::Value);
  handler.Sliders_GO = &sliders;

  SceneObject& presets = topLeft(popout, "Presets", 12, 404, {Inner, 184});
  box(presets, Ink, 14);  // dark, so that the white swatch shows; it takes the touches between them
  SceneObject& swatches = topLeft(presets, "Swatches", 8, 8, {Inner - 16, 112});
  auto& grid = swatches.addComponent<GridLayout>();
  grid.cellSize = {58, 52};
  grid.spacing = {6, 8};
  auto& colours = swatches.addComponent<ColorPresets>();
  colours.picker = &picker;
  colours.cornerRadius = 12;
  colours.colors = {Stop,
                    BenchOrange,
                    Sun,
                    Go,
                    Color::fromBytes(20, 140, 70),
                    Sky,
                    Color::fromBytes(40, 80, 200),
                    Grape,
                    Color::fromBytes(240, 120, 180),
                    Color::fromBytes(130, 80, 40),
                    Color::fromBytes(20, 20, 20),
                    Card};
  handler.Presets_GO = &presets;

  SceneObject& hex = topLeft(presets, "InputHexColerField", 8, 128, {Inner - 16, 48});
  auto& field = hex.addComponent<InputField>();
  field.targetGraphic = &box(hex, Card, 12);
  Text& code = text(panel(hex, "Text", 16, 0, 16, 0), 30, Ink, true);
  code.alignment = TextAnchor::MiddleLeft;
  field.textComponent = &code;
  hex.addComponent<HexColorField>().field = &field;
  hex.getComponent<HexColorField>()->picker = &picker;
  handler.InputHexColerField_GO = &hex;
  return handler;
}

}  // namespace

void buildDrawBoardScene(Scene& scene) {
  // The board's own canvas, in window pixels, behind the controls.
  SceneObject& boardCanvas = scene.root().addChild("BoardCanvas");
  boardCanvas.addComponent<Canvas>().scaleMode = Canvas::ScaleMode::ConstantPixelSize;
  boardCanvas.addComponent<LayoutRect>();
  boardCanvas.addChild("Main Camera").addComponent<Camera>();
  auto& board = boardCanvas.addComponent<DrawShape>();
  // The board lies under the whole window; the bars in front of it take their own touches.
  SceneObject& drawBoard = panel(boardCanvas, "DrawBoard");
  box(drawBoard, Card);
  auto& over = drawBoard.addComponent<MouseOverDetector>();
  // Shapes are added at the end and older ones never change: they are drawn from a picture.
  drawBoard.addComponent<RenderCache>();
  board.DrawBoard = &drawBoard;
  board._MouseOverDetector = &over;
  // Entries 5 to 12, 14 and 15: the picture shapes and the mask.
  board.ShapesSprite.resize(kModeNames.size());
  for (std::size_t id = 5; id < kModeNames.size(); ++id)
    if (id != 13)
      board.ShapesSprite[id] = loadPicture(std::string(Pictures) + "shapes/" + kModeNames[id]);
  // The mask is drawn forty times its size: its hole keeps sharp edges.
  if (board.ShapesSprite[12]) board.ShapesSprite[12]->smooth = false;

  // The controls, scaled with the window's height so that they keep their place and size.
  SceneObject& canvas = addCanvas(scene);
  canvas.getComponent<Canvas>()->matchWidthOrHeight = 1;
  canvas.addComponent<orientationLandscapeLeft>();
  modeBar(canvas, board);

  SceneObject& tools = canvas.addChild("ToolBar");
  auto& toolsRect = tools.addComponent<LayoutRect>();
  toolsRect.anchorMin = {1, 0};
  toolsRect.anchorMax = {1, 1};
  toolsRect.pivot = {1, 0.5f};
  toolsRect.offsetMin = {-ToolsWidth, 0};
  toolsRect.offsetMax = {0, 0};
  box(tools, Bar);

  auto& home = tools.addComponent<backtoMain>();
  iconButton(tools, "BackToMainBTN", {0.5f, 1}, {Touch, Touch}, {0, -12}, Stop,
             std::string(Pictures) + "icons/Home", Card, 16, [&home] { home.load_Main_Scene(); });
  tools.addComponent<BoardBackKey>().back = &home;

  board._PickerHandler = &colourPicker(canvas, tools);
  board._SizeHandeler = &sizeControl(tools, "OutlineSize", "Thickness", 230, 0.8f);
  board._AlphaHandeler = &sizeControl(tools, "Transparency", "Transparency", 350, 1);

  iconButton(tools, "DeleteLastShapeBTN", {0, 0}, {Touch, Touch}, {4, 16}, Sky,
             std::string(Pictures) + "icons/DeleteLast", Card, 14,
             [&board] { board.DeleteLastShape(); });
  iconButton(tools, "DeleteAllShapesBTN", {1, 0}, {Touch, Touch}, {-4, 16}, Stop,
             std::string(Pictures) + "icons/DeleteAll", Card, 14,
             [&board] { board.DeleteAllShapes(); });
}

}  // namespace scenes
