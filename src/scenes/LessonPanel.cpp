#include "scenes/LessonPanel.h"

#include <functional>
#include <string>

#include "arabic/FixMyArabic.h"
#include "lessons/LessonHanderl.h"
#include "lessons/SoundPlayer.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "shell/MainHandeler.h"

namespace scenes {

using namespace engine;

namespace {

// The screen is laid out for the smallest canvas the app meets: a phone in landscape (about
// 1410 x 650 layout units) and a phone in portrait (720 units wide). Everything hangs from the
// top except the navigation bar, which sits on the bottom edge.
const Color Paper = Color::fromBytes(255, 248, 228);
const Color Card = Color::fromBytes(255, 255, 255);
const Color Ink = Color::fromBytes(40, 52, 90);
const Color Go = Color::fromBytes(46, 188, 142);
const Color Stop = Color::fromBytes(237, 93, 84);
const Color Sky = Color::fromBytes(25, 178, 235);
const Color Grape = Color::fromBytes(142, 99, 206);
const Color Shade = Color::fromBytes(0, 0, 0, 215);

constexpr float ColumnWidth = 680;  // fits a portrait phone
constexpr float TopBar = 84;
constexpr float HeaderTop = 86, HeaderHeight = 50;
constexpr float SubTextTop = 138, SubTextHeight = 96;
constexpr float PictureBottom = 414, PictureHeight = 176;
constexpr float QuestionTop = 418, QuestionHeight = 118;
constexpr float NavHeight = 92;
constexpr int ChoiceCount = 4;

Image& box(SceneObject& o, Color color, float radius = 0) {
  auto& image = o.addComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

Text& text(SceneObject& o, int size, Color color, bool bold, bool arabic) {
  auto& t = o.addComponent<Text>();
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  t.raycastTarget = false;
  if (arabic) o.addComponent<arabic::FixMyArabic>();
  return t;
}

// A caption stretched over its parent.
Text& caption(SceneObject& parent, std::string words, int size, Color color) {
  SceneObject& o = parent.addChild("Label");
  o.addComponent<LayoutRect>().stretch(6, 4, 6, 4);
  Text& t = text(o, size, color, true, true);
  t.setText(std::move(words));
  return t;
}

Button& button(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
               Color color, std::string words, int fontSize) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().place(anchor, size, position);
  box(o, color, std::min(size.x, size.y) / 4);
  auto& b = o.addComponent<Button>();
  caption(o, std::move(words), fontSize, Card);
  return b;
}

SceneObject& area(SceneObject& parent, std::string name) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().stretch();
  return o;
}

// An answer mark: a round badge with a sign.
SceneObject& mark(SceneObject& parent, std::string name, Color color, std::string sign) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().place({0.5f, 1}, {84, 84}, {300, -(PictureBottom - 92)});
  box(o, color, 42).raycastTarget = false;
  SceneObject& s = o.addChild("Sign");
  s.addComponent<LayoutRect>().stretch();
  text(s, 52, Card, true, false).setText(std::move(sign));
  o.setActive(false);
  return o;
}

void buildTopBar(SceneObject& panel, LessonHanderl& h) {
  SceneObject& bar = panel.addChild("TopBar");
  auto& rect = bar.addComponent<LayoutRect>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.offsetMin = {0, -TopBar};
  rect.offsetMax = {0, 0};
  box(bar, Card).raycastTarget = false;

  button(bar, "CloseLessonBTN", {0, 1}, {80, 76}, {6, -4}, Stop, "X", 40).onClick.addListener([] {
    Scene* scene = SceneManager::current();
    if (auto* main = scene ? scene->findComponent<MainHandeler>() : nullptr) main->closeQuestions();
  });

  // Auto-play: a check box beside its caption.
  SceneObject& autoPlay = bar.addChild("AoutPToggleCom");
  autoPlay.addComponent<LayoutRect>().place({0, 1}, {150, 76}, {92, -4});
  box(autoPlay, Sky, 19);
  auto& toggle = autoPlay.addComponent<Toggle>();
  SceneObject& boxObject = autoPlay.addChild("CheckBox");
  boxObject.addComponent<LayoutRect>().place({0, 0.5f}, {44, 44}, {10, 0});
  box(boxObject, Card, 8).raycastTarget = false;
  SceneObject& check = boxObject.addChild("Checkmark");
  check.addComponent<LayoutRect>().stretch(8, 8, 8, 8);
  toggle.graphic = &box(check, Go, 5);
  check.getComponent<Image>()->raycastTarget = false;
  SceneObject& autoLabel = autoPlay.addChild("Label");
  autoLabel.addComponent<LayoutRect>().stretch(58, 4, 6, 4);
  text(autoLabel, 24, Card, true, true).setText("تِلْقَائِيّ");
  toggle.onValueChanged.addListener([&h](bool on) { h.SetAutoPlay(on); });
  h.AoutPToggleCom = &toggle;

  button(bar, "RepeatBTN", {1, 1}, {80, 76}, {-6, -4}, Grape, "↻", 44).onClick.addListener([&h] {
    h.RepeateParagraph();
  });

  SceneObject& title = bar.addChild("LessonNameTextObject");
  auto& titleRect = title.addComponent<LayoutRect>();
  titleRect.anchorMin = {0, 0};
  titleRect.anchorMax = {1, 1};
  titleRect.offsetMin = {250, 4};
  titleRect.offsetMax = {-94, -4};
  h.LessonNameTextObject = &text(title, 30, Ink, true, true);
}

