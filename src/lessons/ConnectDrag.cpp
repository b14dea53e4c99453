/*
 * Passes drag events on to LessonHanderl, which draws the moving line and judges the pair; only
 * the item the drag ends on is worked out here.
 */
#include "lessons/ConnectDrag.h"

#include "lessons/LessonHanderl.h"
#include "platform/engine/Scene.h"
#include "platform/ui/EventSystem.h"

void ConnectDrag::onDrag(const engine::PointerEvent& event) {
  _LessonHanderl->ConnectDragTo(PlaceID, event.windowPosition);
}

void ConnectDrag::onEndDrag(const engine::PointerEvent& event) {
  // Comes before the early returns, so the moving line is cleared even when the drag joins
  // nothing.
  _LessonHanderl->EndConnectDrag();
  engine::Scene* scene = engine::SceneManager::current();
  if (!scene) return;
  // The item under the pointer, or the one a part of it (its label or picture) belongs to.
  for (engine::SceneObject* o = engine::EventSystem::hitTest(*scene, event.windowPosition); o;
       o = o->parent()) {
    auto* target = o->getComponent<ConnectDrag>();
    if (!target) continue;
    if (target->PlaceID == PlaceID) return;
    _LessonHanderl->ConnectDragged(PlaceID, target->PlaceID);
    return;
  }
}

void ConnectDrag::bind(engine::ClassBinder<ConnectDrag>& b) {
  b.field("_LessonHanderl", &ConnectDrag::_LessonHanderl).field("PlaceID", &ConnectDrag::PlaceID);
}
