#pragma once
// A slider: a value between a minimum and a maximum, set by pressing or dragging along its
// rectangle. The fill rectangle stretches from the start to the value, the handle sits at it.

#include "platform/engine/CopyMap.h"
#include "platform/ui/Selectable.h"

namespace engine {

class LayoutRect;

class Slider : public CloneableComponent<Slider, Selectable>, public DragHandler {
 public:
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<Slider>& b);  // its references
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Handle<LayoutRect> fillRect;
  Handle<LayoutRect> handleRect;
  Direction direction = Direction::LeftToRight;
  float minValue = 0;
  float maxValue = 1;
  bool wholeNumbers = false;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float value, bool notify = true);  // clamped, rounded for whole numbers
  float normalizedValue() const;
  void setNormalizedValue(float t);

  void start() override { updateVisuals(); }
  void onPointerDown(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;

 private:
  void setFromPointer(const PointerEvent& event);
  void updateVisuals();
  float value_ = 0;
};

}  // namespace engine
