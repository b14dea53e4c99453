#pragma once
// A colour picker control. The picker holds the colour (as hue, saturation, value and alpha, so
// that a grey keeps its hue) and shows it on its result graphic; its parts are components of
// their own, each on its own scene object, pointed at the picker by the scene:
//   HsvArea      a square of saturation (x) and value (y) for the current hue, pressed or dragged
//   ColorSlider  a slider for one channel (hue, saturation, value, red, green, blue or alpha)
//                over a track that shows that channel's range
//   ColorPresets a row of swatch buttons made at start-up, one per preset colour
//   HexColorField an input field showing "RRGGBB"; a typed valid code sets the colour
// Any part may be left out or hidden; each follows the picker's colour while it is shown or not.

#include <vector>

#include "platform/engine/CopyMap.h"
#include "platform/engine/Handle.h"
#include "platform/media/Texture.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class InputField;
class LayoutRect;
class RawImage;
class Slider;

class ColorPicker : public CloneableComponent<ColorPicker> {
 public:
  Handle<Graphic> result;  // shows the picked colour
  Event<Color> onColorChanged;

  Color color() const { return toColor(hsv_); }
  Hsv hsv() const { return hsv_; }
  void setColor(Color color);  // a grey keeps the current hue
  void setHsv(Hsv hsv);

  void start() override;
  void remapReferences(const CopyMap& map) override { map.remap(result); }
  static void bind(ClassBinder<ColorPicker>& b);  // its references

 private:
  void changed();
  Hsv hsv_{0, 0, 1, 1};
};

// The base of the parts: follows the picker's changes from start-up until it is freed.
class ColorPickerPart : public Component {
 public:
  ColorPickerPart() = default;
  ColorPickerPart(const ColorPickerPart& other) : Component(other), picker(other.picker) {}

  Handle<ColorPicker> picker;

  void start() override;
  void remapReferences(const CopyMap& map) override { map.remap(picker); }
  static void bind(ClassBinder<ColorPickerPart>& b);  // its references

 protected:
  virtual void show(Hsv hsv) = 0;
};

class HsvArea : public CloneableComponent<HsvArea, ColorPickerPart>,
                public PointerDownHandler,
                public DragHandler {
 public:
  Handle<RawImage> surface;   // shows the square; its own object's rectangle takes the pointer
  Handle<LayoutRect> marker;  // placed at the picked saturation and value
  int resolution = 128;       // pixels a side of the square's picture

  void onPointerDown(const PointerEvent& event) override { pick(event); }
  void onDrag(const PointerEvent& event) override { pick(event); }
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<HsvArea>& b);  // its references

 protected:
  void show(Hsv hsv) override;

 private:
  void pick(const PointerEvent& event);
  TextureRef picture_;
  float paintedHue_ = -1;
};

class ColorSlider : public CloneableComponent<ColorSlider, ColorPickerPart> {
 public:
  enum class Channel { Hue, Saturation, Value, Red, Green, Blue, Alpha };

  Handle<Slider> slider;   // runs from 0 to 1
  Handle<RawImage> track;  // shows the channel's range for the current colour
  Channel channel = Channel::Hue;

  void start() override;
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<ColorSlider>& b);  // its references

 protected:
  void show(Hsv hsv) override;

 private:
  void paintTrack(Hsv hsv);
  TextureRef picture_;
};

class ColorPresets : public CloneableComponent<ColorPresets, ColorPickerPart> {
 public:
  std::vector<Color> colors;
  float cornerRadius = 0;  // of each swatch, in layout units

  // Makes the swatches "Preset0", "Preset1", ... as children, for a layout on this object to
  // place; a click on one sets the picker's colour.
  void start() override;

 protected:
  void show(Hsv) override {}
};

class HexColorField : public CloneableComponent<HexColorField, ColorPickerPart> {
 public:
  Handle<InputField> field;

  void start() override;
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<HexColorField>& b);  // its references

 protected:
  void show(Hsv hsv) override;
};

}  // namespace engine
