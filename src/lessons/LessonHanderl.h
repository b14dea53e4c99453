#pragma once
// The controller of the lesson screen: reads a lesson's data file into the lesson model, shows it
// step by step, asks and checks its questions, plays its sounds and drives auto-play.

#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

class LessonHanderl : public engine::CloneableComponent<LessonHanderl> {
 public:
  void StrartLesson(std::string _UnitName, std::string _LessonName);
  void UnloadLesson();

  static void bind(engine::ClassBinder<LessonHanderl>& b);
};
