#include "scenes/MainScene.h"

#include <functional>
#include <memory>
#include <string>

#include "ads/GoogleAdMobController.h"
#include "arabic/FixMyArabic.h"
#include "lessons/LessonHanderl.h"
#include "platform/engine/Scene.h"
#include "platform/media/VideoPlayer.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "scenes/LessonGridFit.h"
#include "scenes/LessonPanel.h"
#include "shell/MainHandeler.h"
#include "video/UpdateYoutubeURL.h"
#include "video/VideoProgressBar.h"

namespace scenes {

using namespace engine;

namespace {

// Palette: warm paper behind bright lesson colours, dark ink for titles.
const Color Paper = Color::fromBytes(255, 248, 228);
const Color Card = Color::fromBytes(255, 255, 255);
const Color Ink = Color::fromBytes(40, 52, 90);
const Color Night = Color::fromBytes(18, 20, 28);
const Color Shade = Color::fromBytes(0, 0, 0, 150);
const Color Go = Color::fromBytes(46, 188, 142);
const Color Stop = Color::fromBytes(237, 93, 84);
const Color Sky = Color::fromBytes(25, 178, 235);
const Color Sun = Color::fromBytes(251, 214, 22);

// Every control is at least this big in canvas units, for small fingers.
constexpr float Touch = 96;
constexpr float ControlsHeight = 150;

SceneObject& panel(SceneObject& parent, std::string name) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().stretch();
  return o;
}

Image& box(SceneObject& o, Color color, float radius = 0) {
  auto& image = o.addComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Text& label(SceneObject& parent, std::string name, std::string text, int size, Color color,
            bool bold = false) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().stretch();
  auto& t = o.addComponent<Text>();
  t.setText(std::move(text));
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  t.raycastTarget = false;
  o.addComponent<arabic::FixMyArabic>();  // leaves texts without Arabic letters alone
  return t;
}

// A rounded button with a centred caption; `action` runs on click.
SceneObject& button(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
                    Color color, std::string caption, int fontSize, std::function<void()> action) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().place(anchor, size, position);
  box(o, color, std::min(size.x, size.y) / 4);
  auto& b = o.addComponent<Button>();
  if (action) b.onClick.addListener(std::move(action));
  label(o, "Label", std::move(caption), fontSize, Card, true);
  return o;
}

// A notice over everything: a dimmed screen, a card with a message and a close button.
SceneObject& notice(SceneObject& parent, std::string name, std::string message, Color accent,
                    std::string closeName) {
  SceneObject& o = panel(parent, std::move(name));
  box(o, Shade);  // also swallows touches meant for what lies below
  SceneObject& card = o.addChild("Card");
  card.addComponent<LayoutRect>().place({0.5f, 0.5f}, {640, 320});
  box(card, Card, 32);
  SceneObject& text = card.addChild("Message");
  text.addComponent<LayoutRect>().stretch(30, 130, 30, 30);
  auto& t = text.addComponent<Text>();
  t.setText(std::move(message));
  t.fontSize = 40;
  t.color = Ink;
  t.bold = true;
  t.raycastTarget = false;
  text.addComponent<arabic::FixMyArabic>();
  button(card, std::move(closeName), {0.5f, 0}, {220, Touch}, {0, 20}, accent, "حسنا", 36,
         [&o] { o.setActive(false); });
  return o;
}

std::shared_ptr<const SceneObject> lessonButtonTemplate() {
  auto o = std::make_shared<SceneObject>("LessonBTNPrefApp");
  o->addComponent<LayoutRect>();
  box(*o, Card, 28);
  o->addComponent<Button>();
  SceneObject& title = o->addChild("Title");
  title.addComponent<LayoutRect>().stretch(12, 12, 12, 60);
  auto& t = title.addComponent<Text>();
  t.fontSize = 34;
  t.color = Card;
  t.bold = true;
  t.raycastTarget = false;
  title.addComponent<arabic::FixMyArabic>();
  // The number sits in a round badge at the top right, where a right-to-left reader starts.
  SceneObject& badge = o->addChild("NumberBadge");
  badge.addComponent<LayoutRect>().place({1, 1}, {60, 60}, {-10, -10});
  box(badge, Card, 30).raycastTarget = false;
  label(badge, "Number", "", 32, Ink, true);
  return o;
}

}  // namespace

