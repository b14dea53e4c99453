#include "platform/engine/Component.h"

#include <algorithm>

namespace engine {

Component::Component() : id_(ObjectDatabase::add(this)) {}

// A copy is a new component with an identity of its own.
Component::Component(const Component& other)
    : id_(ObjectDatabase::add(this)), enabled_(other.enabled_) {}

Component::~Component() { ObjectDatabase::remove(id_); }

void Component::startRoutine(Routine routine) {
  // A first step that destroyed this object ends the routine: it must not resume later.
  if (owner_ && owner_->destroyed()) return;
  if (!routines_) routines_ = std::make_unique<std::vector<Routine>>();
  std::erase_if(*routines_, [](const Routine& r) { return r.done(); });
  if (!routine.done()) routines_->push_back(std::move(routine));
}

void Component::runStart() {
  if (started_) return;
  started_ = true;
  start();
}

}  // namespace engine
