#include "shell/MainHandeler.h"

#include <algorithm>
#include <exception>

#include "ads/AdsCanShow.h"
#include "ads/GoogleAdMobController.h"
#include "arabic/ArabicDigits.h"
#include "catalog/ContentPaths.h"
#include "catalog/LessonLetter.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonFile.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Application.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/media/VideoPlayer.h"
#include "platform/store/ResourceGroups.h"
#include "platform/store/Resources.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/HideAfter.h"
#include "shell/Pop.h"
#include "shell/RectTransformExtensions.h"
#include "video/NetChcker.h"
#include "video/UpdateYoutubeURL.h"

using engine::cat;
using engine::SceneObject;
using engine::show;
using engine::trace;

namespace {

std::string partListText(const std::vector<std::string>& parts) {
  return engine::toJson(engine::ValueTraits<std::vector<std::string>>::to(parts));
}

}  // namespace

void MainHandeler::start() {
  // Loaded before setCurrentUnit() below, which draws the stars from these records.
  lessons::LessonProgress::load();
  HideYouTubePlayer();
  ShowUnitPanel();
  show(NoInternetPanel, false);
  show(LessonNotOpenedNotice, false);
  show(AllLessonsPannel, false);
  CurrntLessonHaseQuestions = false;
  show(QualityPanel, false);
  show(TarvelButton, false);
  IsAdsEnable();
  setCurrentUnit();
}

void MainHandeler::setCurrentUnit() {
  const int u = iStaticVars::CurrentUnitID;
  trace(cat("Current unit is: ", u));
  if (!LessonBTNPrefApp) return;
  removeAllCildern(*LessonBTNPanel);
  progressShown_ = false;
  UnitTitle->setText(iStaticVars::units.at(u));
  if (NextUnitButton)
    NextUnitButton->setInteractable(u < static_cast<int>(iStaticVars::units.size()) - 1);
  if (PrevUnitButton) PrevUnitButton->setInteractable(u > 0);

  const auto& names = iStaticVars::lessonsNames.at(u);
  for (int i = 0; i < static_cast<int>(names.size()); ++i) {
    SceneObject& copy = SceneObject::instantiate(*LessonBTNPrefApp, *LessonBTNPanel);
    copy.setName(cat("LessonButton", i + 1));
    auto* button = copy.getComponent<engine::Button>();
    if (button) button->onClick.addListener(this, [this, i] { setVedioAndPlay(i); });
    const engine::Color colour = iStaticVars::LessonButtonColeres.at(i).toColor();
    if (auto* image = copy.getComponent<engine::Image>()) image->color = colour;
    trace(cat("Add btn for unit: ", u, " for lesson: ", i));
    engine::Text* number = nullptr;
    if (copy.childCount() > 1 && copy.child(1).childCount() > 0)
      if ((number = copy.child(1).child(0).getComponent<engine::Text>()))
        number->setText(arabic::arabicIndicDigits(i + 1));
    // The title and the letter take whichever of the template's two inks (the light one of the
    // title, the dark one of the number) reads better on the lesson's colour.
    engine::Text* title =
        copy.childCount() > 0 ? copy.child(0).getComponent<engine::Text>() : nullptr;
    if (title) {
      title->setText(names[i]);
      if (number) title->color = engine::moreContrasting(colour, title->color, number->color);
    }
    if (SceneObject* letterObject = copy.find("Letter"))
      if (auto* letter = letterObject->getComponent<engine::Text>()) {
        letter->setText(letterOfLesson(names[i]));
        if (title) letter->color = title->color;
        // A number beside the letter is one more ring to tell apart: the digit five is the
        // letter haa's own shape. The letter names the button; the number stays for a lesson
        // without one.
        if (copy.childCount() > 1) show(&copy.child(1), letter->text().empty());
      }
    if (iStaticVars::lessonsVedioURLS.at(u).at(i).at(0) == "f") {
      if (button) button->setInteractable(false);
      if (engine::Application::platform() == engine::Platform::IPhone) copy.setActive(false);
    }
  }
  ShowLessonProgress();
}

