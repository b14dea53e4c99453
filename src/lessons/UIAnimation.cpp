/*
 * Fades a scene object in or out by picking one widget on it and handing that widget's alpha to
 * the engine's cross-fade. FadeIn and Fadeout share fadeTargetOf(), which chooses the widget and
 * its duration. Where it finds none, they trace a message and change nothing.
 */
#include "lessons/UIAnimation.h"

#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

float UIAnimation::AnimationDuraion = 4;

namespace {

struct FadeTarget {
  engine::Graphic* graphic = nullptr;
  float duration = 0;
};

// AnimationDuraion is read at each call, so at 4 a picture takes 4 seconds and a text 1. A null
// object and one without a fitting widget both give a null graphic.
FadeTarget fadeTargetOf(engine::SceneObject* object) {
  if (!object) return {};
  if (auto* image = object->getComponent<engine::Image>())
    return {image, UIAnimation::AnimationDuraion};
  if (auto* raw = object->getComponent<engine::RawImage>())
    return {raw, UIAnimation::AnimationDuraion};
  if (auto* text = object->getComponent<engine::Text>())
    return {text, UIAnimation::AnimationDuraion - 3};
  return {};
}

}  // namespace

void UIAnimation::FadeIn(engine::SceneObject* game_Object) {
  FadeTarget target = fadeTargetOf(game_Object);
  if (!target.graphic) {
    Trace("Error No (Text||RawImage||Image) component found on this game object");
    return;
  }
  target.graphic->setFadeAlpha(0);
  target.graphic->crossFadeAlpha(1, target.duration, false);
}

void UIAnimation::Fadeout(engine::SceneObject* game_Object) {
  FadeTarget target = fadeTargetOf(game_Object);
  if (!target.graphic) {
    Trace("Error No (Text||RawImage||Image ) component found on this game object");
    return;
  }
  target.graphic->crossFadeAlpha(0, target.duration, false);
}

void UIAnimation::Trace(std::string txt) { engine::trace(txt); }

void UIAnimation::bind(engine::ClassBinder<UIAnimation>& b) {
  b.field("AnimationDuraion", &UIAnimation::AnimationDuraion).method("Trace", &UIAnimation::Trace);
}
