/*
 * Builds a single test canvas that lays out the app's widgets side by side, so that drawing,
 * layout and input can be checked by eye and in the trace. The scene builder adds a background and
 * a title, then hands one fixed-size column object to each of the functions for buttons, controls
 * and scrolling. Those place their parts by numbers measured from their column's top left corner,
 * so a column moves as a whole. The button, the toggle and the input field report what the user
 * does through trace lines; the other widgets only show a state set here.
 */
#include "scenes/GalleryScene.h"

#include <string>

#include "arabic/FixMyArabic.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/media/Texture.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/SceneKit.h"

namespace scenes {
namespace {

using namespace engine;
using namespace palette;

// Leaves a mark in the trace when the scene starts. It sits on the canvas and has to be bound in
// the registry like other components.
class GalleryLog : public CloneableComponent<GalleryLog> {
 public:
  void start() override { trace("Gallery started"); }
};

// An element anchored at the top left of its parent: x to the right, y down from the top.
SceneObject& at(SceneObject& parent, std::string name, float x, float y, float w, float h) {
  // Offsets grow upwards, so y is negated here and callers can count downwards: y = 36 becomes an
  // offset of -36 from the parent's top edge.
  return placed(parent, std::move(name), {0, 1}, {w, h}, {x, -y});
}

// The gallery's texts are shaped beforehand where they hold Arabic, so FixMyArabic stays out.
Text& textOn(SceneObject& o, const std::string& words, int size, Color color,
             TextAnchor alignment = TextAnchor::MiddleCenter) {
  // The component is returned so that a caller can go on setting it, as the title does with bold.
  Text& t = text(o, size, color);
  t.alignment = alignment;
  t.setText(words);
  return t;
}

// Takes Arabic in reading order and returns it shaped for display. Use it for fixed words only;
// typed text has to be shaped while it changes.
std::string ar(const std::string& logical) { return text::shapeArabic(logical); }

// A heading is 30 units high, and the first element below it starts 36 units under the heading's
// top, which leaves a gap of 6: heading at 110, content at 146.
void heading(SceneObject& column, const std::string& text, float y) {
  textOn(at(column, "Heading", 0, y, 360, 30), text, 20, Color::fromBytes(160, 170, 190),
         TextAnchor::MiddleLeft);
}

void buttons(SceneObject& c) {
  heading(c, "Buttons  " + ar("أزرار"), 0);
  SceneObject& button = at(c, "GalleryButton", 0, 36, 170, 60);
  box(button, Go, 12);
  button.addComponent<Button>().onClick.addListener([] { trace("Gallery button clicked"); });
  textOn(panel(button, "Label"), "Press " + ar("اضغط"), 24, BenchInk);

  SceneObject& disabled = at(c, "DisabledButton", 190, 36, 170, 60);
  box(disabled, BenchBlue, 12);
  // No click listener is added, as this one only shows the look of a button that cannot be
  // pressed.
  disabled.addComponent<Button>().setInteractable(false);
  textOn(panel(disabled, "Label"), "Disabled", 24, BenchInk);

  heading(c, "Image fill 60 %, alpha 0.5 over red", 110);
  SceneObject& track = at(c, "FillTrack", 0, 146, 360, 24);
  box(track, BenchTrack, 0);
  // The panel covers the whole track; the shown part comes from fillAmount alone, 0.6 of 360 units
  // being 216.
  Image& fill = box(panel(track, "Fill"), BenchOrange);
  fill.type = Image::Type::Filled;
  fill.fillAmount = 0.6f;

  box(at(c, "RedSquare", 0, 186, 80, 80), BenchRed);
  // Shifted by 40 and 20 units from the red square, so the two share an area of 40 by 60 units
  // where the blending shows.
  Image& half = box(at(c, "HalfBlue", 40, 206, 80, 80), BenchBlue);
  half.color.a = 0.5f;
  Image& fading = box(at(c, "FadingGreen", 150, 186, 80, 80), Go);
  fading.crossFadeAlpha(0.25f, 0.5f);
  textOn(at(c, "FadeNote", 240, 186, 120, 80), "fades to\n0.25", 18, BenchInk);

  heading(c, "Outline and raw image", 290);
  SceneObject& outlined = at(c, "OutlinedText", 0, 326, 200, 60);
  textOn(outlined, "Outline " + ar("حد"), 30, BenchOrange);
  auto& outline = outlined.addComponent<Outline>();
  outline.effectColor = {0, 0, 0, 1};
  outline.effectDistance = {2, -2};

  // Four bytes a pixel, row after row: 8 x 8 x 4 = 256 bytes in the end. Drawn at 80 units, each
  // pixel becomes a square of 10.
  auto checker = std::make_shared<Texture>();
  checker->width = checker->height = 8;
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) {
      bool light = (x + y) % 2 == 0;
      // The casts are needed because a braced list does not narrow an int computed at run time to
      // a byte; the constant 255 fits without one.
      checker->pixels.insert(
          checker->pixels.end(),
          {static_cast<std::uint8_t>(light ? 250 : 60), static_cast<std::uint8_t>(light ? 250 : 90),
           static_cast<std::uint8_t>(light ? 250 : 160), 255});
    }
  at(c, "RawChecker", 240, 316, 80, 80).addComponent<RawImage>().texture = checker;