void MainHandeler::ShowLessonProgress() {
  const int u = iStaticVars::CurrentUnitID;
  // The stars a child has just earned pop; those of the list as it opens are old news.
  const bool fresh = progressShown_;
  progressShown_ = true;
  for (int i = 0; i < static_cast<int>(LessonBTNPanel->childCount()); ++i) {
    SceneObject* stars = LessonBTNPanel->child(i).find("Stars");
    auto* text = stars ? stars->getComponent<engine::Text>() : nullptr;
    if (!text) continue;
    const lessons::LessonRecord record = lessons::LessonProgress::of(u, i);
    std::string shown;
    for (int s = 0; s < 3 && record.done; ++s) shown += s < record.stars ? "★" : "☆";
    const bool changed = shown != text->text();
    text->setText(shown);
    show(stars->parent(), record.done);
    if (auto* pop = stars->getComponent<Pop>(); pop && fresh && changed && record.done) pop->play();
  }
}

void MainHandeler::ResetProgress() {
  lessons::LessonProgress::reset();
  ShowLessonProgress();
}

void MainHandeler::removeAllCildern(SceneObject& Parent) {
  // destroy() detaches the child at once, so the list shrinks as we go.
  while (Parent.childCount() > 0) Parent.child(Parent.childCount() - 1).destroy();
}

void MainHandeler::NextUnit() {
  // With 3 units the last id is 2, and the call stops there. The size is cast to a signed type
  // before the subtraction, so an empty list gives -1 and also returns, where an unsigned size
  // would wrap to a huge number.
  if (iStaticVars::CurrentUnitID >= static_cast<int>(iStaticVars::units.size()) - 1) return;
  ++iStaticVars::CurrentUnitID;
  trace(cat("Current unit is: ", iStaticVars::CurrentUnitID));
  setCurrentUnit();
}

void MainHandeler::PrevUnit() {
  if (iStaticVars::CurrentUnitID <= 0) return;
  --iStaticVars::CurrentUnitID;
  trace(cat("Current unit is: ", iStaticVars::CurrentUnitID));
  setCurrentUnit();
}

// The letter after the current one, in the next unit after a unit's last letter.
void MainHandeler::PlayNextLetter() {
  const int u = iStaticVars::CurrentUnitID;
  const int next = iStaticVars::CurrentLessonID + 1;
  if (next < static_cast<int>(iStaticVars::lessonsNames.at(u).size())) {
    setVedioAndPlay(next);
  } else if (u + 1 < static_cast<int>(iStaticVars::units.size())) {
    NextUnit();
    setVedioAndPlay(0);
  } else {
    ShowUnitPanel();  // the alphabet's last letter: back to the list
  }
}

void MainHandeler::setVedioAndPlay(int LessonID) {
  const int u = iStaticVars::CurrentUnitID;
  const auto& lessons = iStaticVars::lessonsVedioURLS.at(u);
  if (LessonID < 0 || LessonID >= static_cast<int>(lessons.size())) {
    engine::traceError(cat("No lesson ", LessonID, " in unit ", u));
    return;
  }
  // Where a lesson's videos and pages arrive on demand (a browser), the tap waits for them.
  const std::vector<std::string> resources{catalog::videoPart(u + 1, LessonID + 1, 1),
                                           lessonDataPath(u, LessonID)};
  if (engine::ResourceGroups::arrival(resources) != engine::Arrival::Here) {
    startRoutine(playOnceArrived(LessonID, resources));
    return;
  }
  iStaticVars::CurrentLessonID = LessonID;
  trace(cat("try load unit: ", u, " lesson:", LessonID));
  trace(cat("URL: ", partListText(lessons[LessonID])));

  // The video opens while the network check runs, rather than in the frame that shows it.
  _UpdateYoutubeURL->PreloadFirstPart(u + 1, LessonID + 1);
  startRoutine(playAfterNetworkCheck(u, LessonID));
}

