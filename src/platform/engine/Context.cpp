/*
 * Switches which engine is current and takes one down. A Binding swaps two static pointers
 * together, the context and its object table, and on destruction puts back the context it found.
 * Contexts must therefore end in the reverse order of their making.
 */
#include "platform/engine/Context.h"

#include <cstdlib>

#include "platform/engine/Trace.h"

namespace engine {

Context::Binding::Binding(Context* context) : previous(current_.load()) {
  current_.store(context, std::memory_order_release);
  ObjectDatabase::table_ = &context->objects;
}

Context::Binding::~Binding() {
  current_.store(previous, std::memory_order_release);
  ObjectDatabase::table_ = previous ? &previous->objects : nullptr;
}

Context::Context() : binding_(this) { clearTraceHistory(); }

Context::~Context() {
  // The scene goes first, as an unload leaves it, then the layers' parts, newest first.
  scenes.pending.reset();
  scenes.current.reset();
  while (made_ > 0) {
    // The count drops and the slot is emptied before the part is freed, so a part asked for during
    // its own destruction is made anew, and this loop frees that one too.
    const std::size_t index = madeOrder_[--made_];
    freeParts_[index](parts_[index].exchange(nullptr));
  }
}

Context& Context::processContext() {
  static Context process;
  return process;
}

std::size_t Context::newPartIndex() {
  static std::atomic<std::size_t> next{0};
  const std::size_t index = next++;
  if (index >= MaxParts) {
    traceError("engine context: more kinds of parts than it holds");
    std::abort();
  }
  return index;
}

}  // namespace engine
