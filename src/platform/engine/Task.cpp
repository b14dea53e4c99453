#include "platform/engine/Task.h"

#include "platform/engine/Context.h"

namespace engine {

// The context's own: its end stops the work in flight and joins the threads, so that no reply
// of one context (a test) reaches the next.
TaskPool& TaskPool::shared() { return Context::current().part<TaskPool>(); }

void TaskPool::push(StopFlag stop, std::function<void()> work) {
  {
    std::lock_guard guard(lock_);
    // Work handed over while the pool stops would outlive it.
    if (stopping_) {
      *stop = true;
      return;
    }
    queue_.push_back({std::move(stop), std::move(work)});
    if (idle_ < queue_.size() && threads_.size() < ThreadCount) {
      running_.emplace_back();
      threads_.emplace_back([this, index = threads_.size()] { loop(index); });
    }
  }
  wake_.notify_one();
}

void TaskPool::loop(std::size_t index) {
  for (;;) {
    Item item;
    {
      std::unique_lock guard(lock_);
      ++idle_;
      wake_.wait(guard, [this] { return stopping_ || !queue_.empty(); });
      --idle_;
      if (stopping_) return;
      item = std::move(queue_.front());
      queue_.pop_front();
      running_[index] = item.stop;
    }
    item.work();
    std::lock_guard guard(lock_);
    running_[index].reset();
  }
}

void TaskPool::stop() {
  std::vector<std::thread> threads;
  std::deque<Item> dropped;
  {
    std::lock_guard guard(lock_);
    stopping_ = true;
    for (const StopFlag& running : running_)
      if (running) *running = true;
    for (Item& item : queue_) *item.stop = true;
    dropped.swap(queue_);
    threads.swap(threads_);
  }
  wake_.notify_all();
  for (std::thread& thread : threads) thread.join();
  std::lock_guard guard(lock_);
  running_.clear();
  idle_ = 0;
  stopping_ = false;
}

std::size_t TaskPool::threadsStarted() {
  std::lock_guard guard(lock_);
  return threads_.size();
}

}  // namespace engine
