/*
 * Moves a content rectangle behind a view and keeps it at the view's edges. A drag places the
 * content from where it and the pointer stood at the start; after release, update() lets it spring
 * back or glide. Both find the overshoot with offsetAfter(), which reads the rectangles as they
 * stand, and move through moveContentTo(), which holds locked axes still. updateScrollbars() then
 * passes size and position to the bars and announces a changed position.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Scrollbar.h"

namespace engine {
namespace {

float& axisOf(Vec2& v, int axis) { return axis ? v.y : v.x; }
float minOf(const Rect& r, int axis) { return axis ? r.y : r.x; }
float sizeOf(const Rect& r, int axis) { return axis ? r.height : r.width; }

bool nearlyEqual(float a, float b) {
  return std::abs(a - b) <= 1e-4f * std::max({1.f, std::abs(a), std::abs(b)});
}

// The resistance of elastic content pulled `overStretch` past an edge of a view `viewSize` long:
// the pull moves it less and less, never more than the view's size.
float rubberDelta(float overStretch, float viewSize) {
  if (viewSize <= 0) return overStretch;
  // A pull of 100 in a view of 400 gives (1 - 1 / 1.1375) * 400, about 48.
  float magnitude = (1 - 1 / (std::abs(overStretch) * 0.55f / viewSize + 1)) * viewSize;
  return std::copysign(magnitude, overStretch);
}

// A critically damped spring from `current` to `target` taking about `smoothTime` seconds.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  float omega = 2 / smoothTime;
  float x = omega * dt;
  // Approximates exp(-x) and stays between 0 and 1 for a dt of zero or more, so a long frame
  // cannot make the spring blow up.
  float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float result = target + (change + temp) * decay;
  // No overshoot past the target.
  if ((target - current > 0) == (result > target)) {
    result = target;
    velocity = 0;
  }
  return result;
}

}  // namespace

ScrollView::Bounds ScrollView::bounds() const {
  LayoutRect* view = viewport ? viewport.get() : object().getComponent<LayoutRect>();
  Bounds b{view ? view->worldRect() : Rect{}, content ? content->worldRect() : Rect{}};
  // Content smaller than the view behaves as if it were the view's size, grown around its pivot.
  for (int axis = 0; axis < 2; ++axis) {
    // With a view of 400, content of 300 and a pivot of 1, the start moves back by 100 and the
    // size becomes 400, so the end stays put.
    float excess = sizeOf(b.view, axis) - sizeOf(b.content, axis);
    if (excess <= 0 || !content) continue;
    float pivot = axisOf(content->pivot, axis);
    (axis ? b.content.y : b.content.x) -= excess * pivot;
    (axis ? b.content.height : b.content.width) += excess;
  }
  return b;
}

Vec2 ScrollView::offsetAfter(Vec2 delta) const {
  Vec2 offset;
  if (movementType == MovementType::Unrestricted || !content) return offset;
  Bounds b = bounds();
  for (int axis = 0; axis < 2; ++axis) {
    if (!(axis ? vertical : horizontal)) continue;
    float contentMin = minOf(b.content, axis) + axisOf(delta, axis);
    float contentMax = contentMin + sizeOf(b.content, axis);
    float viewMin = minOf(b.view, axis), viewMax = viewMin + sizeOf(b.view, axis);
    float minOffset = viewMin - contentMin;  // negative: the content's start is inside the view
    float maxOffset = viewMax - contentMax;  // positive: the content's end is inside the view
    // The content is at least as long as the view here, so only one edge can be inside it. With
    // the view at 0..400 and the content at 50..1050, minOffset is -50, the move back to the edge.
    if (minOffset < -0.001f)
      axisOf(offset, axis) = minOffset;
    else if (maxOffset > 0.001f)
      axisOf(offset, axis) = maxOffset;
  }
  return offset;
}

Vec2 ScrollView::normalizedPosition() const {
  Vec2 result;
  if (!content) return result;
  Bounds b = bounds();
  for (int axis = 0; axis < 2; ++axis) {
    float contentSize = sizeOf(b.content, axis), viewSize = sizeOf(b.view, axis);
    float viewMin = minOf(b.view, axis), contentMin = minOf(b.content, axis);
    float viewMax = viewMin + viewSize, contentMax = contentMin + contentSize;
    // With nothing to scroll the division below would be by about zero, so the position is one of
    // the two ends.
    if (contentSize <= viewSize || nearlyEqual(contentSize, viewSize))
      axisOf(result, axis) = viewMin > contentMin + 0.001f ? 1.f : 0.f;
    else if (std::abs(viewMin - contentMin) < 0.001f)  // exactly at an end, whatever rounding says
      axisOf(result, axis) = 0;
    else if (std::abs(viewMax - contentMax) < 0.001f)
      axisOf(result, axis) = 1;
    else
      axisOf(result, axis) = (viewMin - contentMin) / (contentSize - viewSize);
  }
  return result;
}

void ScrollView::setNormalizedPosition(Vec2 position) {
  setAxisNormalized(0, position.x);
  setAxisNormalized(1, position.y);
}

void ScrollView::setAxisNormalized(int axis, float value) {
  if (!content) return;
  Bounds b = bounds();
  float hidden = sizeOf(b.content, axis) - sizeOf(b.view, axis);
  // The inverse of normalizedPosition(): with 600 hidden, a view starting at 0 and a value of
  // 0.25, the content has to start at -150.
  float wantedMin = minOf(b.view, axis) - value * hidden;
  Vec2 position = content->anchoredPosition();
  axisOf(position, axis) += wantedMin - minOf(b.content, axis);
  moveContentTo(position);
  updateScrollbars();
}

// The content must be set; callers check it. An unchanged position is not written, so a view at
// rest leaves its content alone.
void ScrollView::moveContentTo(Vec2 position) {
  Vec2 now = content->anchoredPosition();
  if (!horizontal) position.x = now.x;
  if (!vertical) position.y = now.y;
  if (position != now) content->setAnchoredPosition(position);
}

Vec2 ScrollView::pointerInCanvas(Vec2 windowPixel) const {
  Canvas* canvas = Canvas::of(object());
  return canvas ? canvas->windowToCanvas(windowPixel) : windowPixel;
}

// Dragging a bar ends in updateScrollbars(), which sets the bar without notifying, so bar and view
// do not call each other in a loop.
void ScrollView::start() {
  if (horizontalScrollbar)
    horizontalScrollbar->onValueChanged.addListener(this,
                                                    [this](float v) { setAxisNormalized(0, v); });
  if (verticalScrollbar)
    verticalScrollbar->onValueChanged.addListener(this,
                                                  [this](float v) { setAxisNormalized(1, v); });
  // Without this, a drag in the first frame would measure its speed from the origin.
  if (content) previousPosition_ = content->anchoredPosition();
  updateScrollbars();
}

void ScrollView::onBeginDrag(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {};
  // Taking off the delta gives the pointer's place before this event, so the movement it carries
  // counts towards the drag.
  pointerStart_ = pointerInCanvas(event.windowPosition - event.delta);
  contentStart_ = content->anchoredPosition();
}

void ScrollView::onDrag(const PointerEvent& event) {
  if (!dragging_ || !content) return;
  // Worked out from the start of the drag, not step by step, so the resistance applies to the
  // whole pull and eases as the pointer returns.
  Vec2 position = contentStart_ + (pointerInCanvas(event.windowPosition) - pointerStart_);
  Vec2 offset = offsetAfter(position - content->anchoredPosition());
  position = position + offset;
  // The position now lies at the edge. A pull of 100 past the start of a 400 view has an offset of
  // -100; subtracting the rubberDelta of -48 leaves the content 48 past it.
  if (movementType == MovementType::Elastic) {
    Bounds b = bounds();
    for (int axis = 0; axis < 2; ++axis)
      if (axisOf(offset, axis) != 0)
        axisOf(position, axis) -= rubberDelta(axisOf(offset, axis), sizeOf(b.view, axis));
  }
  moveContentTo(position);
  updateScrollbars();
}

void ScrollView::onEndDrag(const PointerEvent&) { dragging_ = false; }

void ScrollView::update() {
  if (!content) return;
  float dt = static_cast<float>(Time::unscaledDeltaTime());
  Vec2 position = content->anchoredPosition();
  if (!dragging_ && dt > 0) {
    Vec2 offset = offsetAfter({});
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axisOf(velocity_, axis);
      float& p = axisOf(position, axis);
      // The spring goes before the glide and starts with the velocity left over, so content flung
      // past an edge slows down and turns back smoothly.
      if (movementType == MovementType::Elastic && axisOf(offset, axis) != 0) {
        float target = p + axisOf(offset, axis);
        p = smoothDamp(p, target, v, elasticity, dt);
        if (std::abs(target - p) < 0.01f) {
          p = target;
          v = 0;
        }
      } else if (inertia) {
        // Raising the rate to dt makes the slowdown the same at any frame rate. Below 1 unit per
        // second the glide ends instead of creeping on.
        v *= std::pow(decelerationRate, dt);
        if (std::abs(v) < 1) v = 0;
        p += v * dt;
      } else {
        v = 0;
      }
    }
    if (movementType == MovementType::Clamped) {
      // The content has to be moved before offsetAfter() can measure how far the new place is out
      // of bounds.
      moveContentTo(position);
      position = position + offsetAfter({});
    }
    moveContentTo(position);
  }
  if (dragging_ && inertia && dt > 0) {
    // The velocity goes a share of dt * 10 towards the measured speed, 0.2 in a frame of 0.02 s.
    // This evens out jerks, and lets it die down when the pointer rests before release.
    Vec2 newVelocity = (position - previousPosition_) * (1 / dt);
    velocity_ = velocity_ + (newVelocity - velocity_) * std::min(1.f, dt * 10);
  }
  previousPosition_ = content->anchoredPosition();
  updateScrollbars();
}

void ScrollView::updateScrollbars() {
  if (!content) return;
  Bounds b = bounds();
  Vec2 offset = offsetAfter({});
  Vec2 normalized = normalizedPosition();
  Scrollbar* bars[2] = {horizontalScrollbar, verticalScrollbar};
  for (int axis = 0; axis < 2; ++axis) {
    Scrollbar* bar = bars[axis];
    if (!bar) continue;
    float contentSize = sizeOf(b.content, axis);
    // With 400 of 1000 in view and a pull of 40, the size is 360 / 1000 = 0.36.
    bar->setSize(contentSize > 0
                     ? (sizeOf(b.view, axis) - std::abs(axisOf(offset, axis))) / contentSize
                     : 1);
    bar->setValue(axisOf(normalized, axis), false);
  }
  if (normalized != lastNormalized_) {
    // Stored before the listeners run, so one that scrolls the view again is compared with this
    // position.
    lastNormalized_ = normalized;
    onValueChanged.invoke(normalized);
  }
}

void ScrollView::remapReferences(const CopyMap& map) {
  map.remap(content);
  map.remap(viewport);
  map.remap(horizontalScrollbar);
  map.remap(verticalScrollbar);
}

void ScrollView::bind(ClassBinder<ScrollView>& b) {
  b.field("content", &ScrollView::content)
      .field("viewport", &ScrollView::viewport, Wiring::Optional)
      .field("horizontalScrollbar", &ScrollView::horizontalScrollbar, Wiring::Optional)
      .field("verticalScrollbar", &ScrollView::verticalScrollbar, Wiring::Optional);
}

}  // namespace engine