void buildQuestions(SceneObject& panel, LessonHanderl& h) {
  SceneObject& questions = panel.addChild("QuestionArea");
  questions.addComponent<LayoutRect>().place({0.5f, 1}, {ColumnWidth, QuestionHeight},
                                             {0, -QuestionTop});

  SceneObject& tf = area(questions, "TF_Panel");
  h.TF_Panel = &tf;
  h.TrueButton = &button(tf, "TrueButton", {0.5f, 0.5f}, {240, 100}, {140, 0}, Go, "صَحّ", 40);
  h.FalseButton = &button(tf, "FalseButton", {0.5f, 0.5f}, {240, 100}, {-140, 0}, Stop, "خَطَأ", 40);

  // Choice 1 is the rightmost: the learner reads from the right.
  const float choiceWidth = (ColumnWidth - 3 * 12) / ChoiceCount;
  auto choiceX = [&](int i) { return (1.5f - i) * (choiceWidth + 12); };
  SceneObject& mcq = area(questions, "MCQ_Panel");
  h.MCQ_Panel = &mcq;
  for (int i = 0; i < ChoiceCount; ++i) {
    Button& b = button(mcq, "ChoiceButton" + std::to_string(i + 1), {0.5f, 0.5f},
                       {choiceWidth, 100}, {choiceX(i), 0}, Card, "", 30);
    h.ChoosesTextBTNArray.push_back(&b.object());
  }

  SceneObject& pictures = area(questions, "MCQImgePanel");
  h.MCQImgePanel = &pictures;
  for (int i = 0; i < ChoiceCount; ++i) {
    SceneObject& o = pictures.addChild("ImageChoice" + std::to_string(i + 1));
    o.addComponent<LayoutRect>().place({0.5f, 0.5f}, {QuestionHeight * 4 / 3, QuestionHeight},
                                       {choiceX(i), 0});
    auto& raw = o.addComponent<RawImage>();
    auto& b = o.addComponent<Button>();
    b.colors.highlightedColor = {0.9f, 0.95f, 1, 1};
    h.ChoosesImageComponnetArray.push_back(&raw);
    h.ChoRawImageBTNsArray.push_back(&b);
  }

  SceneObject& complete = area(questions, "CompleteAnsPanel");
  h.CompleteAnsPanel = &complete;
  SceneObject& field = complete.addChild("CompleteInputTextField");
  field.addComponent<LayoutRect>().place({0.5f, 0.5f}, {320, 90}, {170, 0});
  box(field, Card, 16);
  auto& input = field.addComponent<InputField>();
  SceneObject& typed = field.addChild("Text");
  typed.addComponent<LayoutRect>().stretch(16, 6, 16, 6);
  input.textComponent = &text(typed, 34, Ink, true, true);
  h.CompleteInputTextField = &input;
  h.ShowMyAnsweButton = &button(complete, "ShowMyAnsweButton", {0.5f, 0.5f}, {160, 90}, {-80, 0},
                                Grape, "الْجَوَاب", 28);
  h.CheckMyAnsweButton =
      &button(complete, "CheckMyAnsweButton", {0.5f, 0.5f}, {160, 90}, {-255, 0}, Go, "تَحَقَّقْ", 28);
}

void buildNavigation(SceneObject& panel, LessonHanderl& h) {
  SceneObject& bar = panel.addChild("NavBar");
  auto& rect = bar.addComponent<LayoutRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  rect.offsetMin = {0, 0};
  rect.offsetMax = {0, NavHeight};
  // Forward is to the left for a right-to-left reader.
  const float w = 136, y = 0;
  h.PrevParagraphButton =
      &button(bar, "PrevParagraphButton", {0.5f, 0.5f}, {w, 80}, {285, y}, Sky, ">>", 36);
  h.PrevButton = &button(bar, "PrevButton", {0.5f, 0.5f}, {w, 80}, {140, y}, Sky, ">", 40);
  h.NextButton = &button(bar, "NextButton", {0.5f, 0.5f}, {w, 80}, {-140, y}, Go, "<", 40);
  h.NextParagraphButton =
      &button(bar, "NextParagraphButton", {0.5f, 0.5f}, {w, 80}, {-285, y}, Go, "<<", 36);
  SceneObject& counter = bar.addChild("CurentStepText");
  counter.addComponent<LayoutRect>().place({0.5f, 0.5f}, {140, 80});
  h.CurentStepText = &text(counter, 30, Ink, true, false);
}

}  // namespace

