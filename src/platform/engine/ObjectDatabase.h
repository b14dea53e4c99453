#pragma once
// The object database: every scene object and component has an identity of slot and generation.
// A slot is reused once its object is freed, with the next generation, so an identity kept after
// its object is gone never names the object that takes its place, even at the same address.
// Objects are made, freed and looked up on the main thread only; a debug build asserts it.
//
// The identity is a member of SceneObject and Component rather than a common base class: a base
// would lengthen every dynamic_cast between component types, which the frame loop does often.

#include <cassert>
#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 names nothing: live generations start at 1
  bool operator==(const ObjectId&) const = default;
};

// The identities of one engine context (Context.h).
struct ObjectTable {
  struct Slot {
    void* object = nullptr;
    std::uint32_t generation = 1;
  };
  std::vector<Slot> slots;
  std::vector<std::uint32_t> free;
};

class ObjectDatabase {
 public:
  // Scene objects are kept as SceneObject*, components as Component*.
  static ObjectId add(void* object);
  static void remove(ObjectId id);

  // The live object of that identity, or nullptr once it has been freed.
  static void* find(ObjectId id) {
    assert(onMainThread() && "objects are made, freed and found on the main thread only");
    if (!table_ || id.slot >= table_->slots.size()) return nullptr;
    const ObjectTable::Slot& slot = table_->slots[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  static bool onMainThread();

  friend class Context;
  // The current context's table, bound by the context so that the handles' lookup stays inline;
  // none before the first context is made, when no identity has been given out.
  static inline ObjectTable* table_ = nullptr;
};

}  // namespace engine
