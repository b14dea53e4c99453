/*
 * Binds the start and unload of a lesson to the engine's class binder under their own names.
 */
#include "lessons/LessonHanderl.h"

void LessonHanderl::StrartLesson(std::string _UnitName, std::string _LessonName) {}

void LessonHanderl::UnloadLesson() {}

void LessonHanderl::bind(engine::ClassBinder<LessonHanderl>& b) {
  b.method("StrartLesson", &LessonHanderl::StrartLesson)
      .method("UnloadLesson", &LessonHanderl::UnloadLesson);
}
