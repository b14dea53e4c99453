/*
 * Turns anchors (fractions of the parent's rectangle) and offsets (units added to them) into
 * canvas rectangles, and positions back into offsets. worldRect climbs through the parents to the
 * canvas on each call and stores nothing, so a changed ancestor counts at once. The position
 * setters work from where the ancestors are now, so place a parent before its children.
 */
#include "platform/ui/LayoutRect.h"

#include "platform/ui/Canvas.h"

namespace engine {

void LayoutRect::stretch(float left, float bottom, float right, float top) {
  anchorMin = {0, 0};
  anchorMax = {1, 1};
  offsetMin = {left, bottom};
  // Margins count inwards, hence the minus signs: a right margin of 10 puts the edge at -10 from
  // the parent's right.
  offsetMax = {-right, -top};
}

void LayoutRect::place(Vec2 anchor, Vec2 size, Vec2 position) {
  // The anchor doubles as the pivot: anchor (0.5, 0.5), size 100 by 40 and position (0, 0) give
  // offsets (-50, -20) and (50, 20).
  anchorMin = anchorMax = pivot = anchor;
  offsetMin = position - size * pivot;
  offsetMax = offsetMin + size;
}

void LayoutRect::setSizeDelta(Vec2 size) {
  // Read before the offsets change, so that the pivot stays put and the rectangle grows around it.
  Vec2 anchored = anchoredPosition();
  offsetMin = anchored - size * pivot;
  offsetMax = offsetMin + size;
}

Vec2 LayoutRect::anchoredPosition() const { return offsetMin + sizeDelta() * pivot; }

void LayoutRect::setAnchoredPosition(Vec2 position) {
  Vec2 shift = position - anchoredPosition();
  offsetMin = offsetMin + shift;
  offsetMax = offsetMax + shift;
}

LayoutRect* LayoutRect::parentLayout() const {
  for (SceneObject* o = object().parent(); o; o = o->parent())
    if (auto* rect = o->getComponent<LayoutRect>()) return rect;
  return nullptr;
}

Rect LayoutRect::parentRect() const {
  if (LayoutRect* parent = parentLayout()) return parent->worldRect();
  // Without a parent rectangle the anchors drop out and the offsets alone give the rectangle.
  return {0, 0, 0, 0};
}

Rect LayoutRect::worldRect() const {
  // The canvas's rectangle is the canvas itself, whatever its offsets say.
  if (auto* canvas = object().getComponent<Canvas>()) {
    Vec2 size = canvas->size();
    return {0, 0, size.x, size.y};
  }
  Rect p = parentRect();
  // For a parent at x = 100 and 200 wide, anchors 0 and 1 with offsets 10 and -10 give left 110
  // and right 290.
  float left = p.x + offsetMin.x + anchorMin.x * p.width;
  float right = p.x + offsetMax.x + anchorMax.x * p.width;
  float bottom = p.y + offsetMin.y + anchorMin.y * p.height;
  float top = p.y + offsetMax.y + anchorMax.y * p.height;
  return {left, bottom, right - left, top - bottom};
}

Rect LayoutRect::localRect() const {
  Rect r = worldRect();
  return {-pivot.x * r.width, -pivot.y * r.height, r.width, r.height};
}

Vec2 LayoutRect::position() const {
  Rect r = worldRect();
  return {r.x + pivot.x * r.width, r.y + pivot.y * r.height};
}

Vec2 LayoutRect::localPosition() const {
  LayoutRect* parent = parentLayout();
  // Measured from pivot to pivot, not from the parent's corner.
  return parent ? position() - parent->position() : position();
}

void LayoutRect::setPosition(Vec2 canvasPoint) {
  // Shifting both offsets moves the pivot by the same distance and keeps the size, so the missing
  // distance is simply added.
  setAnchoredPosition(anchoredPosition() + (canvasPoint - position()));
}

void LayoutRect::setLocalPosition(Vec2 point) {
  LayoutRect* parent = parentLayout();
  setPosition(parent ? parent->position() + point : point);
}

Vec2 LayoutRect::toLocal(Vec2 canvasPoint) const { return canvasPoint - position(); }

}  // namespace engine