engine::Routine MainHandeler::playOnceArrived(int LessonID, std::vector<std::string> resources) {
  const int u = iStaticVars::CurrentUnitID;
  // Given up, where they cannot be had now: the list stays, and a later tap tries again.
  engine::Arrival arrival = engine::Arrival::OnTheWay;
  co_await engine::WaitUntil{[&] {
    return (arrival = engine::ResourceGroups::arrival(resources)) != engine::Arrival::OnTheWay;
  }};
  if (arrival == engine::Arrival::Here && u == iStaticVars::CurrentUnitID)
    setVedioAndPlay(LessonID);
}

// The window keeps drawing while the probe runs on a worker thread; the tap goes on when the probe
// answers or times out, with the same steps in the same order as a blocking check would.
engine::Routine MainHandeler::playAfterNetworkCheck(int u, int LessonID) {
  const int tap = ++lessonTaps_;
  pendingTap_ = tap;
  showLoadingSign(-1);  // that of a tap this one takes over from
  const engine::Task<engine::HttpResponse> probe = NetChcker::StartCheck(this);
  const double signAt = engine::Time::realtimeSinceStartup() + LoadingSignDelaySeconds;
  const engine::Task<engine::HttpResponse>* answered = &probe;
  const int* pending = &pendingTap_;
  co_await engine::WaitUntil{[answered, signAt, pending, tap] {
    return answered->done() || *pending != tap || engine::Time::realtimeSinceStartup() >= signAt;
  }};
  const bool slow = !probe.done();
  if (slow && tap == pendingTap_) showLoadingSign(LessonID);
  const engine::Result<engine::HttpResponse> answer = co_await probe;
  if (slow && tap == pendingTap_) showLoadingSign(-1);
  const bool reachable = NetChcker::FinishCheck(answer);
  // Scripts wait for this line before they look at what the tap did.
  trace(cat("Lesson tap ", tap, ": the network check answered"));
  // A later tap, a back press or a change of unit has taken over the screen meanwhile.
  if (tap != pendingTap_ || u != iStaticVars::CurrentUnitID) co_return;
  pendingTap_ = 0;
  if (!reachable && iStaticVars::iS_OnLineVideos) {
    show(NoInternetPanel, true);
    co_return;
  }
  if (iStaticVars::ShowAds) startRoutine(ShowIntrestitalAds());
  ShowYouTubePlayer();
  YouTubePlayerPlay(u, LessonID);
  HideUnitPanel();
  searchQuestionFile(u, LessonID);
}

void MainHandeler::CancelLessonTap() {
  if (!lessonTapPending()) return;
  trace(cat("Lesson tap ", pendingTap_, ": cancelled"));
  pendingTap_ = 0;
  showLoadingSign(-1);
}

void MainHandeler::showLoadingSign(int LessonID) {
  for (int i = 0; i < static_cast<int>(LessonBTNPanel->childCount()); ++i)
    if (SceneObject* sign = LessonBTNPanel->child(i).find("LoadingSign"))
      sign->setActive(i == LessonID);
}

void MainHandeler::searchQuestionFile(int unitId, int lessonId) {
  bool found = false;
  // An exception here must not reach the routine that opened the video; the lesson then simply
  // plays without its questions.
  try {
    std::string path = lessonDataPath(unitId, lessonId);
    trace(path);
    // The loader's own check: the button is offered only for a lesson that will open.
    if (auto text = engine::Resources::loadText(path)) {
      engine::Result<void> accepted = lessons::checkLessonFile(*text);
      if (!accepted) trace(accepted.error());
      found = accepted.ok();
    }
  } catch (const std::exception& e) {
    // The search itself failed, which is not the same as a lesson without questions.
    engine::traceError(cat("The question file search failed: ", e.what()));
    found = false;
  }
  if (found) {
    trace("Yes we found Question file");
    CurrntLessonHaseQuestions = true;
    show(_showQuestionsBTN, true);
    // Requested now, so that an ad may be ready by the time the learner asks for the questions.
    if (iStaticVars::ShowAds) googleAdMobController->RequestAndLoadRewardedAd();
  } else {
    trace("No Question file not Found..");
    // Only the flag changes here; the button itself is hidden by HideYouTubePlayer().
    CurrntLessonHaseQuestions = false;
  }
}

