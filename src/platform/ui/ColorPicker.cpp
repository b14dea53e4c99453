/*
 * Keeps one colour in the picker and lets several controls edit and mirror it. A control turns
 * user input into a setHsv() or setColor() call; the picker clamps the colour, drops it if nothing
 * changed, updates its result graphic and invokes onColorChanged, which calls show() on each part
 * that has started. Parts keep no colour of their own beyond what they have painted, and read the
 * picker's current one before changing a channel.
 */
#include "platform/ui/ColorPicker.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/engine/Registry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"

namespace engine {
namespace {

// Clamps first, so an out-of-range channel cannot wrap in the byte; 0.5 gives 127.5, which rounds
// to 128.
std::uint8_t byteOf(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
}

// Four bytes a pixel in the order red, green, blue, alpha, row after row; x and y must lie within
// the texture.
void putPixel(Texture& t, int x, int y, Color c) {
  std::size_t at = (static_cast<std::size_t>(y) * t.width + x) * 4;
  t.pixels[at] = byteOf(c.r);
  t.pixels[at + 1] = byteOf(c.g);
  t.pixels[at + 2] = byteOf(c.b);
  t.pixels[at + 3] = byteOf(c.a);
}

TextureRef blankTexture(int width, int height) {
  auto t = std::make_shared<Texture>();
  t->width = width;
  t->height = height;
  t->pixels.assign(static_cast<std::size_t>(width) * height * 4, 0);
  return t;
}

float channelOf(Hsv hsv, ColorSlider::Channel channel) {
  Color c = toColor(hsv);
  switch (channel) {
    case ColorSlider::Channel::Hue:
      return hsv.h;
    case ColorSlider::Channel::Saturation:
      return hsv.s;
    case ColorSlider::Channel::Value:
      return hsv.v;
    case ColorSlider::Channel::Red:
      return c.r;
    case ColorSlider::Channel::Green:
      return c.g;
    case ColorSlider::Channel::Blue:
      return c.b;
    case ColorSlider::Channel::Alpha:
      return hsv.a;
  }
  return 0;
}

// The colour with one channel replaced; red, green and blue go through the colour itself.
Hsv withChannel(Hsv hsv, ColorSlider::Channel channel, float value) {
  Color c = toColor(hsv);
  switch (channel) {
    case ColorSlider::Channel::Hue:
      hsv.h = value;
      return hsv;
    case ColorSlider::Channel::Saturation:
      hsv.s = value;
      return hsv;
    case ColorSlider::Channel::Value:
      hsv.v = value;
      return hsv;
    case ColorSlider::Channel::Alpha:
      hsv.a = value;
      return hsv;
    case ColorSlider::Channel::Red:
      c.r = value;
      break;
    case ColorSlider::Channel::Green:
      c.g = value;
      break;
    case ColorSlider::Channel::Blue:
      c.b = value;
      break;
  }
  Hsv out = toHsv(c);
  // When the new red, green or blue makes a grey, the old hue is kept, so the hue controls do not
  // jump.
  if (out.s == 0) out.h = hsv.h;
  return out;
}

}  // namespace

void ColorPicker::setColor(Color color) {
  Hsv next = toHsv(color);
  // Black is covered as well: its value of 0 leaves the hue just as undefined.
  if (next.s == 0 || next.v == 0) next.h = hsv_.h;  // a grey has no hue of its own
  setHsv(next);
}

void ColorPicker::setHsv(Hsv hsv) {
  hsv.h = std::clamp(hsv.h, 0.f, 1.f);
  hsv.s = std::clamp(hsv.s, 0.f, 1.f);
  hsv.v = std::clamp(hsv.v, 0.f, 1.f);
  hsv.a = std::clamp(hsv.a, 0.f, 1.f);
  // Compared after clamping, so pushing a channel past its end, say 1.2 when it is already 1,
  // notifies nobody. This also ends the round when a listener sets the same colour again.
  if (hsv == hsv_) return;
  hsv_ = hsv;
  changed();
}

void ColorPicker::start() {
  if (result) result->color = color();
}

void ColorPicker::changed() {
  if (result) result->color = color();
  onColorChanged.invoke(color());
}

// Subscribes and then shows the colour at once, because the event reports only later changes.
// Without a picker it does nothing, and the parts that extend it still run the rest of their own
// start().
void ColorPickerPart::start() {
  if (!picker) return;
  picker->onColorChanged.addListener(this, [this](Color) { show(picker->hsv()); });
  show(picker->hsv());
}

void HsvArea::show(Hsv hsv) {
  // The picture depends on the hue alone, so moving the marker repaints nothing. The painted hue
  // begins at -1, outside the picker's range, which makes the first call paint. A changed
  // resolution shows only at the next change of hue.
  if (surface && hsv.h != paintedHue_) {
    // At least 2, since the coordinates below are divided by n - 1.
    int n = std::max(2, resolution);
    if (!picture_ || picture_->width != n) picture_ = blankTexture(n, n);
    for (int y = 0; y < n; ++y)
      for (int x = 0; x < n; ++x)
        putPixel(*picture_, x, y,
                 toColor({hsv.h, x / float(n - 1), 1 - y / float(n - 1), 1}));  // rows from the top
    picture_->touch();
    surface->texture = picture_;
    paintedHue_ = hsv.h;
  }
  if (marker) {
    // Anchoring by fractions keeps the marker in place when its parent is resized: saturation 0.25
    // and value 0.75 put it a quarter across and three quarters up.
    marker->anchorMin = marker->anchorMax = {hsv.s, hsv.v};
    marker->setAnchoredPosition({0, 0});
  }
}

// Both the press and the drag come here. With the rectangle at x 100 and 200 wide, a pointer at
// 150 gives saturation 0.25; one at 350 gives 1.25, clamped to 1, so a drag beyond the square
// follows its edge. Hue and alpha stay as they are.
void HsvArea::pick(const PointerEvent& event) {
  auto* own = object().getComponent<LayoutRect>();
  Canvas* canvas = Canvas::of(object());
  if (!picker || !own || !canvas) return;
  Rect r = own->worldRect();
  if (r.width <= 0 || r.height <= 0) return;
  Vec2 p = canvas->windowToCanvas(event.windowPosition);
  Hsv hsv = picker->hsv();
  hsv.s = std::clamp((p.x - r.x) / r.width, 0.f, 1.f);
  hsv.v = std::clamp((p.y - r.y) / r.height, 0.f, 1.f);
  picker->setHsv(hsv);
}

// The base call remaps the picker; an override without it would leave that reference out.
void HsvArea::remapReferences(const CopyMap& map) {
  ColorPickerPart::remapReferences(map);
  map.remap(surface);
  map.remap(marker);
}

void ColorSlider::start() {
  // The base shows the initial colour before the slider's listener is added, so that first setting
  // cannot reach the picker through it.
  ColorPickerPart::start();
  if (slider)
    slider->onValueChanged.addListener(this, [this](float value) {
      if (picker) picker->setHsv(withChannel(picker->hsv(), channel, value));
    });
}

void ColorSlider::show(Hsv hsv) {
  if (slider) {
    // Every channel is expressed from 0 to 1, so this overrides any range set on the slider
    // before.
    slider->minValue = 0;
    slider->maxValue = 1;
    slider->setValue(channelOf(hsv, channel), false);
  }
  paintTrack(hsv);
}

// Paints 64 columns, column x being the current colour with this channel at x / 63. It runs on
// every change, since the other channels alter the track too.
void ColorSlider::paintTrack(Hsv hsv) {
  if (!track) return;
  constexpr int Steps = 64;
  if (!picture_) picture_ = blankTexture(Steps, 1);
  for (int x = 0; x < Steps; ++x) {
    float t = x / float(Steps - 1);
    Hsv at = withChannel(hsv, channel, t);
    // The hue track shows every hue at full strength, whatever the colour's grey or darkness.
    if (channel == Channel::Hue) at = {t, 1, 1, 1};
    // Only the alpha track shows transparency; the others stay opaque even when the picked colour
    // is see-through.
    if (channel != Channel::Alpha) at.a = 1;
    putPixel(*picture_, x, 0, toColor(at));
  }
  picture_->touch();
  track->texture = picture_;
}

void ColorSlider::remapReferences(const CopyMap& map) {
  ColorPickerPart::remapReferences(map);
  map.remap(slider);
  map.remap(track);
}

void ColorPresets::start() {
  ColorPickerPart::start();
  for (std::size_t i = 0; i < colors.size(); ++i) {
    SceneObject& swatch = object().addChild("Preset" + std::to_string(i));
    swatch.addComponent<LayoutRect>();
    auto& image = swatch.addComponent<Image>();
    image.color = colors[i];
    image.cornerRadius = cornerRadius;
    // The click captures its own copy, so later edits of the list do not alter existing swatches.
    // A preset sets alpha too, unlike a typed code.
    Color c = colors[i];
    swatch.addComponent<Button>().onClick.addListener(this, [this, c] {
      if (picker) picker->setColor(c);
    });
  }
}

void HexColorField::start() {
  ColorPickerPart::start();
  if (!field) return;
  // Room for "#" and six digits, but not for eight digits with alpha.
  field->characterLimit = 7;
  field->onValueChanged.addListener(this, [this](const std::string& text) {
    // Half-typed text parses to nothing and leaves the picker alone; a valid code keeps the
    // picker's alpha.
    if (auto c = fromHex(text); c && picker) picker->setColor({c->r, c->g, c->b, picker->hsv().a});
  });
  // An edit that ends on no valid code shows the picker's colour again.
  field->onEndEdit.addListener(this, [this](const std::string&) {
    if (picker) show(picker->hsv());
  });
}

void HexColorField::show(Hsv hsv) {
  if (field) field->setText(toHex(toColor(hsv)), false);
}

void HexColorField::remapReferences(const CopyMap& map) {
  ColorPickerPart::remapReferences(map);
  map.remap(field);
}

void ColorPicker::bind(ClassBinder<ColorPicker>& b) {
  // May stay unwired: start() and changed() both check it before use.
  b.field("result", &ColorPicker::result, Wiring::Optional);
}

void ColorPickerPart::bind(ClassBinder<ColorPickerPart>& b) {
  b.field("picker", &ColorPickerPart::picker);
}

void HsvArea::bind(ClassBinder<HsvArea>& b) {
  b.field("surface", &HsvArea::surface).field("marker", &HsvArea::marker);
}

void ColorSlider::bind(ClassBinder<ColorSlider>& b) {
  b.field("slider", &ColorSlider::slider).field("track", &ColorSlider::track);
}

void HexColorField::bind(ClassBinder<HexColorField>& b) { b.field("field", &HexColorField::field); }

}  // namespace engine
