#include "platform/ui/EventSystem.h"

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

// Kept from frame to frame, so each is a handle: handlers may destroy what the pointer is on.
struct PointerState {
  Handle<SceneObject> hovered;
  Handle<SceneObject> pressTarget;  // object of the handler that took the press
  Handle<SceneObject> clickTarget;
  Handle<SceneObject> dragTarget;
  bool dragging = false;
  Vec2 lastPosition;
  Handle<Selectable> selected;
};

PointerState& pointer() {
  static PointerState s;
  return s;
}

Canvas* canvasOf(const SceneObject& o) {
  for (const SceneObject* p = &o; p; p = p->parent())
    if (auto* c = p->getComponent<Canvas>()) return c;
  return nullptr;
}

void collectHits(SceneObject& object, Vec2 windowPixel, SceneObject*& front) {
  if (!object.activeSelf()) return;
  Canvas* canvas = canvasOf(object);
  auto* rect = object.getComponent<LayoutRect>();
  if (canvas && rect) {
    Vec2 p = canvas->windowToCanvas(windowPixel);
    bool inside = rect->worldRect().contains(p);
    // A mask that the point misses hides its whole subtree from the pointer.
    if (!inside && object.getComponent<RectMask>()) return;
    if (inside)
      for (const auto& c : object.components())
        if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled()) {
          front = &object;
          break;
        }
  }
  for (const auto& child : object.children()) collectHits(*child, windowPixel, front);
}

// Handlers may destroy objects, which leave the tree at once and are freed at the end of the
// frame: an object kept from an earlier frame is used only while it is in the current scene's tree.
bool inTree(SceneObject* o) {
  Scene* scene = SceneManager::current();
  return o && scene && !o->destroyed() && o->scene() == scene;
}
bool alive(SceneObject* o) { return inTree(o) && o->activeInHierarchy(); }

template <typename T>
SceneObject* objectOf(T* handler) {
  return handler ? &dynamic_cast<Component*>(handler)->object() : nullptr;
}

}  // namespace

SceneObject* EventSystem::hitTest(Scene& scene, Vec2 windowPixel) {
  SceneObject* front = nullptr;
  collectHits(scene.root(), windowPixel, front);
  return front;
}

Selectable* EventSystem::selected() { return pointer().selected; }
void EventSystem::setSelected(Selectable* s) {
  if (Selectable* before = pointer().selected) before->setSelected(false);
  pointer().selected = s;
  if (s) s->setSelected(true);
}
void EventSystem::reset() { pointer() = PointerState{}; }

void EventSystem::process() {
  Scene* scene = SceneManager::current();
  PointerState& s = pointer();
  if (!scene) {
    s = PointerState{};
    return;
  }
  Point raw = Input::pointerPosition();
  Vec2 position{raw.x, raw.y};
  Point screen = Input::screenPosition();
  PointerEvent event{position, {screen.x, screen.y}, position - s.lastPosition};
  s.lastPosition = position;
  SceneObject* hit = hitTest(*scene, position);

  // Enter and exit follow the hovered object's chain of enter handlers.
  auto* enterNow = findHandlerUpwards<PointerEnterHandler>(hit);
  // An element hidden under the pointer still hears the exit, or it would stay highlighted.
  auto* enterBefore =
      inTree(s.hovered) ? findHandlerUpwards<PointerEnterHandler>(s.hovered) : nullptr;
  if (enterNow != enterBefore) {
    if (enterBefore) enterBefore->onPointerExit(event);
    if (enterNow) enterNow->onPointerEnter(event);
  }
  s.hovered = hit;

  if (Input::pointerPressedThisFrame()) {
    auto* down = findHandlerUpwards<PointerDownHandler>(hit);
    s.pressTarget = objectOf(down);
    s.clickTarget = objectOf(findHandlerUpwards<PointerClickHandler>(hit));
    s.dragTarget = objectOf(findHandlerUpwards<DragHandler>(hit));
    s.dragging = false;
    setSelected(findHandlerUpwards<Selectable>(hit));
    if (down) down->onPointerDown(event);
  } else if (Input::pointerHeld() && alive(s.dragTarget) && (event.delta.x || event.delta.y)) {
    if (!s.dragging) {
      s.dragging = true;
      forEachHandler<DragHandler>(s.dragTarget, [&](DragHandler& h) { h.onBeginDrag(event); });
    }
    forEachHandler<DragHandler>(s.dragTarget, [&](DragHandler& h) { h.onDrag(event); });
  }

  if (Input::pointerReleasedThisFrame()) {
    if (alive(s.pressTarget))
      if (auto* down = findHandlerUpwards<PointerDownHandler>(s.pressTarget))
        down->onPointerUp(event);
    if (s.dragging && alive(s.dragTarget))
      forEachHandler<DragHandler>(s.dragTarget, [&](DragHandler& h) { h.onEndDrag(event); });
    if (alive(s.clickTarget) &&
        objectOf(findHandlerUpwards<PointerClickHandler>(hit)) == s.clickTarget)
      findHandlerUpwards<PointerClickHandler>(s.clickTarget)->onPointerClick(event);
    s.pressTarget = s.clickTarget = s.dragTarget = nullptr;
    s.dragging = false;
  }
}

}  // namespace engine