// Both branches shift the ids to count from one: unit 0 and lesson 2 become Restart(1, 3, parts)
// offline and Restart("u1l3") online. Only the offline call needs the number of parts.
void MainHandeler::YouTubePlayerPlay(int UintID, int LessonID) {
  if (!iStaticVars::iS_OnLineVideos) {
    int parts = static_cast<int>(iStaticVars::lessonsVedioURLS.at(UintID).at(LessonID).size());
    _UpdateYoutubeURL->Restart(UintID + 1, LessonID + 1, parts);
  } else {
    _UpdateYoutubeURL->Restart(cat("u", UintID + 1, "l", LessonID + 1));
  }
}

void MainHandeler::ShowYouTubePlayer() {
  show(YoutubePlayerContainer, true);
  show(_ChangeQuiltyBTN, false);
  show(mainScreenAdsBtn, false);
  show(CloseBTN, false);
}

void MainHandeler::HideYouTubePlayer() {
  show(YoutubePlayerContainer, false);
  show(_showQuestionsBTN, false);
  CurrntLessonHaseQuestions = false;
  show(_ChangeQuiltyBTN, true);
  // Where no ad can ever show, a parent has no ads to switch off.
  show(mainScreenAdsBtn, adsCanShowHere());
  show(CloseBTN, engine::Application::canQuit());
  if (iStaticVars::ShowAds) googleAdMobController->RequestAndLoadInterstitialAd();
}

void MainHandeler::ShowUnitPanel() {
  questionsWait_ = 0;  // the questions of the video left open nothing later
  show(UnitPanel, true);
  show(BackBTN, false);
  _YoutubePlayer->stop();
  show(BackGrounds, true);
  HideYouTubePlayer();
}

void MainHandeler::HideUnitPanel() {
  show(UnitPanel, false);
  show(BackBTN, true);
}

void MainHandeler::HideBG() { show(BackGrounds, false); }

void MainHandeler::startQuestions() {
  if (!CurrntLessonHaseQuestions) return;
  // Holds the video while an ad or the lesson is in front of it; closeQuestions() lets it go on.
  _YoutubePlayer->pause();
  openQuestions();
  _YoutubePlayer->pause();
}

void MainHandeler::openQuestions() {
  if (questionsWait_ != 0) return;  // a second tap while the first waits for its ad
  if (iStaticVars::ShowAds) {
    const bool held = googleAdMobController->hasRewardedAd();
    if (held)
      googleAdMobController->ShowRewardedAd();
    else
      googleAdMobController->RequestAndLoadRewardedAd();
    auto platform = engine::Application::platform();
    if (platform == engine::Platform::Android || platform == engine::Platform::IPhone) {
      startRoutine(openQuestionsAfterRewardedAd(!held));
      return;
    }
  }
  Do_OpenQuestions();
}

engine::Routine MainHandeler::openQuestionsAfterRewardedAd(bool requested) {
  const int wait = ++questionsWaits_;
  questionsWait_ = wait;
  // The learner has left the lesson's video meanwhile.
  auto left = [this, wait] { return questionsWait_ != wait; };
  if (requested) {
    const double deadline = engine::Time::time() + RewardedAdWaitSeconds;
    co_await engine::WaitUntil{[this, left, deadline] {
      return left() || googleAdMobController->hasRewardedAd() || engine::Time::time() >= deadline;
    }};
    if (!left() && googleAdMobController->hasRewardedAd()) googleAdMobController->ShowRewardedAd();
  }
  co_await engine::WaitUntil{
      [this, left] { return left() || !googleAdMobController->rewardedAdOnScreen(); }};
  if (left()) co_return;
  questionsWait_ = 0;
  Do_OpenQuestions();
}

