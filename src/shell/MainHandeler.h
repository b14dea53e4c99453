#pragma once
// The controller of the main scene: the lesson list of the current unit, the lesson tap (network
// check, video start, search for the lesson's data file), the interactive lesson over the video,
// and the switches between the list view and the video view.

#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Routine.h"

namespace engine {
class Button;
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
  engine::Handle<engine::SceneObject> YoutubePlayerContainer;
  engine::Handle<engine::VideoPlayer> _YoutubePlayer;
  engine::Handle<UpdateYoutubeURL> _UpdateYoutubeURL;
  engine::Handle<engine::SceneObject> UnitPanel;
  engine::Handle<engine::SceneObject> BackBTN;
  engine::Handle<engine::SceneObject> CloseBTN;
  engine::Handle<engine::SceneObject> LessonBTNPanel;
  // Not part of any scene: copied under LessonBTNPanel once per lesson.
  std::shared_ptr<const engine::SceneObject> LessonBTNPrefApp;
  engine::Handle<engine::Text> UnitTitle;
  engine::Handle<engine::SceneObject> BackGrounds;
  engine::Handle<engine::SceneObject> NoInternetPanel;
  engine::Handle<engine::SceneObject> QualityPanel;
  engine::Handle<engine::SceneObject> AllLessonsPannel;
  engine::Handle<LessonHanderl> _LessonHanderl;
  engine::Handle<engine::SceneObject> _showQuestionsBTN;
  engine::Handle<engine::SceneObject> _ChangeQuiltyBTN;
  bool CurrntLessonHaseQuestions = false;
  engine::Handle<engine::LayoutRect> VedioImageRectTransform;
  engine::Handle<engine::LayoutRect> ScreenControls;
  engine::Handle<engine::SceneObject> mainScreenAdsBtn;
  // The unit arrows, each offered only where there is a unit to go to.
  engine::Handle<engine::Button> NextUnitButton;
  engine::Handle<engine::Button> PrevUnitButton;
  engine::Handle<GoogleAdMobController> googleAdMobController;
  engine::Handle<engine::SceneObject> TarvelButton;
  engine::Handle<engine::SceneObject> Warnnig_Ads_MSG;
  // Shown when a lesson's interactive part cannot open after all.
  engine::Handle<engine::SceneObject> LessonNotOpenedNotice;

  void start() override;

  void setCurrentUnit();
  // Each lesson button's stars ("★★☆") once the lesson is done, from the kept progress.
  void ShowLessonProgress();
  // Behind the parent's gate: forgets every lesson's progress.
  void ResetProgress();
  void removeAllCildern(engine::SceneObject& Parent);
  void NextUnit();
  void PrevUnit();
  void setVedioAndPlay(int LessonID);
  // The closing step's next letter.
  void PlayNextLetter();
  // A lesson tap whose network check has not answered: the list view is still on the screen.
  bool lessonTapPending() const { return pendingTap_ != 0; }
  // Nothing of the pending tap happens when its check answers, and its loading sign goes.
  void CancelLessonTap();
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
  // The ad button, behind the parent's gate: ads off, and kept off for the rest of the run.
  void SwitchAdsOffForTheRun();
  void TryToDistroyBannerAds();
  engine::Routine ShowIntrestitalAds();

  // How long the questions tap waits on a phone for a rewarded ad to load before it opens the
  // lesson without one.
  static constexpr double RewardedAdWaitSeconds = 4;
  // How long a lesson tap's network check may take before the tapped button shows that it is
  // loading; a quick answer shows nothing.
  static constexpr double LoadingSignDelaySeconds = 0.3;

  static void bind(engine::ClassBinder<MainHandeler>& b);

 private:
  void openQuestions();
  // On a phone with ads on, the lesson opens after the rewarded ad: when it is closed, rewarded or
  // not, when it cannot be shown, or when none has loaded in time, so that no child is ever locked
  // out of a lesson. Leaving the video cancels it.
  engine::Routine openQuestionsAfterRewardedAd(bool requested);
  void searchQuestionFile(int unitId, int lessonId);
  // The lesson tap after its network check, which runs while frames go on.
  engine::Routine playAfterNetworkCheck(int unitId, int LessonID);
  engine::Routine playOnceArrived(int LessonID, std::vector<std::string> resources);
  // Shows the loading sign of that lesson's button and hides the others'; -1 hides them all.
  void showLoadingSign(int LessonID);

  int lessonTaps_ = 0;
  // The lesson list's own margin from the bottom, as built; below 0 until first laid out.
  float listBottom_ = -1;
  // The list's stars were shown since it was built: a change from now on is one just earned.
  bool progressShown_ = false;
  // The tap whose check runs and that acts when it answers, 0 for none: the latest tap wins over
  // one whose check is still running.
  int pendingTap_ = 0;
  int questionsWaits_ = 0;
  // The wait for a rewarded ad that opens the lesson when it ends, 0 for none.
  int questionsWait_ = 0;
};