  heading(c, "Wrapped text", 410);
  SceneObject& para = at(c, "Paragraph", 0, 446, 360, 150);
  box(para, BenchPanel);
  textOn(panel(para, "Text", 10, 6, 10, 6),
         "Lines break at spaces by measured width. " + ar("الحروف العربية") +
             " mixed with Latin.\nA new line.",
         20, BenchInk, TextAnchor::UpperLeft);

  // Lies exactly over the paragraph and is added after it: if inactive objects were drawn, red
  // would cover the text.
  SceneObject& hidden = at(c, "HiddenPanel", 0, 446, 360, 150);
  box(hidden, BenchRed);
  hidden.setActive(false);
}

void controls(SceneObject& c) {
  heading(c, "Toggle, slider, scrollbar", 0);
  SceneObject& toggle = at(c, "GalleryToggle", 0, 36, 360, 40);
  auto& toggleWidget = toggle.addComponent<Toggle>();
  // 32 units in a row of 40, so 4 above and 4 below centre the box.
  SceneObject& boxObject = at(toggle, "Box", 0, 4, 32, 32);
  toggleWidget.targetGraphic = &box(boxObject, BenchInk, 6);
  SceneObject& mark = panel(boxObject, "Checkmark", 7, 7, 7, 7);
  toggleWidget.graphic = &box(mark, Go, 3);
  // The mark lies on top of the box, so it lets touches through to what is behind it.
  mark.getComponent<Image>()->raycastTarget = false;
  textOn(at(toggle, "Label", 44, 0, 316, 40), "Sound  " + ar("الصوت"), 24, BenchInk,
         TextAnchor::MiddleLeft);
  box(toggle, {0, 0, 0, 0});  // the whole row takes the click
  toggleWidget.onValueChanged.addListener([](bool on) { trace(cat("Gallery toggle: ", on)); });

  SceneObject& slider = at(c, "GallerySlider", 0, 96, 360, 24);
  // The qualifier is needed: the local variable of the same name hides the helper function.
  auto& sliderWidget = scenes::slider(slider, BenchTrack, BenchBlue, BenchInk, {14, 4}, 12);
  sliderWidget.setValue(0.4f, false);

  SceneObject& bar = at(c, "GalleryScrollbar", 0, 140, 360, 20);
  box(bar, BenchTrack, 0);
  auto& barWidget = bar.addComponent<Scrollbar>();
  SceneObject& barHandle = panel(bar, "Handle");
  barWidget.handleRect = barHandle.getComponent<LayoutRect>();
  barWidget.targetGraphic = &box(barHandle, BenchOrange, 0);
  // The handle takes 0.3 of 360 units, 108, which leaves 252 to travel; at value 0.5 it lies from
  // 126 to 234.
  barWidget.setSize(0.3f);
  barWidget.setValue(0.5f, false);

  heading(c, "Input field", 176);
  SceneObject& input = at(c, "GalleryInput", 0, 212, 360, 56);
  auto& inputWidget = input.addComponent<InputField>();
  inputWidget.targetGraphic = &box(input, BenchInk, 8);
  inputWidget.textComponent = &textOn(panel(input, "Text", 12, 0, 12, 0), "", 24,
                                      Color::fromBytes(20, 20, 20), TextAnchor::MiddleLeft);
  // Typed Arabic is laid out like every other Arabic text of the app.
  inputWidget.textComponent->object().addComponent<arabic::FixMyArabic>();
  // This hint is fixed and already shaped, so it gets no FixMyArabic, unlike the typed text above.
  inputWidget.placeholder =
      &textOn(panel(input, "Placeholder", 12, 0, 12, 0), "Type here  " + ar("اكتب هنا"), 24,
              Color::fromBytes(140, 140, 150), TextAnchor::MiddleLeft);
  inputWidget.onValueChanged.addListener(
      [](const std::string& text) { trace("Gallery input: " + text); });

  heading(c, "Line and circles", 290);
  SceneObject& line = at(c, "GalleryLine", 0, 326, 200, 120);
  auto& lineWidget = line.addComponent<LineWidget>();
  lineWidget.color = BenchOrange;
  lineWidget.thickness = 6;
  // Points are measured from the element's pivot, its top left corner here.
  lineWidget.setPoints({{10, -100}, {60, -20}, {110, -90}, {150, -30}, {190, -60}});
  CircleWidget& disc = at(c, "GalleryDisc", 220, 336, 100, 100).addComponent<CircleWidget>();
  disc.color = Go;
  // Overlaps the disc on purpose of the numbers: 260 to 360 across against 220 to 320, so the disc
  // shows through the translucent ring and inside it.
  CircleWidget& ring = at(c, "GalleryRing", 260, 356, 100, 100).addComponent<CircleWidget>();
  ring.color = {1, 1, 1, 0.6f};
  ring.fill = false;
  ring.thickness = 6;

  heading(c, "Aspect fitters 2:1 and 1:2", 470);
  SceneObject& wide = at(c, "WidthControlsHeight", 0, 506, 160, 10);
  box(wide, BenchBlue);
  auto& wideFit = wide.addComponent<AspectRatioFitter>();
  // The width of 160 stays and the height follows from it: 160 / 2 = 80. The 10 given above does
  // not last.
  wideFit.aspectMode = AspectRatioFitter::AspectMode::WidthControlsHeight;
  wideFit.aspectRatio = 2;
  textOn(panel(wide, "Label"), "2:1", 22, BenchInk);
  SceneObject& tall = at(c, "HeightControlsWidth", 200, 506, 10, 100);
  box(tall, BenchOrange);
  auto& tallFit = tall.addComponent<AspectRatioFitter>();
  // The other way round: the height of 100 stays and the width becomes 100 x 0.5 = 50.
  tallFit.aspectMode = AspectRatioFitter::AspectMode::HeightControlsWidth;
  tallFit.aspectRatio = 0.5f;
  textOn(panel(tall, "Label"), "1:2", 22, BenchInk);
}

void scrolling(SceneObject& c) {
  heading(c, "Scroll view  " + ar("الحروف"), 0);
  SceneObject& view = at(c, "GalleryScroll", 0, 36, 360, 300);
  box(view, BenchPanel);
  auto& scroll = view.addComponent<ScrollView>();
  // The margins of 18 at the bottom and on the right keep the page clear of the two scrollbars,
  // leaving 342 by 282 units.
  SceneObject& viewport = panel(view, "Viewport", 0, 18, 18, 0);
  viewport.addComponent<RectMask>();
  box(viewport, {1, 1, 1, 0.04f});
  scroll.viewport = viewport.getComponent<LayoutRect>();

  SceneObject& content = viewport.addChild("Content");
  auto& contentRect = content.addComponent<LayoutRect>();
  // Sized by hand for 28 tiles in 7 columns and 4 rows: 7 x 90 + 6 x 10 + 2 x 10 = 710 wide, 4 x
  // 90 + 3 x 10 + 2 x 10 = 410 high. Change it together with the grid's numbers or the count of
  // letters.
  contentRect.place({0, 1}, {710, 410});
  scroll.content = &contentRect;
  auto& grid = content.addComponent<GridLayout>();
  grid.cellSize = {90, 90};
  grid.spacing = {10, 10};
  grid.padding = 10;
  // The first letter goes to the top right corner and the rows run to the left.
  grid.rightToLeft = true;
  grid.centerRows = false;
  const char* letters[] = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز", "س", "ش", "ص",
                           "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};
  int n = 0;
  for (const char* letter : letters) {
    // Counting starts at 1, so the first tile is Tile1 and, being odd, blue.
    SceneObject& tile = content.addChild("Tile" + std::to_string(++n));
    tile.addComponent<LayoutRect>();
    box(tile, n % 2 ? BenchBlue : Go, 10);
    textOn(panel(tile, "Letter"), ar(letter), 44, BenchInk);
  }

  // Each bar stops 18 units short of the bottom right corner, so the two never overlap there.
  auto bar = [&](const char* name, bool vertical) -> Scrollbar& {
    SceneObject& o = view.addChild(name);
    auto& r = o.addComponent<LayoutRect>();
    if (vertical) {
      r.anchorMin = {1, 0};
      r.anchorMax = {1, 1};
      r.offsetMin = {-18, 18};
      r.offsetMax = {0, 0};
    } else {
      r.anchorMin = {0, 0};
      r.anchorMax = {1, 0};
      r.offsetMin = {0, 0};
      r.offsetMax = {-18, 18};
    }
    box(o, Color::fromBytes(30, 32, 38));
    auto& s = o.addComponent<Scrollbar>();
    s.direction = vertical ? Scrollbar::Direction::BottomToTop : Scrollbar::Direction::LeftToRight;
    SceneObject& handle = panel(o, "Handle");
    s.handleRect = handle.getComponent<LayoutRect>();
    s.targetGraphic = &box(handle, Color::fromBytes(150, 156, 170), 6);
    return s;
  };
  scroll.horizontalScrollbar = &bar("HorizontalScrollbar", false);
  scroll.verticalScrollbar = &bar("VerticalScrollbar", true);
  // Start at the right edge, where right-to-left reading begins.
  scroll.setNormalizedPosition({1, 1});

  heading(c, "Text alignment", 356);
  SceneObject& frame = at(c, "AlignmentFrame", 0, 392, 360, 200);
  box(frame, BenchPanel);
  // Each short code serves as both object name and shown text. The lone Arabic letter skips ar,
  // having no neighbour to join.
  const std::pair<TextAnchor, const char*> anchors[] = {
      {TextAnchor::UpperLeft, "UL"},   {TextAnchor::UpperCenter, "UC"},
      {TextAnchor::UpperRight, "UR"},  {TextAnchor::MiddleLeft, "ML"},
      {TextAnchor::MiddleCenter, "م"}, {TextAnchor::MiddleRight, "MR"},
      {TextAnchor::LowerLeft, "LL"},   {TextAnchor::LowerCenter, "LC"},
      {TextAnchor::LowerRight, "LR"}};
  // All nine panels cover the same frame; only the alignment separates their texts.
  for (const auto& [anchor, name] : anchors)
    textOn(panel(frame, name, 8, 4, 8, 4), name, 22, BenchInk, anchor);
}

}  // namespace

// The columns are 360 wide and start at 40, 460 and 880, which leaves 60 units between them. Keep
// the widths in step with the 360 used inside the columns.
void buildGalleryScene(Scene& scene) {
  SceneObject& canvas = addCanvas(scene);
  canvas.addComponent<GalleryLog>();
  box(canvas, Color::fromBytes(28, 30, 36)).raycastTarget = false;

  textOn(at(canvas, "Title", 40, 16, 1200, 48), "Huroof widget gallery  " + ar("معرض الأدوات"), 32,
         BenchInk, TextAnchor::MiddleLeft)
      .bold = true;
  buttons(at(canvas, "Column1", 40, 80, 360, 620));
  controls(at(canvas, "Column2", 460, 80, 360, 620));
  scrolling(at(canvas, "Column3", 880, 80, 360, 620));
}

// GalleryLog is visible only in this source file, so its binding has to be done here.
void registerGallerySceneClasses() { ENGINE_BIND_COMPONENT(GalleryLog); }

}  // namespace scenes
