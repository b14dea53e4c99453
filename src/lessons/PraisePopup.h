#pragma once
// The praise a child sees after a right answer: a badge that pops up from half its size with a
// small overshoot, holds, and hides itself.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Geometry.h"

class PraisePopup : public engine::CloneableComponent<PraisePopup> {
 public:
  float growSeconds = 0.35f;
  float shownSeconds = 1.6f;
  float elapsed = 0;

  // Shows the badge and starts the pop from the beginning.
  void Play();
  void update() override;
  // Its size once grown: the size the screen gave it.
  engine::Vec2 fullSize() const;
  // Grows to this share of that size from the next Play on, where the screen has less room.
  void fitTo(float share) { fit_ = share; }

  static void bind(engine::ClassBinder<PraisePopup>& b);

 private:
  void applyScale(float scale);
  engine::Vec2 fullSize_{};
  int fullFont_ = 0;
  float fit_ = 1;
};
