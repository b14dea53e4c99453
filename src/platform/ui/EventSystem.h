#pragma once
// Turns the pointer of the input state into widget events. Each frame it hit-tests the pointer
// front to back among shown elements that receive hits, then sends enter and exit to every object
// from the hit one up to the root (the pointer is over a child's parents too), and press, drag,
// end of drag, release and click to the nearest handler of each kind from the hit object upwards
// (drag events to every drag handler of that object).
// A click goes to the handler that took the press, when the release is over it too.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Scene;
class Selectable;

class EventSystem {
 public:
  // The front-most object under a point in window pixels: a shown object whose graphic receives
  // hits and whose clipping ancestors (masks) contain the point. Drawing order is tree order, so
  // the last hit in tree order is the front-most.
  static SceneObject* hitTest(Scene& scene, Vec2 windowPixel);

  // Sends this frame's pointer events; an engine system.
  static void process();

  // The selectable that took the last press (an input field being typed into, for instance).
  static Selectable* selected();
  static void setSelected(Selectable* selectable);
  static void reset();
};

// The nearest component of type T on `object` or above it.
template <typename T>
T* findHandlerUpwards(SceneObject* object) {
  for (SceneObject* o = object; o; o = o->parent())
    for (const auto& c : o->components())
      if (auto* handler = dynamic_cast<T*>(c.get()); handler && c->enabled()) return handler;
  return nullptr;
}

// Runs `act` on every enabled component of type T on the nearest object, from `object` upwards,
// that has one. Drag events go to all of them, so that a component beside a scroll view hears
// the drag too (where it ended, for instance).
template <typename T, typename Act>
void forEachHandler(SceneObject* object, Act act) {
  T* nearest = findHandlerUpwards<T>(object);
  if (!nearest) return;
  SceneObject& holder = dynamic_cast<Component*>(nearest)->object();
  for (const auto& c : holder.components())
    if (auto* handler = dynamic_cast<T*>(c.get()); handler && c->enabled()) act(*handler);
}

}  // namespace engine
