#pragma once
// A widget event: listeners added at run time, removed by the handle that adding them returned or
// all at once. Invoking runs a copy of the listener list, so a listener may add or remove
// listeners. Copying a widget (from an object template) does not copy its run-time listeners.

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace engine {

using ListenerId = std::uint64_t;

template <typename... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  Event() = default;
  Event(const Event&) {}
  Event& operator=(const Event&) { return *this; }

  ListenerId addListener(Listener listener) {
    listeners_.emplace_back(++lastId_, std::move(listener));
    return lastId_;
  }
  void removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
  }
  void removeAllListeners() { listeners_.clear(); }
  std::size_t listenerCount() const { return listeners_.size(); }

  void invoke(Args... args) const {
    auto snapshot = listeners_;
    for (auto& [id, listener] : snapshot) listener(args...);
  }

 private:
  std::vector<std::pair<ListenerId, Listener>> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
