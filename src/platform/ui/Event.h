#pragma once
// A widget event. A component that listens names itself as the listener's owner: the listener is
// dropped once the owner is freed, so a listener that captures `this` of a component never runs
// after it, and nobody removes it by hand. Listeners without an owner (those of a scene's
// wiring) stay until removeAllListeners(). Invoking runs a copy of the listener list, so a
// listener may add listeners. Copying a widget (from an object template) does not copy its
// run-time listeners.

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  void addListener(Listener listener) { listeners_.push_back({std::move(listener), {}}); }
  void addListener(Handle<Component> owner, Listener listener) {
    listeners_.push_back({std::move(listener), owner});
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const {
    dropFreedOwners();
    return listeners_.size();
  }

  void invoke(Args... args) const {
    dropFreedOwners();
    auto snapshot = listeners_;
    for (const Entry& entry : snapshot)
      if (entry.lives()) entry.listener(args...);
  }

 private:
  struct Entry {
    Listener listener;
    std::optional<Handle<Component>> owner;
    bool lives() const { return !owner || owner->get(); }
  };
  void dropFreedOwners() const {
    std::erase_if(listeners_, [](const Entry& entry) { return !entry.lives(); });
  }

  mutable std::vector<Entry> listeners_;
};

}  // namespace engine
