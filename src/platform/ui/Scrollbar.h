#pragma once
// A scrollbar: a value from 0 to 1 (the scroll position) and a size from 0 to 1 (the share of
// the content that is in view), both clamped. The handle covers `size` of the bar at `value`;
// dragging it changes the value.

#include "platform/engine/CopyMap.h"
#include "platform/ui/Selectable.h"

namespace engine {

class LayoutRect;

class Scrollbar : public CloneableComponent<Scrollbar, Selectable>, public DragHandler {
 public:
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<Scrollbar>& b);  // its references
  enum class Direction { LeftToRight, BottomToTop };

  Handle<LayoutRect> handleRect;
  Direction direction = Direction::LeftToRight;
  Event<float> onValueChanged;

  float value() const { return value_; }
  void setValue(float value, bool notify = true);
  float size() const { return size_; }
  void setSize(float size);

  void start() override { updateVisuals(); }
  void onDrag(const PointerEvent& event) override;

 private:
  void updateVisuals();
  float value_ = 0;
  float size_ = 0.2f;
};

}  // namespace engine
