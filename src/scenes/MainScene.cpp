#include "scenes/MainScene.h"

#include <functional>
#include <memory>
#include <string>

#include "ads/GoogleAdMobController.h"
#include "lessons/LessonHanderl.h"
#include "platform/engine/Scene.h"
#include "platform/media/VideoPlayer.h"
#include "platform/store/Templates.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/LessonGridFit.h"
#include "scenes/LessonPanel.h"
#include "scenes/SceneKit.h"
#include "shell/AutoHiddenUI.h"
#include "shell/BackHandeler.h"
#include "shell/HideAfter.h"
#include "shell/MainHandeler.h"
#include "shell/Pulse.h"
#include "shell/SceneControls.h"
#include "shell/ScreenSettings.h"
#include "shell/runaddafter.h"
#include "video/UpdateYoutubeURL.h"
#include "video/VideoProgressBar.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

constexpr float ControlsHeight = 190;

// A notice over everything: a dimmed screen, a card with a message and a close button.
SceneObject& notice(SceneObject& parent, std::string name, std::string message, Color accent,
                    std::string closeName) {
  SceneObject& o = panel(parent, std::move(name));
  box(o, Shade);  // also swallows touches meant for what lies below
  SceneObject& card = placed(o, "Card", {0.5f, 0.5f}, {640, 320});
  box(card, Card, 32);
  // The message over the close button, taking what the button leaves.
  auto& column = card.addComponent<BoxLayout>();
  column.direction = BoxLayout::Direction::TopToBottom;
  column.padding = {30, 20, 30, 30};
  column.spacing = 14;
  SceneObject& messagePanel = panel(card, "Message");
  arabicText(messagePanel, 40, Ink, true).setText(std::move(message));
  auto& messageItem = messagePanel.addComponent<BoxItem>();
  messageItem.length = 0;
  messageItem.stretch = 1;
  button(card, std::move(closeName), {0.5f, 0}, {220, Touch}, {}, accent,
         {"حسنا", 36, {}, "icons/Check"}, [&o] { o.setActive(false); })
      .object()
      .addComponent<BoxItem>()
      .crossSize = 220;
  // Placed now, as the message is laid out for its width before the first frame.
  column.apply();
  return o;
}

constexpr float TitleHeight = 44;  // the band of a lesson button's name

std::shared_ptr<SceneObject> lessonButtonTemplate() {
  auto o = std::make_shared<SceneObject>("LessonBTNPrefApp");
  o->addComponent<LayoutRect>();
  box(*o, Card, 28);
  o->addComponent<Button>();
  // The name along the bottom; MainHandeler gives it the ink that reads best on the lesson's
  // colour.
  arabicText(bottomBand(*o, "Title", TitleHeight), 26, Card, true);
  // The number sits in a round badge at the top right, where a right-to-left reader starts.
  SceneObject& badge = placed(*o, "NumberBadge", {1, 1}, {44, 44}, {-8, -8});
  box(badge, Card, 22).raycastTarget = false;
  label(badge, "Number", "", 26, Ink, true);
  // The letter itself, large above its name, for a child who cannot read the name yet; its box
  // ends where the name begins, or the dots of ي and the tail of ق run into the name.
  arabicText(panel(*o, "Letter", 12, TitleHeight, 12, 4), 64, Card, true);
  // The stars of a finished lesson, in the top left corner; hidden until it is done.
  SceneObject& stars = placed(*o, "Stars", {0, 1}, {120, 40}, {10, -6});
  text(stars, 28, Card, true).alignment = TextAnchor::MiddleLeft;
  stars.setActive(false);
  // Shown over the button while a tap waits for a slow network check.
  SceneObject& loading = panel(*o, "LoadingSign");
  box(loading, Shade, 28).raycastTarget = false;
  label(loading, "Dots", "…", 72, Card, true);
  loading.setActive(false);
  return o;
}

}  // namespace

void registerMainTemplates() {
  Templates::registerTemplate(LessonButtonTemplatePath, lessonButtonTemplate);
}

