/*
 * Binds UIAnimation as a static and the other five lesson classes as components, in one call, so
 * that a caller needs no list of them.
 */
#include "lessons/LessonClasses.h"

#include "lessons/ConnectDrag.h"
#include "lessons/LessonHanderl.h"
#include "lessons/PraisePopup.h"
#include "lessons/SoundPlayer.h"
#include "lessons/TraceBoard.h"
#include "lessons/UIAnimation.h"
#include "platform/engine/Registry.h"

void registerLessonClasses() {
  ENGINE_BIND_COMPONENT(LessonHanderl);
  ENGINE_BIND_COMPONENT(SoundPlayer);
  ENGINE_BIND_COMPONENT(TraceBoard);
  ENGINE_BIND_COMPONENT(ConnectDrag);
  ENGINE_BIND_STATIC(UIAnimation);
  ENGINE_BIND_COMPONENT(PraisePopup);
}
