#include "app/Bindings.h"

#include "ads/GoogleAdMobController.h"
#include "arabic/FixMyArabic.h"
#include "arabic/setTextTemp.h"
#include "catalog/iStaticVars.h"
#include "drawing/DrawShape.h"
#include "drawing/MouseOverDetector.h"
#include "drawing/PickerHandler.h"
#include "drawing/SizeHandeler.h"
#include "ebook/AudioPlayer.h"
#include "ebook/Ebook.h"
#include "lessons/ConnectDrag.h"
#include "lessons/LessonHanderl.h"
#include "lessons/PraisePopup.h"
#include "lessons/SoundPlayer.h"
#include "lessons/TraceBoard.h"
#include "lessons/UIAnimation.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Registry.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"
#include "scenes/SandboxScene.h"
#include "shell/AutoHiddenUI.h"
#include "shell/BackHandeler.h"
#include "shell/FileExistence.h"
#include "shell/HideAfter.h"
#include "shell/InstantiateResources.h"
#include "shell/MainHandeler.h"
#include "shell/PressAndHold.h"
#include "shell/Pulse.h"
#include "shell/RectTransformExtensions.h"
#include "shell/SceneControls.h"
#include "shell/ScreenSettings.h"
#include "shell/runaddafter.h"
#include "video/NetChcker.h"
#include "video/ReadWrtieTextFile.h"
#include "video/UpdateYoutubeURL.h"
#include "video/VideoProgressBar.h"

namespace app {

void registerBindings() {
  using engine::Registry;
  // The engine's own components that scripts drive.
  Registry::bindComponent<engine::AudioSource>("AudioSource");
  Registry::bindComponent<engine::VideoPlayer>("VideoPlayer");
  // App shell.
  Registry::bindStatic<iStaticVars>("iStaticVars");
  Registry::bindComponent<MainHandeler>("MainHandeler");
  Registry::bindComponent<BackHandeler>("BackHandeler");
  Registry::bindComponent<closeApp>("closeApp");
  Registry::bindComponent<backtoMain>("backtoMain");
  Registry::bindComponent<Open_Scene>("Open_Scene");
  Registry::bindComponent<OpenOURL>("OpenOURL");
  Registry::bindStatic<OrientationModify>("OrientationModify");
  Registry::bindComponent<orientationAuto>("orientationAuto");
  Registry::bindComponent<orientationLandscapeLeft>("orientationLandscapeLeft");
  Registry::bindComponent<ScreenDim>("ScreenDim");
  Registry::bindComponent<DisplayChangeResi>("DisplayChangeResi");
  Registry::bindComponent<DispalyResi>("DispalyResi");
  Registry::bindComponent<Itools>("Itools");
  Registry::bindComponent<HideAfter>("HideAfter");
  Registry::bindComponent<PressAndHold>("PressAndHold");
  Registry::bindComponent<AutoHiddenUI>("AutoHiddenUI");
  Registry::bindComponent<Pulse>("Pulse");
  Registry::bindComponent<InstantiateResources>("InstantiateResources");
  Registry::bindStatic<FileExistence>("FileExistence");
  Registry::bindStatic<RectTransformExtensions>("RectTransformExtensions");
  // Interactive lessons.
  Registry::bindComponent<LessonHanderl>("LessonHanderl");
  Registry::bindComponent<SoundPlayer>("SoundPlayer");
  Registry::bindComponent<TraceBoard>("TraceBoard");
  Registry::bindComponent<ConnectDrag>("ConnectDrag");
  Registry::bindStatic<UIAnimation>("UIAnimation");
  Registry::bindComponent<PraisePopup>("PraisePopup");
  // Video lessons.
  Registry::bindStatic<NetChcker>("NetChcker");
  Registry::bindComponent<UpdateYoutubeURL>("UpdateYoutubeURL");
  Registry::bindStatic<ReadWrtieTextFile>("ReadWrtieTextFile");
  Registry::bindComponent<VideoProgressBar>("VideoProgressBar");
  // Ebook and audio player.
  Registry::bindComponent<AudioPlayer>("AudioPlayer");
  Registry::bindComponent<Ebook>("Ebook");
  Registry::bindComponent<OnStopDragHorizontal>("OnStopDragHorizontal");
  // Arabic text layout.
  Registry::bindComponent<arabic::FixMyArabic>("FixMyArabic");
  Registry::bindComponent<arabic::setTextTemp>("setTextTemp");
  // Drawing board.
  Registry::bindComponent<DrawShape>("DrawShape");
  Registry::bindComponent<PickerHandler>("PickerHandler");
  Registry::bindComponent<SizeHandeler>("SizeHandeler");
  Registry::bindComponent<MouseOverDetector>("MouseOverDetector");
  // Advertising.
  Registry::bindComponent<GoogleAdMobController>("GoogleAdMobController");
  Registry::bindComponent<runaddafter>("runaddafter");
  Registry::bindStatic<ads::SimulatedAdNetwork>("SimulatedAdNetwork");
  // The engine's test scene.
  Registry::bindComponent<scenes::SandboxCounter>("SandboxCounter");
}

}  // namespace app
