#include "platform/engine/ObjectDatabase.h"

#include "platform/engine/Context.h"

namespace engine {

ObjectId ObjectDatabase::add(void* object) {
  ObjectTable& table = Context::current().objects;
  std::uint32_t index;
  if (table.free.empty()) {
    index = static_cast<std::uint32_t>(table.slots.size());
    table.slots.emplace_back();
  } else {
    index = table.free.back();
    table.free.pop_back();
  }
  table.slots[index].object = object;
  return {index, table.slots[index].generation};
}

void ObjectDatabase::remove(ObjectId id) {
  ObjectTable::Slot& slot = Context::current().objects.slots[id.slot];
  slot.object = nullptr;
  // Generation 0 stays reserved for "nothing", even after four billion reuses of one slot.
  if (++slot.generation == 0) slot.generation = 1;
  Context::current().objects.free.push_back(id.slot);
}

}  // namespace engine
