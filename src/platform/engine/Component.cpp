#include "platform/engine/Component.h"

#include <algorithm>
#include <unordered_set>

namespace engine {

namespace {

std::unordered_set<const Component*>& liveComponents() {
  static std::unordered_set<const Component*> components;
  return components;
}

}  // namespace

Component::Component() { liveComponents().insert(this); }

Component::Component(const Component& other) : enabled_(other.enabled_) {
  liveComponents().insert(this);
}

Component::~Component() { liveComponents().erase(this); }

bool Component::exists(const Component* component) { return liveComponents().contains(component); }

void Component::startRoutine(Routine routine) {
  // A first step that destroyed this object ends the routine: it must not resume later.
  if (owner_ && owner_->destroyed()) return;
  std::erase_if(routines_, [](const Routine& r) { return r.done(); });
  if (!routine.done()) routines_.push_back(std::move(routine));
}

void Component::runStart() {
  if (started_) return;
  started_ = true;
  start();
}

}  // namespace engine