void MainHandeler::Do_OpenQuestions() {
  show(AllLessonsPannel, true);
  const int u = iStaticVars::CurrentUnitID;
  try {
    // The at() lookups stand inside the try as well, so an id out of range ends in the same notice
    // as a lesson that fails to start.
    _LessonHanderl->StrartLesson(iStaticVars::units.at(u),
                                 iStaticVars::lessonsNames.at(u).at(iStaticVars::CurrentLessonID));
  } catch (const std::exception& e) {
    // A lesson that fails after its check (its file changed since) ends only the opening: the
    // video view stays, and a notice says so to whoever holds the device.
    engine::traceError(cat("The lesson could not start: ", e.what()));
    show(AllLessonsPannel, false);
    show(LessonNotOpenedNotice, true);
  }
}

void MainHandeler::closeQuestions() {
  const bool review = _LessonHanderl->IsReview();  // opened from the list, not from a video
  _LessonHanderl->UnloadLesson();
  ShowLessonProgress();
  show(AllLessonsPannel, false);
  // The questions paused the video; it goes on where it was.
  if (!review) _YoutubePlayer->play();
}

void MainHandeler::BackToMainScene(std::string SceneName) {
  // Done before the scene changes, while this object and its ad controller are still in use.
  TryToDistroyBannerAds();
  engine::SceneManager::loadScene(SceneName);
}

void MainHandeler::CloseApp() { engine::Application::quit(); }

void MainHandeler::ChangeYoutubeQuality(int val) {}

void MainHandeler::IsAdsEnable() {
  // No strip is kept for a banner that can never come.
  const bool banner = iStaticVars::ShowAds && adsCanShowHere();
  float bottom = banner ? static_cast<float>(iStaticVars::BannerAddHight) : 0.f;
  RectTransformExtensions::SetBottom(VedioImageRectTransform, bottom);
  RectTransformExtensions::SetBottom(ScreenControls, bottom);
  RectTransformExtensions::SetBottom(AllLessonsPannel->getComponent<engine::LayoutRect>(), bottom);
  // The list's lessons keep clear of the banner too; their own margin stands in its strip, so that
  // a landscape window keeps the height for two rows of them.
  if (engine::LayoutRect* list = LessonBTNPanel->getComponent<engine::LayoutRect>()) {
    if (listBottom_ < 0) listBottom_ = list->offsetMin.y;
    RectTransformExtensions::SetBottom(list, std::max(listBottom_, bottom));
  }
}

void MainHandeler::EnableAds() {
  if (!adsCanShowHere()) {
    trace("No ad can show on this platform: ads stay off");
    return;
  }
  iStaticVars::ShowAds = true;
  IsAdsEnable();
  googleAdMobController->RequestBannerAd();
  show(TarvelButton, true);
}

void MainHandeler::DisbleAds() {
  iStaticVars::ShowAds = false;
  IsAdsEnable();
  // Ads are loaded separately, so either kind may be absent, and each is destroyed only if it is
  // held.
  if (googleAdMobController->hasBannerView()) googleAdMobController->DestroyBannerAd();
  if (googleAdMobController->hasInterstitialAd()) googleAdMobController->DestroyInterstitialAd();
  show(TarvelButton, false);
}

void MainHandeler::SwitchAdsOffForTheRun() {
  iStaticVars::AdsOffByParent = true;
  DisbleAds();
}

void MainHandeler::TryToDistroyBannerAds() {
  if (!iStaticVars::ShowAds) return;
  // An unset controller is only traced, so that BackToMainScene() can still go on to load its
  // scene.
  if (!googleAdMobController) {
    trace("Can't ........ DestroyBannerAd");
    return;
  }
  try {
    googleAdMobController->DestroyBannerAd();
    trace("DestroyBannerAd");
  } catch (const std::exception&) {
    // Swallowed for the same reason: a banner that fails to go away must not keep the learner in
    // this scene.
    trace("Can't ........ DestroyBannerAd");
  }
}

engine::Routine MainHandeler::ShowIntrestitalAds() {
  // No advert card before an ad that cannot come.
  if (!adsCanShowHere()) co_return;
  if (auto* hideAfter = Warnnig_Ads_MSG->getComponent<HideAfter>())
    hideAfter->ShowObject();
  else
    show(Warnnig_Ads_MSG, true);
  co_await engine::WaitSeconds{1};
  googleAdMobController->ShowInterstitialAd();
}

