#pragma once
// A short pop that tells a child something new has come: the text of its object swells to half
// again its size and settles back, once, over PopSeconds.

#include <optional>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

class Pop : public engine::CloneableComponent<Pop> {
 public:
  static constexpr double PopSeconds = 0.8;

  void play();
  bool playing() const { return startedAt_.has_value(); }

  void update() override;

  static void bind(engine::ClassBinder<Pop>& b);

 private:
  // The text's own size, kept while it pops.
  int ownSize_ = 0;
  std::optional<double> startedAt_;
};