void buildMainScene(Scene& scene) {
  SceneObject& canvas = addCanvas(scene);
  auto& main = canvas.addComponent<MainHandeler>();
  // The video keeps the screen on.
  canvas.addComponent<ScreenDim>();
  main.googleAdMobController = &canvas.addComponent<GoogleAdMobController>();

  SceneObject& backGrounds = panel(canvas, "BackGrounds");
  box(backGrounds, Paper);
  main.BackGrounds = &backGrounds;

  // The list view.
  SceneObject& unitPanel = panel(canvas, "UnitPanel");
  main.UnitPanel = &unitPanel;
  // Below the row of corner buttons, across the whole width, so it holds on a narrow phone too.
  SceneObject& titleBar = topBand(unitPanel, "TitleBar", 24, 140, 110);
  box(titleBar, Card, 40);
  // Right to left: the previous unit, the title, the reset of every lesson's stars (behind the
  // parent's gate) and the next unit.
  auto& titleRow = titleBar.addComponent<BoxLayout>();
  titleRow.direction = BoxLayout::Direction::RightToLeft;
  titleRow.padding = {12, 0, 12, 0};
  titleRow.spacing = 12;
  auto inRow = [](Button& b) -> Button& {
    b.object().addComponent<BoxItem>().crossSize = Touch;
    return b;
  };
  main.PrevUnitButton = &inRow(button(titleBar, "PrevUnitBTN", {1, 0.5f}, {Touch, Touch}, {}, Sky,
                                      {">", 48}, [&main] { main.PrevUnit(); }));
  SceneObject& unitTitle = panel(titleBar, "UnitTitle");
  main.UnitTitle = &arabicText(unitTitle, 54, Ink, true);
  auto& titleItem = unitTitle.addComponent<BoxItem>();
  titleItem.length = 0;
  titleItem.stretch = 1;
  titleItem.margins = {12, 0, 6, 0};
  parentsGate(inRow(iconButton(titleBar, "ResetProgressBTN", {1, 0.5f}, {Touch, Touch}, {}, Grape,
                               "icons/ResetStars", Card, 14)),
              [&main] { main.ResetProgress(); });
  main.NextUnitButton = &inRow(button(titleBar, "NextUnitBTN", {1, 0.5f}, {Touch, Touch}, {}, Sky,
                                      {"<", 48}, [&main] { main.NextUnit(); }));
  // Placed now, as the title's text is laid out for its width before the first frame.
  titleRow.apply();

  // Fourteen lessons in two rows of seven in a landscape window, each button 64 dp tall or more.
  SceneObject& lessons = panel(unitPanel, "LessonBTNPanel", 24, 24, 24, 280);
  auto& grid = lessons.addComponent<GridLayout>();
  grid.spacing = {16, 16};
  grid.rightToLeft = true;
  lessons.addComponent<LessonGridFit>().aspect = 1.2f;
  main.LessonBTNPanel = &lessons;
  main.LessonBTNPrefApp = Templates::load(LessonButtonTemplatePath);

  // Corner buttons of the list view; what a parent does (quit, the video quality, ads) is behind
  // the parent's gate.
  main.CloseBTN =
      &parentsGate(button(canvas, "CloseBTN", {0, 1}, {Touch, Touch}, {24, -32}, Stop, {"X", 44}),
                   [&main] { main.CloseApp(); })
           .object();
  Button& qualityBtn =
      button(canvas, "ChangeQuiltyBTN", {0, 1}, {Touch, Touch}, {132, -32}, Sky, {"HD", 34});
  main._ChangeQuiltyBTN = &qualityBtn.object();
  main.mainScreenAdsBtn = &parentsGate(button(canvas, "mainScreenAdsBtn", {1, 1}, {Touch, Touch},
                                              {-24, -32}, Sun, {"★", 44}),
                                       [&main] { main.SwitchAdsOffForTheRun(); })
                               .object();
  // Shown while ads are on: it travels to the book, removing the banner on the way out.
  main.TarvelButton =
      &button(canvas, "TarvelButton", {1, 1}, {Touch, Touch}, {-132, -32}, Go, {"✈", 44}, [&main] {
         main.BackToMainScene("Ebook");
       }).object();
  // The drawing board, a scene of its own, opens from the list view.
  iconButton(unitPanel, "DrawBoardBTN", {0, 1}, {Touch, Touch}, {240, -32}, BenchOrange,
             "DrawBoard/icons/Palette", captionInk(BenchOrange), 14,
             [&main] { main.BackToMainScene("DrawBoard"); });
  // The book of the letters, beside it.
  iconButton(unitPanel, "EbookBTN", {0, 1}, {Touch, Touch}, {348, -32}, Grape, "ebook0/Book", Card,
             14, [&main] { main.BackToMainScene("Ebook"); });
  // The parent's corner, a parent's scene: behind the gate.
  parentsGate(iconButton(unitPanel, "ParentsCornerBTN", {0, 1}, {Touch, Touch}, {456, -32}, Ink,
                         "icons/Parent", Card, 14),
              [&main] { main.BackToMainScene("ParentsCorner"); });

  // The video view.
  SceneObject& video = panel(canvas, "YoutubePlayerContainer");
  box(video, Night);
  main.YoutubePlayerContainer = &video;
  auto& parts = video.addComponent<UpdateYoutubeURL>();
  main._UpdateYoutubeURL = &parts;

  SceneObject& picture = panel(video, "VedioImageRectTransform");
  main.VedioImageRectTransform = picture.getComponent<LayoutRect>();
  // The picture stays clear of the controls bar below it.
  SceneObject& area = panel(picture, "VideoArea", 0, ControlsHeight, 0, 0);
  SceneObject& playerObject = panel(area, "YoutubePlayer");
  auto& fitter = playerObject.addComponent<AspectRatioFitter>();
  fitter.aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  fitter.aspectRatio = 16.f / 9.f;
  auto& player = playerObject.addComponent<VideoPlayer>();
  player.playOnAwake = false;
  auto& screen = playerObject.addComponent<RawImage>();
  screen.texture = player.texture();
  screen.raycastTarget = false;
  main._YoutubePlayer = &player;
  parts._YoutubePlayer = &player;

  SceneObject& controls = panel(video, "ScreenControls");
  main.ScreenControls = controls.getComponent<LayoutRect>();
  SceneObject& bar = bottomBand(controls, "ControlsBar", ControlsHeight);
  box(bar, Shade);
  // The controls hide while the learner watches; a touch, or a click on the picture, brings them
  // back. Their hider stays on the canvas, to ready them for the view's next showing.
  auto& autoHidden = canvas.addComponent<AutoHiddenUI>();
  autoHidden.uiSystem = &bar;
  autoHidden._YoutubePlayer = &player;
  button(area, "ShowControlsArea", {0.5f, 0.5f}, {0, 0}, {}, {1, 1, 1, 0}, {"", 10},
         [&autoHidden] { autoHidden.ForceShowControll(); })
      .object()
      .getComponent<LayoutRect>()
      ->stretch();

  SceneObject& track = topBand(bar, "ProgressTrack", 40, 16, 28);
  box(track, Color::fromBytes(255, 255, 255, 70), 14).raycastTarget = false;
  SceneObject& fill = panel(track, "progress");
  auto& fillImage = box(fill, Sun);
  fillImage.type = Image::Type::Filled;
  fillImage.fillAmount = 0;
  fill.addComponent<VideoProgressBar>().videoPlayer = &player;
  // An invisible strip taller than the bar takes the touches and hands them up to it.
  box(panel(fill, "TouchStrip", 0, -24, 0, -24), {1, 1, 1, 0});

  SceneObject& nextPrev = placed(bar, "next_prev_btn", {0.5f, 0}, {2 * Touch + 40, Touch}, {0, 16});
  auto& nextPrevRow = nextPrev.addComponent<BoxLayout>();
  nextPrevRow.spacing = 40;
  // Right to left: the next part is on the left.
  button(nextPrev, "nextVedioPartBTN", {0, 0.5f}, {Touch, Touch}, {}, Sky, {"<", 48},
         [&parts] { parts.nextVedioPart(); });
  button(nextPrev, "prevVedioPartBTN", {0, 0.5f}, {Touch, Touch}, {}, Sky, {">", 48},
         [&parts] { parts.prevVedioPart(); });
  nextPrevRow.apply();
  parts.next_prev_btn = &nextPrev;

  // The main action of the video view: 64 dp (Touch is 48).
  main._showQuestionsBTN =
      &button(bar, "showQuestionsBTN", {1, 0}, {300, 128}, {-40, 6}, Go,
              {"الأسئلة", 44, {}, "icons/Pencil"}, [&main] { main.startQuestions(); })
           .object();
  // It pulses while the video is still, to show the way on.
  auto& questionsPulse = main._showQuestionsBTN->addComponent<Pulse>();
  questionsPulse.peak = lerp(Go, Card, 0.45f);
  autoHidden._Pulse = &questionsPulse;

  // Play/pause, large, and replay, at the left end of the bar.
  SceneObject& playControls =
      placed(bar, "PlayControls", {0, 0}, {Touch + 40 + 20 + Touch, Touch}, {40, 6});
  auto& playRow = playControls.addComponent<BoxLayout>();
  playRow.spacing = 20;
  Button& playPause = button(playControls, "PlayPauseBTN", {0, 0}, {Touch + 40, Touch}, {}, Sun,
                             {"II", 48}, [&parts] { parts.PlayPause(); });
  parts.PlayPauseLabel = playPause.object().getComponentInChildren<Text>();
  button(playControls, "ReplayBTN", {0, 0}, {Touch, Touch}, {}, Sky, {"↻", 48},
         [&parts] { parts.Replay(); });
  playRow.apply();

  parts.TraceText =
      &text(placed(bar, "TraceText", {0, 0}, {400, 40}, {2 * Touch + 160, 40}), 18, Card);

  SceneObject& pleaseUpdate =
      notice(video, "PleaseUpdateApp", "يرجى تحديث التطبيق", Sky, "PleaseUpdateAppCloseBTN");
  pleaseUpdate.setActive(false);
  parts.PleaseUpdateApp = &pleaseUpdate;

  main.BackBTN =
      &button(canvas, "BackBTN", {1, 1}, {Touch, Touch}, {-24, -32}, Stop, {">", 48}, [&main] {
         main.ShowUnitPanel();
       }).object();

  // The lesson screen, over the video view.
  SceneObject& lessonPanel = buildLessonPanel(canvas);
  main.AllLessonsPannel = &lessonPanel;
  autoHidden.CoveredBy = &lessonPanel;
  parts.CoveredBy = &lessonPanel;
  main._LessonHanderl = lessonPanel.getComponent<LessonHanderl>();

  // Notices, over everything.
  SceneObject& quality = panel(canvas, "QualityPanel");
  box(quality, Shade);
  SceneObject& card = placed(quality, "Card", {0.5f, 0.5f}, {600, 360});
  box(card, Card, 32);
  // The row of choices at the top, the close button at the bottom.
  auto& column = card.addComponent<BoxLayout>();
  column.direction = BoxLayout::Direction::TopToBottom;
  column.padding = {0, 30, 0, 50};
  column.justify = BoxLayout::Justify::SpaceBetween;
  SceneObject& choices = placed(card, "Choices", {0.5f, 1}, {3 * 160 + 2 * 20, Touch});
  choices.addComponent<BoxItem>().crossSize = 3 * 160 + 2 * 20;
  auto& choiceRow = choices.addComponent<BoxLayout>();
  choiceRow.spacing = 20;
  const char* qualities[] = {"360", "480", "720"};
  for (int i = 0; i < 3; ++i)
    button(choices, "QualityChoice" + std::to_string(i), {0, 0.5f}, {160, Touch}, {}, Sky,
           {qualities[i], 36}, [&main, &quality, i] {
             main.ChangeYoutubeQuality(i);
             quality.setActive(false);
           });
  button(card, "QualityCloseBTN", {0.5f, 0}, {220, Touch}, {}, Stop, {"X", 40},
         [&quality] { quality.setActive(false); })
      .object()
      .addComponent<BoxItem>()
      .crossSize = 220;
  column.apply();
  choiceRow.apply();
  main.QualityPanel = &quality;
  parentsGate(qualityBtn, [&quality] { quality.setActive(true); });

  main.NoInternetPanel = &notice(canvas, "NoInternetPanel", "هذا الدرس يحتاج إلى الإنترنت", Stop,
                                 "NoInternetCloseBTN");
  main.LessonNotOpenedNotice =
      &notice(canvas, "LessonNotOpenedNotice", "تعذّر فتح أسئلة هذا الدرس، جرّب درسًا آخر", Stop,
              "LessonNotOpenedCloseBTN");

  auto& back = canvas.addComponent<BackHandeler>();
  back.mainHandeler = &main;
  back.NoInternetPanel = main.NoInternetPanel;
  back.ChageQualitytPanel = &quality;
  back.YoutubePlayer = &video;
  back.AllLessonsPannel = main.AllLessonsPannel;
  canvas.addComponent<runaddafter>()._MainHandeler = &main;

  SceneObject& warning = placed(canvas, "Warnnig_Ads_MSG", {0.5f, 0.5f}, {420, 120});
  box(warning, Sun, 30);
  label(warning, "Message", "إعلان", 48, Ink, true);
  warning.addComponent<HideAfter>();
  warning.setActive(false);
  main.Warnnig_Ads_MSG = &warning;
}

}  // namespace scenes
