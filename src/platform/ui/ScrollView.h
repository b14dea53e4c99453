#pragma once
// A scroll view: a viewport (its own rectangle unless set, usually with a RectMask) through which
// a larger content rectangle is seen and dragged. Elastic movement lets the content be pulled past
// an edge, with growing resistance, and springs it back after the drag; inertia keeps it gliding.
//
// Its scrollbars read: value, the scroll position from 0 (left or bottom edge of the content in
// view) to 1 (right or top edge), which sits at exactly 0 or 1 when the view is at or pulled past
// that end; size, the share of the content's width or height in view, which drops below 1 when
// the content is larger than the view and also while it is pulled past an edge.

#include "platform/engine/Component.h"
#include "platform/engine/CopyMap.h"
#include "platform/ui/Event.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

class LayoutRect;
class Scrollbar;

class ScrollView : public CloneableComponent<ScrollView>, public DragHandler {
 public:
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<ScrollView>& b);  // its references
  enum class MovementType { Unrestricted, Elastic, Clamped };

  Handle<LayoutRect> content;
  Handle<LayoutRect> viewport;
  bool horizontal = true;
  bool vertical = true;
  MovementType movementType = MovementType::Elastic;
  float elasticity = 0.1f;  // seconds the content takes to spring back
  bool inertia = true;
  float decelerationRate = 0.135f;  // share of the velocity left after one second
  Handle<Scrollbar> horizontalScrollbar;
  Handle<Scrollbar> verticalScrollbar;
  Event<Vec2> onValueChanged;  // the normalized position

  // 0..1 on each axis while the content is in bounds; beyond while it is pulled past an edge.
  Vec2 normalizedPosition() const;
  void setNormalizedPosition(Vec2 position);
  float horizontalNormalizedPosition() const { return normalizedPosition().x; }
  float verticalNormalizedPosition() const { return normalizedPosition().y; }
  Vec2 velocity() const { return velocity_; }
  bool dragging() const { return dragging_; }

  void start() override;
  void update() override;
  void onBeginDrag(const PointerEvent& event) override;
  void onDrag(const PointerEvent& event) override;
  void onEndDrag(const PointerEvent& event) override;

 private:
  struct Bounds {
    Rect view;
    Rect content;  // grown to the view's size on axes where it is smaller
  };
  Bounds bounds() const;
  // How far the content, moved by `delta`, lies past the view's edges: the move that brings it
  // back in (zero on axes that are in bounds or do not scroll).
  Vec2 offsetAfter(Vec2 delta) const;
  void moveContentTo(Vec2 anchoredPosition);
  void setAxisNormalized(int axis, float value);
  void updateScrollbars();
  Vec2 pointerInCanvas(Vec2 windowPixel) const;

  bool dragging_ = false;
  Vec2 pointerStart_;
  Vec2 contentStart_;
  Vec2 velocity_;
  Vec2 previousPosition_;
  Vec2 lastNormalized_{-1, -1};
};

}  // namespace engine
