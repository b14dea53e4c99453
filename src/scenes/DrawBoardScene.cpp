#include "scenes/DrawBoardScene.h"

#include <string>
#include <tuple>

#include "drawing/DrawShape.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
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
#include "platform/ui/RenderCache.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "scenes/DrawBoardModeBar.h"
#include "scenes/SceneKit.h"
#include "shell/SceneControls.h"
#include "shell/ScreenSettings.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr const char* Pictures = "DrawBoard/";
constexpr float ToolsWidth = 200;

// The back key leaves the board as its home button does.
class BoardBackKey : public CloneableComponent<BoardBackKey> {
 public:
  Handle<backtoMain> back;
  static void bind(ClassBinder<BoardBackKey>& b) { b.field("back", &BoardBackKey::back); }
  void update() override {
    if (Input::backKeyThisFrame() && back) back->load_Main_Scene();
  }
};

// A scrollbar from 0 to 1 read by a SizeHandeler: an upright track as long as the tools leave,
// under its icon, with a thumb a finger covers that shows the value.
SizeHandeler& sizeControl(SceneObject& tools, std::string name, const std::string& icon, float x,
                          float start) {
  constexpr float Top = 260, Height = 340, IconSide = 52, TrackTop = IconSide + 8;
  SceneObject& group = topLeft(tools, std::move(name), x, Top, {Touch, Height});
  box(group, Color::fromBytes(255, 255, 255, 30), 18).raycastTarget = false;
  Image& picture =
      box(topLeft(group, "Icon", (Touch - IconSide) / 2, 4, {IconSide, IconSide}), Card);
  picture.sprite = loadPicture(std::string(Pictures) + "icons/" + icon);
  picture.preserveAspect = true;
  picture.raycastTarget = false;
  auto& handeler = group.addComponent<SizeHandeler>();
  handeler.LowestSize = 1;  // a thin line, a faint colour: never nothing at all
  SceneObject& track = topLeft(group, "Scrollbar", 0, TrackTop, {Touch, Height - TrackTop});
  box(track, Color::fromBytes(255, 255, 255, 70), 18);
  auto& bar = track.addComponent<Scrollbar>();
  bar.direction = Scrollbar::Direction::BottomToTop;
  SceneObject& handle = panel(track, "Handle");
  bar.handleRect = handle.getComponent<LayoutRect>();
  bar.targetGraphic = &box(handle, Sun, 18);
  handeler.ValText = &text(panel(handle, "ValText"), 40, Ink, true);
  bar.setSize(Touch / (Height - TrackTop));  // a square thumb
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

  Button& label = iconButton(tools, "ColorLabel", {0, 1}, {ToolsWidth - 24, MainTouch}, {12, -120},
                             Card, std::string(Pictures) + "icons/Palette", Ink, 16);
  SceneObject& icon = *label.object().find("Icon");
  icon.getComponent<LayoutRect>()->stretch(10, 16, 96, 16);
  Image& fill = box(topLeft(label.object(), "FillColoer_IMG", 86, 16, {76, 96}), Card, 14);
  fill.raycastTarget = false;
  handler.ColorLabel_GO = &label.object();
  handler.FillColoer_IMG = &fill;

  // Beside the tools, from the top: on the left the area and its two sliders, on the right the
  // presets over the code field.
  constexpr float Pad = 12, Left = 380, Cell = Touch, Spacing = 8;
  constexpr float Right = 3 * Cell + 2 * Spacing + 2 * Spacing;
  constexpr float PresetsHeight = 4 * Cell + 3 * Spacing + Touch + 3 * Spacing;
  constexpr float Width = Pad + Left + Pad + Right + Pad, Height = Pad + PresetsHeight + Pad;
  SceneObject& popout = canvas.addChild("ColorPicker");
  auto& popRect = popout.addComponent<LayoutRect>();
  popRect.anchorMin = popRect.anchorMax = popRect.pivot = {1, 1};
  popRect.offsetMin = {-ToolsWidth - Pad - Width, -Pad - Height};
  popRect.offsetMax = {-ToolsWidth - Pad, -Pad};
  Image& background = box(popout, {1, 1, 1, 0}, 24);
  background.raycastTarget = false;  // closed, it must not stop the pencil
  handler.ColorPicer_BG = &background;
  auto& picker = popout.addComponent<ColorPicker>();
  picker.result = &fill;
  picker.setColor(Stop);

  constexpr float SlidersHeight = 2 * Touch + 3 * 16;
  SceneObject& area =
      topLeft(popout, "HSVField", Pad, Pad, {Left, PresetsHeight - SlidersHeight - Pad});
  auto& surface = area.addComponent<RawImage>();
  auto& hsv = area.addComponent<HsvArea>();
  hsv.picker = &picker;
  hsv.surface = &surface;
  SceneObject& ring = placed(area, "Marker", {0, 0}, {44, 44});
  auto& circle = ring.addComponent<CircleWidget>();
  circle.fill = false;
  circle.thickness = 6;
  circle.color = Card;
  circle.raycastTarget = false;
  hsv.marker = ring.getComponent<LayoutRect>();
  handler.HSVField_GO = &area;

  SceneObject& sliders =
      topLeft(popout, "Sliders", Pad, Pad + PresetsHeight - SlidersHeight, {Left, SlidersHeight});
  box(sliders, Ink, 14);  // also takes the touches between the two
  auto slider = [&](std::string name, float top, ColorSlider::Channel channel) {
    // The thumb is a ring as tall as the slider: the colour under it shows through.
    constexpr float Inset = Touch / 2 + 12;  // the ring stays inside at either end
    SceneObject& o = topLeft(sliders, std::move(name), Inset, top, {Left - 2 * Inset, Touch});
    auto& gradient = panel(o, "Track", 0, 24, 0, 24).addComponent<RawImage>();
    auto& widget = o.addComponent<Slider>();
    SceneObject& handle =
        placed(o, "Handle", {0.5f, 0.5f}, {Touch, Touch});  // centred on the value
    // Clear, for a finger on the half that stands beyond the track at either end.
    box(handle, {1, 1, 1, 0}, Touch / 2);
    for (auto [inset, thickness, colour] : {std::tuple{0.f, 12.f, Card}, {10.f, 4.f, Ink}}) {
      auto& edge = panel(handle, "Ring", inset, inset, inset, inset).addComponent<CircleWidget>();
      edge.fill = false;
      edge.thickness = thickness;
      edge.color = colour;
      edge.raycastTarget = false;
    }
    widget.handleRect = handle.getComponent<LayoutRect>();
    touchStrip(o);  // the gradient is half as tall as a finger
    auto& part = o.addComponent<ColorSlider>();
    part.picker = &picker;
    part.slider = &widget;
    part.track = &gradient;
    part.channel = channel;
  };
  slider("HueSlider", 16, ColorSlider::Channel::Hue);
  slider("ValueSlider", 32 + Touch, ColorSlider::Channel::Value);
  handler.Sliders_GO = &sliders;

  SceneObject& presets = topLeft(popout, "Presets", Pad + Left + Pad, Pad, {Right, PresetsHeight});
  box(presets, Ink, 14);  // dark, so that the white swatch shows; it takes the touches between them
  SceneObject& swatches =
      topLeft(presets, "Swatches", Spacing, Spacing, {Right - 2 * Spacing, 4 * Cell + 3 * Spacing});
  auto& grid = swatches.addComponent<GridLayout>();
  grid.cellSize = {Cell, Cell};
  grid.spacing = {Spacing, Spacing};
  auto& colours = swatches.addComponent<ColorPresets>();
  colours.picker = &picker;
  colours.cornerRadius = 20;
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

  SceneObject& hex = topLeft(presets, "InputHexColerField", Spacing,
                             PresetsHeight - Spacing - Touch, {Right - 2 * Spacing, Touch});
  auto& field = hex.addComponent<InputField>();
  field.targetGraphic = &box(hex, Card, 16);
  Text& code = text(panel(hex, "Text", 16, 0, 16, 0), 40, Ink, true);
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
  constexpr int Mask = 12, Erase = 13, Modes = 16;
  board.ShapesSprite.resize(Modes);
  for (int id = 5; id < Modes; ++id)
    if (id != Erase) board.ShapesSprite[id] = loadPicture(shapePicture(id));
  // The mask is drawn forty times its size: its hole keeps sharp edges.
  if (board.ShapesSprite[Mask]) board.ShapesSprite[Mask]->smooth = false;

  // The controls, scaled with the window's height so that they keep their place and size.
  SceneObject& canvas = addCanvas(scene);
  canvas.getComponent<Canvas>()->matchWidthOrHeight = 1;
  canvas.addComponent<orientationLandscapeLeft>();

  SceneObject& tools = canvas.addChild("ToolBar");
  auto& toolsRect = tools.addComponent<LayoutRect>();
  toolsRect.anchorMin = {1, 0};
  toolsRect.anchorMax = {1, 1};
  toolsRect.pivot = {1, 0.5f};
  toolsRect.offsetMin = {-ToolsWidth, 0};
  toolsRect.offsetMax = {0, 0};
  box(tools, Ink);

  auto& home = tools.addComponent<backtoMain>();
  iconButton(tools, "BackToMainBTN", {0.5f, 1}, {Touch, Touch}, {0, -12}, Stop,
             std::string(Pictures) + "icons/Home", Card, 16, [&home] { home.load_Main_Scene(); });
  tools.addComponent<BoardBackKey>().back = &home;

  PickerHandler& picker = colourPicker(canvas, tools);
  board._PickerHandler = &picker;
  // Two upright sliders side by side, between the colour and the bin.
  constexpr float Between = ToolsWidth - 2 * Touch;
  board._SizeHandeler = &sizeControl(tools, "OutlineSize", "Thickness", Between / 3, 0.8f);
  board._AlphaHandeler =
      &sizeControl(tools, "Transparency", "Transparency", 2 * Between / 3 + Touch, 1);

  iconButton(tools, "DeleteAllShapesBTN", {0.5f, 0}, {Touch, Touch}, {0, 16}, Stop,
             std::string(Pictures) + "icons/DeleteAll", Card, 14,
             [&board] { board.DeleteAllShapes(); });

  modeBar(canvas, board, picker);
}

void registerDrawBoardSceneClasses() { ENGINE_BIND_COMPONENT(BoardBackKey); }

}  // namespace scenes
