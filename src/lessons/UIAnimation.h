#pragma once
// Fade-ins and fade-outs of lesson screen widgets: pictures over AnimationDuraion seconds, texts
// over three seconds less, in scaled engine time.

#include <string>

#include "platform/engine/Registry.h"

namespace engine {
class SceneObject;
}

class UIAnimation {
 public:
  static float AnimationDuraion;

  // The first image, raw-image or text widget on the object, in that order, starts from alpha 0
  // (a text from half its alpha, readable at once) and fades to 1.
  static void FadeIn(engine::SceneObject* game_Object);
  // The same widget fades from its current alpha to 0.
  static void Fadeout(engine::SceneObject* game_Object);
  static void Trace(std::string txt);

  static void bind(engine::ClassBinder<UIAnimation>& b);
};
