#pragma once
// Draws the eye to a widget: while `running`, the colour of its object's graphic swings slowly
// from its own colour to `peak` and back. Only the colour changes, so the widget stays where the
// finger is and takes the same touches; stopped, it has its own colour again.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Geometry.h"

class Pulse : public engine::CloneableComponent<Pulse> {
 public:
  static constexpr double PeriodSeconds = 2;

  engine::Color peak{1, 1, 1, 1};
  bool running = false;

  void update() override;

  static void bind(engine::ClassBinder<Pulse>& b);

 private:
  // The graphic's own colour, kept while it pulses.
  std::optional<engine::Color> own_;
  double startedAt_ = 0;
};