void MainHandeler::bind(engine::ClassBinder<MainHandeler>& b) {
  b.method("setCurrentUnit", &MainHandeler::setCurrentUnit)
      .method("NextUnit", &MainHandeler::NextUnit)
      .method("PrevUnit", &MainHandeler::PrevUnit)
      .method("setVedioAndPlay", &MainHandeler::setVedioAndPlay)
      .method("PlayNextLetter", &MainHandeler::PlayNextLetter)
      .method("CancelLessonTap", &MainHandeler::CancelLessonTap)
      .method("YouTubePlayerPlay", &MainHandeler::YouTubePlayerPlay)
      .method("ShowYouTubePlayer", &MainHandeler::ShowYouTubePlayer)
      .method("HideYouTubePlayer", &MainHandeler::HideYouTubePlayer)
      .method("ShowUnitPanel", &MainHandeler::ShowUnitPanel)
      .method("HideUnitPanel", &MainHandeler::HideUnitPanel)
      .method("HideBG", &MainHandeler::HideBG)
      .method("startQuestions", &MainHandeler::startQuestions)
      .method("Do_OpenQuestions", &MainHandeler::Do_OpenQuestions)
      .method("closeQuestions", &MainHandeler::closeQuestions)
      .method("ResetProgress", &MainHandeler::ResetProgress)
      .method("BackToMainScene", &MainHandeler::BackToMainScene)
      .method("CloseApp", &MainHandeler::CloseApp)
      .method("ChangeYoutubeQuality", &MainHandeler::ChangeYoutubeQuality)
      .method("IsAdsEnable", &MainHandeler::IsAdsEnable)
      .method("EnableAds", &MainHandeler::EnableAds)
      .method("DisbleAds", &MainHandeler::DisbleAds)
      .method("SwitchAdsOffForTheRun", &MainHandeler::SwitchAdsOffForTheRun)
      .method("TryToDistroyBannerAds", &MainHandeler::TryToDistroyBannerAds)
      .field("YoutubePlayerContainer", &MainHandeler::YoutubePlayerContainer)
      .field("_YoutubePlayer", &MainHandeler::_YoutubePlayer)
      .field("_UpdateYoutubeURL", &MainHandeler::_UpdateYoutubeURL)
      .field("UnitPanel", &MainHandeler::UnitPanel)
      .field("BackBTN", &MainHandeler::BackBTN)
      .field("CloseBTN", &MainHandeler::CloseBTN)
      .field("LessonBTNPanel", &MainHandeler::LessonBTNPanel)
      .field("UnitTitle", &MainHandeler::UnitTitle)
      .field("BackGrounds", &MainHandeler::BackGrounds)
      .field("NoInternetPanel", &MainHandeler::NoInternetPanel)
      .field("QualityPanel", &MainHandeler::QualityPanel)
      .field("AllLessonsPannel", &MainHandeler::AllLessonsPannel)
      .field("_LessonHanderl", &MainHandeler::_LessonHanderl)
      .field("_showQuestionsBTN", &MainHandeler::_showQuestionsBTN)
      .field("_ChangeQuiltyBTN", &MainHandeler::_ChangeQuiltyBTN)
      .field("CurrntLessonHaseQuestions", &MainHandeler::CurrntLessonHaseQuestions)
      .field("VedioImageRectTransform", &MainHandeler::VedioImageRectTransform)
      .field("ScreenControls", &MainHandeler::ScreenControls)
      .field("mainScreenAdsBtn", &MainHandeler::mainScreenAdsBtn)
      .field("NextUnitButton", &MainHandeler::NextUnitButton, engine::Wiring::Optional)
      .field("PrevUnitButton", &MainHandeler::PrevUnitButton, engine::Wiring::Optional)
      .field("googleAdMobController", &MainHandeler::googleAdMobController)
      .field("TarvelButton", &MainHandeler::TarvelButton)
      .field("LessonNotOpenedNotice", &MainHandeler::LessonNotOpenedNotice)
      .field("Warnnig_Ads_MSG", &MainHandeler::Warnnig_Ads_MSG);
}
