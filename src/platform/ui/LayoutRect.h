#pragma once
// A layout rectangle: where a user-interface element lies inside its parent's rectangle.
//
// One formula places it. Each edge is an offset plus an anchor times the parent's size:
//   left   = offsetMin.x + anchorMin.x * parentWidth      right = offsetMax.x + anchorMax.x *
//   parentWidth bottom = offsetMin.y + anchorMin.y * parentHeight     top   = offsetMax.y +
//   anchorMax.y * parentHeight
// The size delta, the anchored position (the pivot's place relative to the anchors' reference
// point) and the margins are read from and written through the offsets, here and nowhere else.

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {

class LayoutRect final : public CloneableComponent<LayoutRect> {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 offsetMin{-50, -50};
  Vec2 offsetMax{50, 50};

  // Stretches over the whole parent with the given margins (left, bottom, right, top).
  void stretch(float left = 0, float bottom = 0, float right = 0, float top = 0);
  // Anchors at one point of the parent (0..1 each way) with the pivot there too, and a size.
  void place(Vec2 anchor, Vec2 size, Vec2 position = {});

  Vec2 sizeDelta() const { return offsetMax - offsetMin; }
  void setSizeDelta(Vec2 size);  // keeps the anchored position
  Vec2 anchoredPosition() const;
  void setAnchoredPosition(Vec2 position);  // keeps the size delta

  // Margins from the parent's edges, for stretched anchors.
  void setLeft(float left) { offsetMin.x = left; }
  void setRight(float right) { offsetMax.x = -right; }
  void setTop(float top) { offsetMax.y = -top; }
  void setBottom(float bottom) { offsetMin.y = bottom; }

  // The parent's rectangle in canvas units; the canvas's own size at the root of a UI tree.
  Rect parentRect() const;
  // This rectangle in canvas units (origin bottom left of the canvas).
  Rect worldRect() const;
  // This rectangle relative to its own pivot, as local-space code expects it.
  Rect localRect() const;
  float width() const { return worldRect().width; }
  float height() const { return worldRect().height; }
  // The pivot in canvas units, and relative to the parent's pivot.
  Vec2 position() const;
  Vec2 localPosition() const;
  // Moves the rectangle, keeping its size, so that its pivot lies at a point in canvas units, or
  // at a point relative to the parent's pivot.
  void setPosition(Vec2 canvasPoint);
  void setLocalPosition(Vec2 point);

  // A point in canvas units, relative to this rectangle's pivot.
  Vec2 toLocal(Vec2 canvasPoint) const;

  // The nearest layout rectangle above this one, if any.
  LayoutRect* parentLayout() const;
};

}  // namespace engine
