#pragma once
// Switches ads on by itself: while they are off it counts frames and, every `timeWithnonet`
// frames, checks the network; once the network answers, ads go on for the rest of the run.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

class MainHandeler;

class runaddafter : public engine::CloneableComponent<runaddafter> {
 public:
  engine::Handle<MainHandeler> _MainHandeler;
  int counterForRunAds = 0;

  void update() override;

  static void bind(engine::ClassBinder<runaddafter>& b);
};
