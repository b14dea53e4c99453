#pragma once
// Switches ads on by itself: while they are off it counts frames and, every `timeWithnonet`
// frames, checks the network; once the network answers, ads go on for the rest of the run. The
// check runs off the main thread and frames go on meanwhile; its answer is acted on in the frame
// it comes, and no second check starts while one is running. It does nothing where no ad can show
// (the desktop, whose ad units are "unused"), and nothing once a parent has switched ads off.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

class MainHandeler;

class runaddafter : public engine::CloneableComponent<runaddafter> {
 public:
  engine::Handle<MainHandeler> _MainHandeler;
  int counterForRunAds = 0;

  void update() override;
  bool checking() const { return checking_; }

  static void bind(engine::ClassBinder<runaddafter>& b);

 private:
  engine::Routine enableAdsAfterNetworkCheck();

  bool checking_ = false;
};
