#include "platform/engine/ObjectDatabase.h"

#include <cassert>
#include <thread>

#include "platform/engine/Context.h"

namespace engine {
namespace {

// Static initialisation runs on the thread that goes on to run main().
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool ObjectDatabase::onMainThread() { return std::this_thread::get_id() == mainThread; }

ObjectId ObjectDatabase::add(void* object) {
  assert(onMainThread() && "objects are made, freed and found on the main thread only");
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
  assert(onMainThread() && "objects are made, freed and found on the main thread only");
  ObjectTable::Slot& slot = Context::current().objects.slots[id.slot];
  slot.object = nullptr;
  // Generation 0 stays reserved for "nothing", even after four billion reuses of one slot.
  if (++slot.generation == 0) slot.generation = 1;
  Context::current().objects.free.push_back(id.slot);
}

}  // namespace engine
