#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Context.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RenderCache.h"
#include "platform/ui/Selectable.h"

namespace engine {
namespace {

// Kept from frame to frame, so each is a handle: handlers may destroy what the pointer is on.
struct PointerState {
  std::vector<Handle<SceneObject>> hovered;  // the object under the pointer and its ancestors
  Handle<SceneObject> pressTarget;           // object of the handler that took the press
  Handle<SceneObject> clickTarget;
  Handle<SceneObject> dragTarget;
  bool dragging = false;
  Vec2 lastPosition;
  Handle<Selectable> selected;
};

PointerState& pointer() { return Context::current().part<PointerState>(); }

void grow(std::optional<Rect>& area, const Rect& r) {
  if (!area) {
    area = r;
    return;
  }
  float left = std::min(area->left(), r.left()), bottom = std::min(area->bottom(), r.bottom());
  float right = std::max(area->right(), r.right()), top = std::max(area->top(), r.top());
  area = Rect{left, bottom, right - left, top - bottom};
}

// Where the pointer can hit something in the object's subtree, in its canvas's units.
void hitReach(const SceneObject& object, std::optional<Rect>& area) {
  if (!object.activeSelf()) return;
  if (object.getComponent<Canvas>()) {  // other units: anywhere
    grow(area, {-1e30f, -1e30f, 2e30f, 2e30f});
    return;
  }
  for (const auto& c : object.components())
    if (auto* g = dynamic_cast<Graphic*>(c.get()); g && g->raycastTarget && g->enabled())
      grow(area, g->hitReach());
  for (const auto& child : object.children()) hitReach(*child, area);
}

void collectHits(SceneObject& object, Canvas* canvas, Vec2 windowPixel, Vec2 p,
                 SceneObject*& front);

// A render cache's older children do not change: each is looked into only where it could be hit.
void collectCachedHits(SceneObject& object, RenderCache& cache, Canvas* canvas, Vec2 p,
                       Vec2 windowPixel, SceneObject*& front) {
  Rect own = object.getComponent<LayoutRect>()->worldRect();
  auto children = object.children();
  if (own != cache.hitReachesFor || cache.hitReaches.size() > 2 * children.size() + 16) {
    cache.hitReaches.clear();  // moved, resized, or holding many children long gone
    cache.hitReachesFor = own;
  }
  for (std::size_t i = 0; i + 1 < children.size(); ++i) {
    SceneObject& child = *children[i];
    if (!child.activeSelf()) continue;
    ObjectId id = child.id();
    auto [entry, fresh] =
        cache.hitReaches.try_emplace(std::uint64_t{id.slot} << 32 | id.generation);
    if (fresh) hitReach(child, entry->second);
    if (entry->second && entry->second->contains(p))
      collectHits(child, canvas, windowPixel, p, front);
  }
  if (!children.empty()) collectHits(*children.back(), canvas, windowPixel, p, front);
}

// `p` is the window pixel in the units of `canvas`, converted once per canvas.
void collectHits(SceneObject& object, Canvas* canvas, Vec2 windowPixel, Vec2 p,
                 SceneObject*& front) {
  if (!object.activeSelf()) return;
  if (auto* own = object.getComponent<Canvas>()) {
    canvas = own;
    p = canvas->windowToCanvas(windowPixel);
  }
  auto* rect = object.getComponent<LayoutRect>();
  if (canvas && rect) {
    // A mask that the point misses hides its whole subtree from the pointer.
    if (object.getComponent<RectMask>() && !rect->worldRect().contains(p)) return;
    for (const auto& c : object.components())
      if (auto* g = dynamic_cast<Graphic*>(c.get());
          g && g->raycastTarget && g->enabled() && g->hitsPoint(p)) {
        front = &object;
        break;
      }
    if (auto* cache = object.getComponent<RenderCache>())
      return collectCachedHits(object, *cache, canvas, p, windowPixel, front);
  }
  for (const auto& child : object.children()) collectHits(*child, canvas, windowPixel, p, front);
}

// Handlers may destroy objects, which leave the tree at once and are freed at the end of the
// frame: an object kept from an earlier frame is used only while it is in the current scene's tree.
bool inTree(SceneObject* o) {
  Scene* scene = SceneManager::current();
  return o && scene && !o->destroyed() && o->scene() == scene;
}
bool alive(SceneObject* o) { return inTree(o) && o->activeInHierarchy(); }

std::vector<SceneObject*> chainOf(SceneObject* o) {
  std::vector<SceneObject*> chain;
  for (; o; o = o->parent()) chain.push_back(o);
  return chain;
}

void sendEnterOrExit(SceneObject& o, bool enter, const PointerEvent& event) {
  for (const auto& c : o.components())
    if (auto* handler = dynamic_cast<PointerEnterHandler*>(c.get()); handler && c->enabled()) {
      if (enter)
        handler->onPointerEnter(event);
      else
        handler->onPointerExit(event);
    }
}

template <typename T>
SceneObject* objectOf(T* handler) {
  return handler ? &dynamic_cast<Component*>(handler)->object() : nullptr;
}

}  // namespace

SceneObject* EventSystem::hitTest(Scene& scene, Vec2 windowPixel) {
  SceneObject* front = nullptr;
  collectHits(scene.root(), nullptr, windowPixel, windowPixel, front);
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

  // The pointer is over the hit object and over each of its ancestors, so moving onto a child
  // keeps its parents entered. An element hidden under the pointer still hears its exit, or it
  // would stay highlighted.
  std::vector<SceneObject*> chain = chainOf(hit);
  auto holds = [](const std::vector<SceneObject*>& list, SceneObject* o) {
    return std::find(list.begin(), list.end(), o) != list.end();
  };
  std::vector<SceneObject*> before;
  for (const auto& o : s.hovered) before.push_back(o.get());
  for (SceneObject* o : before)
    if (!holds(chain, o) && inTree(o)) sendEnterOrExit(*o, false, event);
  for (auto it = chain.rbegin(); it != chain.rend(); ++it)
    if (!holds(before, *it)) sendEnterOrExit(**it, true, event);
  s.hovered.assign(chain.begin(), chain.end());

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
