#pragma once
// The review of the main screen: its button, shown on the list view while something the child has
// played is due today, opens the lesson screen with a short round of those questions
// (lessons/ReviewRound.h); and the mark beside a lesson button's stars once its letter is known.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace engine {
class SceneObject;
}
class LessonHanderl;
class MainHandeler;

class ReviewHandeler : public engine::CloneableComponent<ReviewHandeler> {
 public:
  engine::Handle<MainHandeler> mainHandeler;
  engine::Handle<engine::SceneObject> ReviewBTN;

  void update() override;
  // The button and the known marks as the progress has them now.
  void ShowReviewState();
  // Opens a round of what is due today; the day is its seed, so a day's round is the same at each
  // opening until it is answered.
  void StartReviewRound();

  static void bind(engine::ClassBinder<ReviewHandeler>& b);

 private:
  engine::Routine startOnceArrived(std::vector<std::string> lessonFiles);
  // What the marks were last shown for: the list view shown, the progress, the unit.
  bool listShown_ = false;
  int progressSeen_ = -1;
  int unitSeen_ = -1;
};
