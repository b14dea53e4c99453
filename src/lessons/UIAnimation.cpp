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
  float from = 0;  // where a fade in starts
};

// A text fades in from half its strength, so that the words of a new step are there to read from
// its first frame on: from nothing, the screen stood blank while they came.
constexpr float TextFadeStart = 0.5f;

FadeTarget fadeTargetOf(engine::SceneObject* object) {
  if (!object) return {};
  if (auto* image = object->getComponent<engine::Image>())
    return {image, UIAnimation::AnimationDuraion};
  if (auto* raw = object->getComponent<engine::RawImage>())
    return {raw, UIAnimation::AnimationDuraion};
  if (auto* text = object->getComponent<engine::Text>())
    return {text, UIAnimation::AnimationDuraion - 3, TextFadeStart};
  return {};
}

}  // namespace

void UIAnimation::FadeIn(engine::SceneObject* game_Object) {
  FadeTarget target = fadeTargetOf(game_Object);
  if (!target.graphic) {
    Trace("Error No (Text||RawImage||Image) component found on this game object");
    return;
  }
  target.graphic->setFadeAlpha(target.from);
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
