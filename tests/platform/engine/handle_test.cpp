// Handles: a weak reference reads as null once its target is freed, even when a new object has
// been made at the very address the old one had.

#include "platform/engine/Handle.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <new>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace {

using namespace engine;

class Probe : public CloneableComponent<Probe> {};

// Frees what lives in `storage` and makes a new one in the same place: the address is reused for
// certain, which an allocator only does most of the time.
template <typename T, typename... Args>
T* remakeInPlace(T* old, void* storage, Args&&... args) {
  old->~T();
  return new (storage) T(std::forward<Args>(args)...);
}

TEST(Handles, AFreedObjectsHandleIsNullThoughANewObjectHasItsAddress) {
  alignas(SceneObject) std::byte storage[sizeof(SceneObject)];
  auto* first = new (storage) SceneObject("First");
  Handle<SceneObject> kept = first;
  EXPECT_EQ(kept.get(), first);

  auto* second = remakeInPlace(first, storage, "Second");
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_FALSE(kept);
  EXPECT_EQ(Handle<SceneObject>(second).get(), second);
  second->~SceneObject();
}

TEST(Handles, AFreedComponentsHandleIsNullThoughANewComponentHasItsAddress) {
  alignas(Probe) std::byte storage[sizeof(Probe)];
  auto* first = new (storage) Probe;
  Handle<Probe> kept = first;
  Handle<Component> asBase = kept;
  EXPECT_EQ(asBase.get(), first);

  auto* second = remakeInPlace(first, storage);
  ASSERT_EQ(static_cast<void*>(second), static_cast<void*>(first));
  EXPECT_EQ(kept.get(), nullptr);
  EXPECT_EQ(asBase.get(), nullptr);
  second->~Probe();
}

TEST(Handles, NothingAndCopiesHaveIdentitiesOfTheirOwn) {
  Handle<SceneObject> none;
  EXPECT_EQ(none.get(), nullptr);
  EXPECT_EQ(Handle<SceneObject>(nullptr).get(), nullptr);

  SceneObject original("Original");
  Probe& probe = original.addComponent<Probe>();
  auto copy = original.copy();
  EXPECT_NE(copy->id(), original.id());
  EXPECT_EQ(Handle<SceneObject>(copy.get()).get(), copy.get());
  Probe* copiedProbe = copy->getComponent<Probe>();
  EXPECT_NE(copiedProbe->id(), probe.id());
  Handle<Probe> toCopy = copiedProbe;
  copy.reset();
  EXPECT_EQ(toCopy.get(), nullptr);
  EXPECT_EQ(Handle<Probe>(&probe).get(), &probe);  // the original lives on
}

}  // namespace