SceneObject& buildLessonPanel(SceneObject& parent) {
  SceneObject& panel = parent.addChild("AllLessonsPannel");
  panel.addComponent<LayoutRect>().stretch();
  box(panel, Paper);  // also keeps touches from the video view below
  auto& h = panel.addComponent<LessonHanderl>();
  auto& player = panel.addComponent<SoundPlayer>();

  buildTopBar(panel, h);

  SceneObject& header = panel.addChild("HeaderTextObject");
  auto& headerRect = header.addComponent<LayoutRect>();
  headerRect.anchorMin = {0, 1};
  headerRect.anchorMax = {1, 1};
  headerRect.pivot = {0.5f, 1};
  headerRect.offsetMin = {20, -HeaderTop - HeaderHeight};
  headerRect.offsetMax = {-20, -HeaderTop};
  h.HeaderTextObject = &text(header, 34, Grape, true, true);

  // Grows downwards over the picture area when a plain step has no picture.
  SceneObject& subText = panel.addChild("ParegraphSubTextObject");
  subText.addComponent<LayoutRect>().place({0.5f, 1}, {ColumnWidth, SubTextHeight},
                                           {0, -SubTextTop});
  h.ParegraphSubTextObject = &text(subText, 30, Ink, false, true);

  // Grows upwards over the sub-text area when a step shows only its picture. A tap shows it
  // full screen.
  SceneObject& picture = panel.addChild("ImageContainer");
  auto& pictureRect = picture.addComponent<LayoutRect>();
  pictureRect.place({0.5f, 1}, {PictureHeight * 4 / 3, PictureHeight}, {0, -PictureBottom});
  pictureRect.pivot = {0.5f, 0};
  pictureRect.setAnchoredPosition({0, -PictureBottom});
  picture.addComponent<RawImage>();
  picture.addComponent<AspectRatioFitter>().aspectMode =
      AspectRatioFitter::AspectMode::HeightControlsWidth;
  auto& zoom = picture.addComponent<Button>();
  zoom.colors.highlightedColor = {1, 1, 1, 1};
  zoom.onClick.addListener([&h] { h.ShowFullScreenPicture(); });
  h.ImageContainer = &picture;

  buildQuestions(panel, h);
  h.right_AnswersCaseImageObject = &mark(panel, "right_AnswersCaseImageObject", Go, "✓");
  h.wrog_AnswersCaseImageObject = &mark(panel, "wrog_AnswersCaseImageObject", Stop, "✗");
  buildNavigation(panel, h);

  SceneObject& effects = panel.addChild("right_wrong_SoundEffectGameObgict");
  effects.addComponent<AudioSource>().playOnAwake = false;
  h.right_wrong_SoundEffectGameObgict = &effects;
  SceneObject& sounds = panel.addChild("GeneralAudioSource");
  player.GeneralAudioSource = &sounds.addComponent<AudioSource>();
  player.GeneralAudioSource->playOnAwake = false;

  // The developer's on-screen trace: kept, never shown to the learner.
  SceneObject& trace = panel.addChild("TraceTXT");
  trace.addComponent<LayoutRect>().stretch();
  h.TraceTXT = &text(trace, 14, Ink, false, false);
  player.TraceTXT = h.TraceTXT;
  trace.setActive(false);

  SceneObject& backdrop = panel.addChild("FullScreenBackdrop");
  backdrop.addComponent<LayoutRect>().stretch();
  box(backdrop, Shade);
  backdrop.addComponent<Button>().onClick.addListener([&h] { h.HideFullScreenPicture(); });
  backdrop.setActive(false);
  h.FullScreenBackdrop = &backdrop;
  SceneObject& full = panel.addChild("ImageContainer_FullScreen");
  full.addComponent<LayoutRect>().stretch(20, 20, 20, 20);
  full.addComponent<RawImage>();
  full.addComponent<AspectRatioFitter>().aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  full.addComponent<Button>().onClick.addListener([&h] { h.HideFullScreenPicture(); });
  full.setActive(false);
  h.ImageContainer_FullScreen = &full;

  panel.setActive(false);
  return panel;
}

}  // namespace scenes