void buildMainScene(Scene& scene) {
  SceneObject& canvas = scene.root().addChild("Canvas");
  canvas.addComponent<Canvas>();
  canvas.addComponent<LayoutRect>();
  auto& main = canvas.addComponent<MainHandeler>();
  main.googleAdMobController = &canvas.addComponent<GoogleAdMobController>();

  SceneObject& backGrounds = panel(canvas, "BackGrounds");
  box(backGrounds, Paper);
  main.BackGrounds = &backGrounds;

  // The list view.
  SceneObject& unitPanel = panel(canvas, "UnitPanel");
  main.UnitPanel = &unitPanel;
  SceneObject& titleBar = unitPanel.addChild("TitleBar");
  auto& titleRect = titleBar.addComponent<LayoutRect>();
  titleRect.anchorMin = {0, 1};
  titleRect.anchorMax = {1, 1};
  titleRect.pivot = {0.5f, 1};
  // Below the row of corner buttons, across the whole width, so it holds on a narrow phone too.
  titleRect.offsetMin = {24, -250};
  titleRect.offsetMax = {-24, -140};
  box(titleBar, Card, 40);
  SceneObject& unitTitle = titleBar.addChild("UnitTitle");
  unitTitle.addComponent<LayoutRect>().stretch(Touch + 30, 0, Touch + 30, 0);
  auto& unitTitleText = unitTitle.addComponent<Text>();
  unitTitleText.fontSize = 60;
  unitTitleText.color = Ink;
  unitTitleText.bold = true;
  unitTitleText.raycastTarget = false;
  unitTitle.addComponent<arabic::FixMyArabic>();
  main.UnitTitle = &unitTitleText;
  // Right to left: the previous unit is on the right, the next on the left.
  button(titleBar, "PrevUnitBTN", {1, 0.5f}, {Touch, Touch}, {-12, 0}, Sky, ">", 48,
         [&main] { main.PrevUnit(); });
  button(titleBar, "NextUnitBTN", {0, 0.5f}, {Touch, Touch}, {12, 0}, Sky, "<", 48,
         [&main] { main.NextUnit(); });

  SceneObject& lessons = unitPanel.addChild("LessonBTNPanel");
  lessons.addComponent<LayoutRect>().stretch(40, 30, 40, 280);
  auto& grid = lessons.addComponent<GridLayout>();
  grid.spacing = {24, 24};
  grid.rightToLeft = true;
  lessons.addComponent<LessonGridFit>();
  main.LessonBTNPanel = &lessons;
  main.LessonBTNPrefApp = lessonButtonTemplate();

  // Corner buttons of the list view.
  SceneObject& closeBtn = button(canvas, "CloseBTN", {0, 1}, {Touch, Touch}, {24, -32}, Stop, "X",
                                 44, [&main] { main.CloseApp(); });
  main.CloseBTN = &closeBtn;
  SceneObject& qualityBtn =
      button(canvas, "ChangeQuiltyBTN", {0, 1}, {Touch, Touch}, {132, -32}, Sky, "HD", 34, nullptr);
  main._ChangeQuiltyBTN = &qualityBtn;
  main.mainScreenAdsBtn = &button(canvas, "mainScreenAdsBtn", {1, 1}, {Touch, Touch}, {-24, -32},
                                  Sun, "★", 44, nullptr);
  main.TarvelButton =
      &button(canvas, "TarvelButton", {1, 1}, {Touch, Touch}, {-132, -32}, Go, "✈", 44, nullptr);

  // The video view.
  SceneObject& video = panel(canvas, "YoutubePlayerContainer");
  box(video, Night);
  main.YoutubePlayerContainer = &video;
  auto& parts = video.addComponent<UpdateYoutubeURL>();
  main._UpdateYoutubeURL = &parts;

  SceneObject& picture = panel(video, "VedioImageRectTransform");
  main.VedioImageRectTransform = picture.getComponent<LayoutRect>();
  // The picture stays clear of the controls bar below it.
  SceneObject& area = picture.addChild("VideoArea");
  area.addComponent<LayoutRect>().stretch(0, ControlsHeight, 0, 0);
  SceneObject& playerObject = area.addChild("YoutubePlayer");
  playerObject.addComponent<LayoutRect>().stretch();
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
  SceneObject& bar = controls.addChild("ControlsBar");
  auto& barRect = bar.addComponent<LayoutRect>();
  barRect.anchorMin = {0, 0};
  barRect.anchorMax = {1, 0};
  barRect.pivot = {0.5f, 0};
  barRect.offsetMin = {0, 0};
  barRect.offsetMax = {0, ControlsHeight};
  box(bar, Shade);

  SceneObject& track = bar.addChild("ProgressTrack");
  auto& trackRect = track.addComponent<LayoutRect>();
  trackRect.anchorMin = {0, 1};
  trackRect.anchorMax = {1, 1};
  trackRect.pivot = {0.5f, 1};
  trackRect.offsetMin = {40, -44};
  trackRect.offsetMax = {-40, -16};
  box(track, Color::fromBytes(255, 255, 255, 70), 14).raycastTarget = false;
  SceneObject& fill = track.addChild("progress");
  fill.addComponent<LayoutRect>().stretch();
  auto& fillImage = box(fill, Sun);
  fillImage.type = Image::Type::Filled;
  fillImage.fillAmount = 0;
  fill.addComponent<VideoProgressBar>().videoPlayer = &player;
  // An invisible strip taller than the bar takes the touches and hands them up to it.
  SceneObject& strip = fill.addChild("TouchStrip");
  strip.addComponent<LayoutRect>().stretch(0, -24, 0, -24);
  box(strip, {1, 1, 1, 0});

  SceneObject& nextPrev = bar.addChild("next_prev_btn");
  auto& nextPrevRect = nextPrev.addComponent<LayoutRect>();
  nextPrevRect.place({0.5f, 0}, {2 * Touch + 40, Touch}, {0, 6});
  // Right to left: the next part is on the left.
  button(nextPrev, "nextVedioPartBTN", {0, 0.5f}, {Touch, Touch}, {0, 0}, Sky, "<", 48,
         [&parts] { parts.nextVedioPart(); });
  button(nextPrev, "prevVedioPartBTN", {1, 0.5f}, {Touch, Touch}, {0, 0}, Sky, ">", 48,
         [&parts] { parts.prevVedioPart(); });
  parts.next_prev_btn = &nextPrev;

  SceneObject& questions = button(bar, "showQuestionsBTN", {1, 0}, {300, Touch}, {-40, 6}, Go,
                                  "الأسئلة", 44, [&main] { main.startQuestions(); });
  main._showQuestionsBTN = &questions;

  SceneObject& traceText = bar.addChild("TraceText");
  traceText.addComponent<LayoutRect>().place({0, 0}, {400, 40}, {40, 40});
  auto& traceWidget = traceText.addComponent<Text>();
  traceWidget.fontSize = 18;
  traceWidget.color = Card;
  traceWidget.raycastTarget = false;
  parts.TraceText = &traceWidget;

  SceneObject& pleaseUpdate =
      notice(video, "PleaseUpdateApp", "يرجى تحديث التطبيق", Sky, "PleaseUpdateAppCloseBTN");
  pleaseUpdate.setActive(false);
  parts.PleaseUpdateApp = &pleaseUpdate;

  SceneObject& back = button(canvas, "BackBTN", {1, 1}, {Touch, Touch}, {-24, -32}, Stop, ">", 48,
                             [&main] { main.ShowUnitPanel(); });
  main.BackBTN = &back;

  // The lesson screen, over the video view.
  SceneObject& lessonPanel = buildLessonPanel(canvas);
  main.AllLessonsPannel = &lessonPanel;
  main._LessonHanderl = lessonPanel.getComponent<LessonHanderl>();

  // Notices, over everything.
  SceneObject& quality = panel(canvas, "QualityPanel");
  box(quality, Shade);
  SceneObject& choices = quality.addChild("Card");
  choices.addComponent<LayoutRect>().place({0.5f, 0.5f}, {600, 360});
  box(choices, Card, 32);
  const char* qualities[] = {"360", "480", "720"};
  for (int i = 0; i < 3; ++i)
    button(choices, "QualityChoice" + std::to_string(i), {0.5f, 1}, {160, Touch},
           {(i - 1) * 180.f, -50}, Sky, qualities[i], 36, [&main, &quality, i] {
             main.ChangeYoutubeQuality(i);
             quality.setActive(false);
           });
  button(choices, "QualityCloseBTN", {0.5f, 0}, {220, Touch}, {0, 30}, Stop, "X", 40,
         [&quality] { quality.setActive(false); });
  main.QualityPanel = &quality;
  qualityBtn.getComponent<Button>()->onClick.addListener([&quality] { quality.setActive(true); });

  main.NoInternetPanel = &notice(canvas, "NoInternetPanel", "هذا الدرس يحتاج إلى الإنترنت", Stop,
                                 "NoInternetCloseBTN");

  SceneObject& warning = canvas.addChild("Warnnig_Ads_MSG");
  warning.addComponent<LayoutRect>().place({0.5f, 0.5f}, {420, 120});
  box(warning, Sun, 30);
  label(warning, "Message", "إعلان", 48, Ink, true);
  warning.setActive(false);
  main.Warnnig_Ads_MSG = &warning;
}

}  // namespace scenes
