#include "app/Bindings.h"

#include "arabic/FixMyArabic.h"
#include "arabic/setTextTemp.h"
#include "lessons/LessonHanderl.h"
#include "lessons/SoundPlayer.h"
#include "lessons/UIAnimation.h"
#include "platform/engine/Registry.h"
#include "scenes/SandboxScene.h"

namespace app {

void registerBindings() {
  using engine::Registry;
  Registry::bindComponent<arabic::FixMyArabic>("FixMyArabic");
  Registry::bindComponent<arabic::setTextTemp>("setTextTemp");
  Registry::bindComponent<LessonHanderl>("LessonHanderl");
  Registry::bindComponent<SoundPlayer>("SoundPlayer");
  Registry::bindStatic<UIAnimation>("UIAnimation");
  Registry::bindComponent<scenes::SandboxCounter>("SandboxCounter");
}

}  // namespace app
