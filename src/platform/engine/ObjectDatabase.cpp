#include "platform/engine/ObjectDatabase.h"

#include <cassert>
#include <thread>

namespace engine {
namespace {

// Static initialisation runs on the thread that goes on to run main().
const std::thread::id mainThread = std::this_thread::get_id();

}  // namespace

bool ObjectDatabase::onMainThread() { return std::this_thread::get_id() == mainThread; }

ObjectId ObjectDatabase::add(void* object) {
  assert(onMainThread() && "objects are made, freed and found on the main thread only");
  std::uint32_t index;
  if (free_.empty()) {
    index = static_cast<std::uint32_t>(slots_.size());
    slots_.emplace_back();
  } else {
    index = free_.back();
    free_.pop_back();
  }
  slots_[index].object = object;
  return {index, slots_[index].generation};
}

void ObjectDatabase::remove(ObjectId id) {
  assert(onMainThread() && "objects are made, freed and found on the main thread only");
  Slot& slot = slots_[id.slot];
  slot.object = nullptr;
  // Generation 0 stays reserved for "nothing", even after four billion reuses of one slot.
  if (++slot.generation == 0) slot.generation = 1;
  free_.push_back(id.slot);
}

}  // namespace engine
