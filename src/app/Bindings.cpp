#include "app/Bindings.h"

#include "ads/GoogleAdMobController.h"
#include "arabic/FixMyArabic.h"
#include "arabic/setTextTemp.h"
#include "lessons/LessonHanderl.h"
#include "lessons/SoundPlayer.h"
#include "lessons/UIAnimation.h"
#include "platform/engine/Registry.h"
#include "scenes/SandboxScene.h"
#include "shell/MainHandeler.h"
#include "shell/iStaticVars.h"
#include "video/NetChcker.h"
#include "video/UpdateYoutubeURL.h"
#include "video/VideoProgressBar.h"

namespace app {

void registerBindings() {
  using engine::Registry;
  Registry::bindComponent<arabic::FixMyArabic>("FixMyArabic");
  Registry::bindComponent<arabic::setTextTemp>("setTextTemp");
  Registry::bindComponent<LessonHanderl>("LessonHanderl");
  Registry::bindComponent<SoundPlayer>("SoundPlayer");
  Registry::bindStatic<UIAnimation>("UIAnimation");
  Registry::bindComponent<scenes::SandboxCounter>("SandboxCounter");
  Registry::bindStatic<iStaticVars>("iStaticVars");
  Registry::bindComponent<MainHandeler>("MainHandeler");
  Registry::bindComponent<GoogleAdMobController>("GoogleAdMobController");
  Registry::bindStatic<NetChcker>("NetChcker");
  Registry::bindComponent<UpdateYoutubeURL>("UpdateYoutubeURL");
  Registry::bindComponent<VideoProgressBar>("VideoProgressBar");
}

}  // namespace app
