#pragma once
// The controller's reference to the ad it holds of one kind. The ad SDK may deliver a loaded ad
// on a thread of its own, and after the controller's screen has ended: the load callback writes
// through a weak link (setter()), so it touches this reference and nothing else, or nothing once
// the controller is gone.

#include <memory>
#include <mutex>

template <typename Ad>
class AdSlot {
  struct Held {
    std::mutex lock;
    std::shared_ptr<Ad> ad;
  };

 public:
  AdSlot() : held_(std::make_shared<Held>()) {}
  AdSlot(const AdSlot&) : AdSlot() {}  // a copied controller holds no ads
  AdSlot& operator=(const AdSlot&) = delete;

  std::shared_ptr<Ad> get() const {
    std::lock_guard guard(held_->lock);
    return held_->ad;
  }
  explicit operator bool() const { return get() != nullptr; }
  void set(std::shared_ptr<Ad> ad) {
    std::lock_guard guard(held_->lock);
    held_->ad = std::move(ad);
  }

  class Setter {
   public:
    explicit Setter(std::weak_ptr<Held> held) : held_(std::move(held)) {}
    void operator()(std::shared_ptr<Ad> ad) const {
      if (auto held = held_.lock()) {
        std::lock_guard guard(held->lock);
        held->ad = std::move(ad);
      }
    }

   private:
    std::weak_ptr<Held> held_;
  };
  Setter setter() const { return Setter(held_); }

 private:
  std::shared_ptr<Held> held_;
};
