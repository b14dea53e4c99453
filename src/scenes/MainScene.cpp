#include "scenes/MainScene.h"

#include <functional>
#include <memory>
#include <string>

#include "ads/GoogleAdMobController.h"
#include "catalog/AppSettings.h"
#include "lessons/LessonHanderl.h"
#include "platform/engine/Scene.h"
#include "platform/media/VideoPlayer.h"
#include "platform/store/Templates.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/CornerButtonsFit.h"
#include "scenes/LessonGridFit.h"
#include "scenes/LessonPanel.h"
#include "scenes/PartButtonsFit.h"
#include "scenes/SceneKit.h"
#include "scenes/TitleBarFit.h"
#include "shell/AutoHiddenUI.h"
#include "shell/BackHandeler.h"
#include "shell/HideAfter.h"
#include "shell/MainHandeler.h"
#include "shell/Pop.h"
#include "shell/Pulse.h"
#include "shell/ReviewHandeler.h"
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

// On (to the left) and back (to the right), in a right-to-left app.
constexpr const char* OnArrow = "icons/Next";
constexpr const char* BackArrow = "icons/Previous";
constexpr float ArrowInset = 18;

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
constexpr int StarsSize = 52;      // a star's glyph is near two thirds of it
constexpr float StarsBandHeight = 44;
// How far the stars' band stands above the button, into the gap between the rows.
constexpr float StarsRise = 14;
// Room over the letter's line for the band, as much as the smallest button leaves: the band
// covers only the top of the line, where a letter seldom reaches.
constexpr float LetterTop = 10;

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
  arabicText(panel(*o, "Letter", 12, TitleHeight, 12, LetterTop), 64, Card, true);
  // The stars of a finished lesson, a child's reward: large and gold on a dark band that every
  // lesson colour sets off, across the button's top edge and above its letter; hidden until it
  // is done, popping when new.
  SceneObject& band =
      placed(*o, "StarsBand", {0.5f, 1}, {StarsSize * 3 - 12, StarsBandHeight}, {0, StarsRise});
  box(band, Ink, StarsBandHeight / 2).raycastTarget = false;
  // The line of the stars is taller than their glyphs: it reaches past the band, or they are cut.
  SceneObject& stars = panel(band, "Stars", 0, -12, 0, -12);
  text(stars, StarsSize, Sun, true).wrap = false;  // nor when they pop
  stars.addComponent<Pop>();
  band.setActive(false);
  // Once the letter is known (ReviewHandeler), a widget of its own where the number badge stands
  // when there is no letter, under the stars' band: a white tick on the dark ink, which reads on
  // every lesson colour.
  SceneObject& known =
      placed(*o, "KnownMark", {1, 1}, {36, 36}, {-8, -(StarsBandHeight - StarsRise) - 6});
  box(known, Ink, 18).raycastTarget = false;
  text(panel(known, "Sign"), 26, Card, true).setText("✓");
  known.setActive(false);
  // Shown in the letter's place while a tap waits for a slow network check: a white ring on the
  // dark ink, which no letter's dots resemble (dots under ب read as پ), the name left on its own
  // colour.
  SceneObject& loading = panel(*o, "LoadingSign", 12, TitleHeight, 12, LetterTop);
  box(loading, Ink, 20).raycastTarget = false;
  SceneObject& ring = panel(loading, "Ring", 8, 8, 8, 8);
  ring.addComponent<AspectRatioFitter>().aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  auto& circle = ring.addComponent<CircleWidget>();
  circle.fill = false;
  circle.thickness = 10;
  circle.color = Card;
  circle.raycastTarget = false;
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
  auto& adsController = canvas.addComponent<GoogleAdMobController>();
  main.googleAdMobController = &adsController;

  SceneObject& backGrounds = panel(canvas, "BackGrounds");
  box(backGrounds, Paper);
  main.BackGrounds = &backGrounds;

  // The list view.
  SceneObject& unitPanel = panel(canvas, "UnitPanel");
  main.UnitPanel = &unitPanel;
  // Below the rows of corner buttons, across the whole width, so it holds on a narrow phone too.
  SceneObject& titleBar = topBand(unitPanel, "TitleBar", 24, 140, 110);
  box(titleBar, Card, 40);
  // Right to left: the previous unit, the title's place, the reset of every lesson's stars (behind
  // the parent's gate), the next unit and the review.
  SceneObject& titleButtons = panel(titleBar, "TitleButtons");
  auto& titleRow = titleButtons.addComponent<BoxLayout>();
  titleRow.direction = BoxLayout::Direction::RightToLeft;
  titleRow.padding = {12, 0, 12, 0};
  titleRow.spacing = 12;
  auto inRow = [](Button& b) -> Button& {
    b.object().addComponent<BoxItem>().crossSize = Touch;
    return b;
  };
  // Arrows are pictures: a text arrow is mirrored in a right-to-left line and points the wrong way.
  main.PrevUnitButton =
      &inRow(iconButton(titleButtons, "PrevUnitBTN", {1, 0.5f}, {Touch, Touch}, {}, Sky, BackArrow,
                        captionInk(Sky), ArrowInset, [&main] { main.PrevUnit(); }));
  SceneObject& titleRoom = panel(titleButtons, "UnitTitleRoom");
  auto& titleItem = titleRoom.addComponent<BoxItem>();
  titleItem.length = 0;
  titleItem.stretch = 1;
  titleItem.margins = {12, 0, 6, 0};
  parentsGate(inRow(iconButton(titleButtons, "ResetProgressBTN", {1, 0.5f}, {Touch, Touch}, {},
                               Grape, "icons/ResetStars", Card, 14)),
              [&main] { main.ResetProgress(); });
  main.NextUnitButton =
      &inRow(iconButton(titleButtons, "NextUnitBTN", {1, 0.5f}, {Touch, Touch}, {}, Sky, OnArrow,
                        captionInk(Sky), ArrowInset, [&main] { main.NextUnit(); }));
  // The review, at the row's end while something played is due again.
  auto& review = canvas.addComponent<ReviewHandeler>();
  review.mainHandeler = &main;
  review.ReviewBTN = &inRow(iconButton(titleButtons, "ReviewBTN", {1, 0.5f}, {Touch, Touch}, {}, Go,
                                       "icons/Review", captionInk(Go), 14,
                                       [&review] { review.StartReviewRound(); }))
                          .object();
  review.ReviewBTN->setActive(false);
  SceneObject& unitTitle = panel(titleBar, "UnitTitle");
  main.UnitTitle = &arabicText(unitTitle, 54, Ink, true);
  auto& titleFit = titleBar.addComponent<TitleBarFit>();
  titleFit.title = main.UnitTitle;
  titleFit.buttons = titleButtons.getComponent<LayoutRect>();
  titleFit.room = titleRoom.getComponent<LayoutRect>();
  // Placed now, as the title's text is laid out for its width before the first frame.
  titleFit.apply();

  // Fourteen lessons in two rows of seven in a landscape window, each button 64 dp tall or more.
  SceneObject& lessons = panel(unitPanel, "LessonBTNPanel", 24, 24, 24, 280);
  auto& grid = lessons.addComponent<GridLayout>();
  grid.spacing = {16, 16};
  grid.rightToLeft = true;
  lessons.addComponent<LessonGridFit>().aspect = 1.2f;
  titleFit.below = lessons.getComponent<LayoutRect>();
  main.LessonBTNPanel = &lessons;
  main.LessonBTNPrefApp = Templates::load(LessonButtonTemplatePath);

  // Corner buttons of the list view; what a parent does (quit, the video quality, ads) is behind
  // the parent's gate. Their fit places them.
  main.CloseBTN =
      &parentsGate(button(canvas, "CloseBTN", {0, 1}, {Touch, Touch}, {}, Stop, {"X", 44}),
                   [&main] { main.CloseApp(); })
           .object();
  Button& qualityBtn =
      button(canvas, "ChangeQuiltyBTN", {0, 1}, {Touch, Touch}, {}, Sky, {"HD", 34});
  main._ChangeQuiltyBTN = &qualityBtn.object();
  main.mainScreenAdsBtn =
      &parentsGate(button(canvas, "mainScreenAdsBtn", {1, 1}, {Touch, Touch}, {}, Sun, {"★", 44}),
                   [&main] { main.SwitchAdsOffForTheRun(); })
           .object();
  // Shown while ads are on: it travels to the book, removing the banner on the way out.
  main.TarvelButton =
      &button(canvas, "TarvelButton", {1, 1}, {Touch, Touch}, {}, Go, {"✈", 44}, [&main] {
         main.BackToMainScene("Ebook");
       }).object();
  // The drawing board, a scene of its own, opens from the list view.
  Button& drawBoard = iconButton(unitPanel, "DrawBoardBTN", {0, 1}, {Touch, Touch}, {}, BenchOrange,
                                 "DrawBoard/icons/Palette", captionInk(BenchOrange), 14,
                                 [&main] { main.BackToMainScene("DrawBoard"); });
  // The book of the letters, beside it.
  Button& book = iconButton(unitPanel, "EbookBTN", {0, 1}, {Touch, Touch}, {}, Grape, "ebook0/Book",
                            Card, 14, [&main] { main.BackToMainScene("Ebook"); });
  // The parent's corner, a parent's scene: behind the gate.
  Button& parentsCorner = parentsGate(iconButton(unitPanel, "ParentsCornerBTN", {0, 1},
                                                 {Touch, Touch}, {}, Ink, "icons/Parent", Card, 14),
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
  // An invisible strip a finger tall (Touch), over the thin bar, takes the touches and hands them
  // up to it.
  box(panel(fill, "TouchStrip", 0, -(Touch - 28) / 2, 0, -(Touch - 28) / 2), {1, 1, 1, 0});

  SceneObject& nextPrev = placed(bar, "next_prev_btn", {0.5f, 0}, {2 * Touch + 40, Touch}, {0, 16});
  auto& nextPrevRow = nextPrev.addComponent<BoxLayout>();
  nextPrevRow.spacing = 40;
  // Right to left: the next part is on the left.
  iconButton(nextPrev, "nextVedioPartBTN", {0, 0.5f}, {Touch, Touch}, {}, Sky, OnArrow,
             captionInk(Sky), ArrowInset, [&parts] { parts.nextVedioPart(); });
  iconButton(nextPrev, "prevVedioPartBTN", {0, 0.5f}, {Touch, Touch}, {}, Sky, BackArrow,
             captionInk(Sky), ArrowInset, [&parts] { parts.prevVedioPart(); });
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
  auto& partsFit = nextPrev.addComponent<PartButtonsFit>();
  partsFit.leftEnd = playControls.getComponent<LayoutRect>();
  partsFit.rightEnd = main._showQuestionsBTN->getComponent<LayoutRect>();

  // Under the progress bar, between the play controls and the questions button, clear of every
  // control and of the picture; a long address is cut at the strip's end.
  SceneObject& addressStrip = panel(bar, "TraceStrip", 40, 118, 380, 44);
  addressStrip.addComponent<RectMask>();
  Text& address = text(panel(addressStrip, "TraceText"), 18, Card);
  address.alignment = TextAnchor::MiddleLeft;
  address.wrap = false;
  parts.TraceText = &address;

  SceneObject& pleaseUpdate =
      notice(video, "PleaseUpdateApp", "يرجى تحديث التطبيق", Sky, "PleaseUpdateAppCloseBTN");
  pleaseUpdate.setActive(false);
  parts.PleaseUpdateApp = &pleaseUpdate;

  // Back to the list: back points right, where a right-to-left reader came from.
  main.BackBTN = &iconButton(canvas, "BackBTN", {1, 1}, {Touch, Touch}, {}, Stop, BackArrow,
                             captionInk(Stop), ArrowInset, [&main] { main.ShowUnitPanel(); })
                      .object();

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

  // For whoever tunes the app, over everything at the bottom left: the frame rate, and the ad
  // status above it; hidden with the meter unless the setting shows them.
  SceneObject& meter = placed(canvas, "FpsMeter", {0, 0}, {160, 36}, {8, 8});
  Text& rate = text(meter, 22, Ink, true);
  rate.alignment = TextAnchor::MiddleLeft;
  Text& status = text(placed(meter, "StatusText", {0, 1}, {640, 36}, {0, 36}), 22, Ink, true);
  status.alignment = TextAnchor::MiddleLeft;
  status.wrap = false;
  adsController.fpsMeter = &rate;
  adsController.statusText = &status;
  adsController.showFpsMeter = AppSettings::current().showFpsMeter;
  meter.setActive(adsController.showFpsMeter);

  // The buttons along the top of both views, in as many rows as the window's width asks for; the
  // title bar, and with it the lessons, below them. After the canvas's other components, which
  // show and hide them in their per-frame work; placed now too, since a button shown by a routine
  // (ads switched on) stands where it was placed last until the next frame's pass.
  auto& corners = canvas.addComponent<CornerButtonsFit>();
  for (SceneObject* o : {main.CloseBTN.get(), &qualityBtn.object(), &drawBoard.object(),
                         &book.object(), &parentsCorner.object()})
    corners.fromLeft.push_back(o->getComponent<LayoutRect>());
  for (SceneObject* o : {main.BackBTN.get(), main.mainScreenAdsBtn.get(), main.TarvelButton.get()})
    corners.fromRight.push_back(o->getComponent<LayoutRect>());
  corners.below = titleBar.getComponent<LayoutRect>();
  corners.update();
}

}  // namespace scenes
