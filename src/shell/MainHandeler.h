#pragma once
// The controller of the main scene: the lesson list of the current unit, the lesson tap (network
// check, video start, search for the lesson's data file), the interactive lesson over the video,
// and the switches between the list view and the video view.

#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace engine {
class LayoutRect;
class SceneObject;
class Text;
class VideoPlayer;
}  // namespace engine
class GoogleAdMobController;
class LessonHanderl;
class UpdateYoutubeURL;

class MainHandeler : public engine::CloneableComponent<MainHandeler> {
 public:
  engine::SceneObject* YoutubePlayerContainer = nullptr;
  engine::VideoPlayer* _YoutubePlayer = nullptr;
  UpdateYoutubeURL* _UpdateYoutubeURL = nullptr;
  engine::SceneObject* UnitPanel = nullptr;
  engine::SceneObject* BackBTN = nullptr;
  engine::SceneObject* CloseBTN = nullptr;
  engine::SceneObject* LessonBTNPanel = nullptr;
  // Not part of any scene: copied under LessonBTNPanel once per lesson.
  std::shared_ptr<const engine::SceneObject> LessonBTNPrefApp;
  engine::Text* UnitTitle = nullptr;
  engine::SceneObject* BackGrounds = nullptr;
  engine::SceneObject* NoInternetPanel = nullptr;
  engine::SceneObject* QualityPanel = nullptr;
  engine::SceneObject* AllLessonsPannel = nullptr;
  LessonHanderl* _LessonHanderl = nullptr;
  engine::SceneObject* _showQuestionsBTN = nullptr;
  engine::SceneObject* _ChangeQuiltyBTN = nullptr;
  bool CurrntLessonHaseQuestions = false;
  engine::LayoutRect* VedioImageRectTransform = nullptr;
  engine::LayoutRect* ScreenControls = nullptr;
  engine::SceneObject* mainScreenAdsBtn = nullptr;
  GoogleAdMobController* googleAdMobController = nullptr;
  engine::SceneObject* TarvelButton = nullptr;
  engine::SceneObject* Warnnig_Ads_MSG = nullptr;

  void start() override;

  void setCurrentUnit();
  void removeAllCildern(engine::SceneObject& Parent);
  void NextUnit();
  void PrevUnit();
  void setVedioAndPlay(int LessonID);
  void YouTubePlayerPlay(int UintID, int LessonID);
  void ShowYouTubePlayer();
  void HideYouTubePlayer();
  void ShowUnitPanel();
  void HideUnitPanel();
  void HideBG();
  void startQuestions();
  void Do_OpenQuestions();
  void closeQuestions();
  void BackToMainScene(std::string SceneName);
  void CloseApp();
  void ChangeYoutubeQuality(int val);

  // Ad policy.
  void IsAdsEnable();
  void EnableAds();
  void DisbleAds();
  void TryToDistroyBannerAds();
  engine::Routine ShowIntrestitalAds();

  static void bind(engine::ClassBinder<MainHandeler>& b);

 private:
  void openQuestions();
  void searchQuestionFile(int unitId, int lessonId);
};
