#pragma once
// The engine context: everything the engine keeps between calls, in one object. The engine's static
// classes (SceneManager, Time, Input, FrameLoop, ...) are façades over the current context and keep
// nothing of their own, so a fresh context is a fresh engine: the program makes one in main(), each
// test makes its own and destroys it when it ends.
//
// The parts are made in the order of their dependencies and freed in reverse: the object table
// first, since every object and component is entered in it, the scenes last, since their
// components use everything else. The state of the layers above the core (the pointer events of
// the user interface, the mixer, the web requests) is made on first use and freed after the scenes
// and before the core, newest first.

#include <array>
#include <atomic>
#include <cstddef>

#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/MainThreadQueue.h"
#include "platform/engine/ObjectDatabase.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"

namespace engine {

class Context {
 public:
  // Becomes the current context, until it is destroyed, when the one current before comes back.
  // A context starts with an empty trace history.
  Context();
  ~Context();
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;

  // The innermost context alive; where none was made (a test without a fixture, a benchmark), the
  // process's own, made on first use. Threads that post work or lock the mixer read it too.
  static Context& current() {
    Context* c = current_.load(std::memory_order_acquire);
    return c ? *c : processContext();
  }

  // The state of a layer above the core, made on first use. Made on the main thread only, while
  // other threads may read the parts already made.
  template <typename T>
  T& part();

 private:
  // The first member, so that it goes last: the parts are freed while their context is current.
  struct Binding {
    explicit Binding(Context* context);
    ~Binding();
    Context* previous;
  };
  Binding binding_;

 public:
  ObjectTable objects;
  ApplicationState application;
  TimeState time;
  InputState input;
  FrameLoopState frameLoop;
  ScreenState screen;
  MainThreadQueueState mainThreadQueue;
  RoutineState routines;

 private:
  static Context& processContext();
  static std::size_t newPartIndex();
  static constexpr std::size_t MaxParts = 16;
  std::array<std::atomic<void*>, MaxParts> parts_{};
  std::array<void (*)(void*), MaxParts> freeParts_{};
  std::array<std::size_t, MaxParts> madeOrder_{};
  std::size_t made_ = 0;
  static inline std::atomic<Context*> current_{nullptr};

 public:
  SceneState scenes;
};

template <typename T>
T& Context::part() {
  static const std::size_t index = newPartIndex();
  if (void* made = parts_[index].load(std::memory_order_acquire)) return *static_cast<T*>(made);
  T* state = new T();
  freeParts_[index] = [](void* p) { delete static_cast<T*>(p); };
  madeOrder_[made_++] = index;
  parts_[index].store(state, std::memory_order_release);
  return *state;
}

}  // namespace engine
