#pragma once
// The object database: every scene object and component has an identity of slot and generation.
// A slot is reused once its object is freed, with the next generation, so an identity kept after
// its object is gone never names the object that takes its place, even at the same address.
// Objects are made and freed on the main thread only.

#include <cstdint>
#include <vector>

namespace engine {

struct ObjectId {
  std::uint32_t slot = 0;
  std::uint32_t generation = 0;  // 0 names nothing: live generations start at 1
  bool operator==(const ObjectId&) const = default;
};

// The base of what the database holds. A copy is a new object with an identity of its own.
class Identified {
 public:
  ObjectId id() const { return id_; }

 protected:
  Identified();
  Identified(const Identified&);
  Identified& operator=(const Identified&) { return *this; }
  ~Identified();

 private:
  ObjectId id_;
};

class ObjectDatabase {
 public:
  // The live object of that identity, or nullptr once it has been freed.
  static Identified* find(ObjectId id) {
    if (id.slot >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.slot];
    return slot.generation == id.generation ? slot.object : nullptr;
  }

 private:
  friend class Identified;
  struct Slot {
    Identified* object = nullptr;
    std::uint32_t generation = 1;
  };
  static ObjectId add(Identified* object);
  static void remove(ObjectId id);

  static inline std::vector<Slot> slots_;
  static inline std::vector<std::uint32_t> free_;
};

}  // namespace engine
