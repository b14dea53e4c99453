#include "scenes/LessonPanel.h"

#include <algorithm>
#include <functional>
#include <string>

#include "catalog/iStaticVars.h"
#include "lessons/ConnectDrag.h"
#include "lessons/LessonHanderl.h"
#include "lessons/PraisePopup.h"
#include "lessons/SoundPlayer.h"
#include "lessons/TraceBoard.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Outline.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/LessonScreenLayout.h"
#include "scenes/SceneKit.h"
#include "shell/MainHandeler.h"

namespace scenes {

using namespace engine;
using namespace palette;

namespace {

using namespace lessonScreen;

constexpr int AnswerCharacterLimit = 64;
// A letter large enough to tell its shape: on the letter tiles, and on a connect item as the
// least; a letter's form alone there is larger still.
constexpr int LetterFontSize = 72;
constexpr int FormFontSize = 100;
// Tiles for the answer's letter and three others, and one that deletes: a row of five fills the
// narrowest answer row.
constexpr int TileCount = 4;
constexpr float TileGap = (ColumnWidth - (TileCount + 1) * MainTouch) / TileCount;

// Captions keep clear of their button's edges, so that a long answer wraps inside its button.
constexpr Vec2 CaptionMargin = {6, 4};

// An answer mark: a round badge with a sign. It stands by the chosen answer (MarkPlace.cpp);
// without one on the top left corner of the answers (LessonScreenLayout puts it there).
SceneObject& mark(SceneObject& parent, std::string name, Color color, std::string sign) {
  SceneObject& o = placed(parent, std::move(name), {0.5f, 1}, {84, 84});
  box(o, color, 42).raycastTarget = false;
  text(panel(o, "Sign"), 52, Card, true).setText(std::move(sign));
  o.setActive(false);
  return o;
}

void buildTopBar(SceneObject& lessonPanel, LessonHanderl& h) {
  SceneObject& bar = topBand(lessonPanel, "TopBar", 0, 0, TopBar);
  box(bar, Card).raycastTarget = false;

  // The close control has the left corner to itself, away from auto-play and repeat on the right,
  // so a child reaching for auto-play never ends the lesson.
  button(bar, "CloseLessonBTN", {0, 1}, {Touch, Touch}, {6, -6}, Stop, {"X", 44, CaptionMargin},
         [] {
           Scene* scene = SceneManager::current();
           if (auto* main = scene ? scene->findComponent<MainHandeler>() : nullptr)
             main->closeQuestions();
         });

  // Auto-play: a check box beside its caption.
  SceneObject& autoPlay = placed(bar, "AoutPToggleCom", {1, 1}, {160, Touch}, {-Touch - 22, -6});
  box(autoPlay, Sky, 19);
  auto& toggle = autoPlay.addComponent<Toggle>();
  SceneObject& boxObject = placed(autoPlay, "CheckBox", {0, 0.5f}, {44, 44}, {10, 0});
  box(boxObject, Card, 8).raycastTarget = false;
  SceneObject& check = panel(boxObject, "Checkmark", 8, 8, 8, 8);
  toggle.graphic = &box(check, Go, 5);
  check.getComponent<Image>()->raycastTarget = false;
  // Its picture at the right end, where the caption starts, for a child who cannot read it.
  pictureIn(placed(autoPlay, "Icon", {1, 0.5f}, {40, 40}, {-6, 0}), "icons/AutoPlay",
            captionInk(Sky));
  arabicText(panel(autoPlay, "Label", 56, 4, 48, 4), 20, captionInk(Sky), true).setText("تِلْقَائِيّ");
  toggle.onValueChanged.addListener([&h](bool on) { h.SetAutoPlay(on); });
  h.AoutPToggleCom = &toggle;

  button(bar, "RepeatBTN", {1, 1}, {Touch, Touch}, {-6, -6}, Grape, {"↻", 48, CaptionMargin},
         [&h] { h.RepeateParagraph(); });

  // One line in the room the bar's controls leave it, made smaller where that is too narrow
  // (LessonScreenLayout fits it).
  h.LessonNameTextObject =
      &arabicText(panel(bar, "LessonNameTextObject", Touch + 16, 4, Touch + 192, 4), 30, Ink, true);
  h.LessonNameTextObject->wrap = false;
}

// A child of a fixed height across its parent's width, `top` below the parent's top edge, its
// sides inset by `left` and `right`.
SceneObject& row(SceneObject& parent, std::string name, float top, float height, float left = 0,
                 float right = 0) {
  SceneObject& o = topBand(parent, std::move(name), 0, top, height);
  auto& rect = *o.getComponent<LayoutRect>();
  rect.offsetMin.x = left;
  rect.offsetMax.x = -right;
  return o;
}

// The answers of every kind of question, in one area; LessonScreenLayout places the area, its rows
// and the choices in them.
void buildQuestions(SceneObject& lessonPanel, LessonHanderl& h) {
  SceneObject& questions = placed(lessonPanel, "QuestionArea", {0.5f, 1}, {ColumnWidth, 0});

  SceneObject& tf = panel(questions, "TF_Panel");
  h.TF_Panel = &tf;
  SceneObject& tfRow = row(tf, "Row", 0, MainTouch);
  h.TrueButton = &button(tfRow, "TrueButton", {0.5f, 0.5f}, {240, MainTouch}, {140, 0}, Go,
                         {"صَحّ", 40, CaptionMargin, "icons/Check"});
  h.FalseButton = &button(tfRow, "FalseButton", {0.5f, 0.5f}, {240, MainTouch}, {-140, 0}, Stop,
                          {"خَطَأ", 40, CaptionMargin, "icons/Cross"});

  SceneObject& mcq = panel(questions, "MCQ_Panel");
  h.MCQ_Panel = &mcq;
  SceneObject& mcqRow = row(mcq, "Row", 0, MainTouch);
  for (int i = 0; i < ChoiceCount; ++i) {
    Button& b = button(mcqRow, "ChoiceButton" + std::to_string(i + 1), {0.5f, 0.5f},
                       {MainTouch, MainTouch}, {}, Card, {"", 30, CaptionMargin});
    h.ChoosesTextBTNArray.push_back(&b.object());
  }

  SceneObject& pictures = panel(questions, "MCQImgePanel");
  h.MCQImgePanel = &pictures;
  SceneObject& pictureRow = row(pictures, "Row", 0, MainTouch);
  for (int i = 0; i < ChoiceCount; ++i) {
    SceneObject& o = placed(pictureRow, "ImageChoice" + std::to_string(i + 1), {0.5f, 0.5f},
                            {MainTouch, MainTouch});
    auto& raw = o.addComponent<RawImage>();
    auto& b = o.addComponent<Button>();
    b.colors.highlightedColor = {0.9f, 0.95f, 1, 1};
    h.ChoosesImageComponnetArray.push_back(&raw);
    h.ChoRawImageBTNsArray.push_back(&b);
  }

  // The field with its controls on the left, and under it the letter tiles.
  SceneObject& complete = panel(questions, "CompleteAnsPanel");
  h.CompleteAnsPanel = &complete;
  SceneObject& fieldRow = row(complete, "FieldRow", 0, MainTouch);
  h.CheckMyAnsweButton = &button(fieldRow, "CheckMyAnsweButton", {0, 0.5f}, {160, MainTouch},
                                 {0, 0}, Go, {"تَحَقَّقْ", 28, CaptionMargin, "icons/Check"});
  h.ShowMyAnsweButton = &button(fieldRow, "ShowMyAnsweButton", {0, 0.5f}, {160, Touch}, {172, 0},
                                Grape, {"الْجَوَاب", 28, CaptionMargin, "icons/Eye"});
  SceneObject& field = row(fieldRow, "CompleteInputTextField", (MainTouch - Touch) / 2, Touch, 344);
  box(field, Card, 16);
  auto& input = field.addComponent<InputField>();
  // An answer is a letter or a word; the limit keeps a held key from filling the field without end.
  input.characterLimit = AnswerCharacterLimit;
  input.textComponent = &arabicText(panel(field, "Text", 16, 6, 16, 6), 44, Ink, true);
  h.CompleteInputTextField = &input;

  // The tiles show each letter alone, large; the first on the right, the delete tile last.
  SceneObject& tiles = row(complete, "LetterTiles", MainTouch + RowGap, MainTouch);
  auto& grid = tiles.addComponent<GridLayout>();
  grid.cellSize = {MainTouch, MainTouch};
  grid.spacing = {TileGap, TileGap};
  grid.rightToLeft = true;
  for (int i = 0; i < TileCount; ++i) {
    Button& tile = button(tiles, "LetterTile" + std::to_string(i + 1), {0.5f, 0.5f},
                          {MainTouch, MainTouch}, {}, Card, {"", LetterFontSize, {}});
    h.LetterTilesArray.push_back(&tile.object());
  }
  h.DeleteTileButton = &button(tiles, "DeleteTileButton", {0.5f, 0.5f}, {MainTouch, MainTouch}, {},
                               Stop, {"⌫", 56, {}});
}

// The connect question takes the picture and question rows down to the navigation bar: its first
// row at the top, the second at the bottom, and the lines of the joined pairs between and behind
// them, in ink: dark on the paper and apart from the teal of the word items, whose edges they
// join.
constexpr float ConnectLineWidth = 8;

void buildConnect(SceneObject& lessonPanel, LessonHanderl& h) {
  SceneObject& connect = panel(lessonPanel, "ConnectPanel");
  h.ConnectPanel = &connect;
  SceneObject& lines = panel(connect, "ConnectLines");
  for (int i = 0; i < ChoiceCount; ++i) {
    auto& line = panel(lines, "ConnectLine" + std::to_string(i + 1)).addComponent<LineWidget>();
    line.thickness = ConnectLineWidth;
    line.color = Ink;
    line.raycastTarget = false;
    h.ConnectLinesArray.push_back(&line);
  }
  auto& dragLine = panel(lines, "ConnectDragLine").addComponent<LineWidget>();
  dragLine.thickness = ConnectLineWidth;
  dragLine.color = Ink;
  dragLine.raycastTarget = false;
  h.ConnectDragLine = &dragLine;
  h.ConnectWordFontSize = LetterFontSize;
  h.ConnectFormFontSize = FormFontSize;

  const float itemWidth = (ColumnWidth - 3 * 12) / ChoiceCount;
  auto itemX = [&](int i) { return (1.5f - i) * (itemWidth + 12); };  // place 1 on the right
  auto row = [&](const char* name, float anchorY, int firstNumber,
                 std::vector<Handle<SceneObject>>& places) {
    SceneObject& r = placed(connect, name, {0.5f, anchorY}, {ColumnWidth, ConnectItemHeight});
    for (int i = 0; i < ChoiceCount; ++i) {
      SceneObject& item = placed(r, "ConnectItem" + std::to_string(firstNumber + i), {0.5f, 0.5f},
                                 {itemWidth, ConnectItemHeight}, {itemX(i), 0});
      box(item, Card, 16);
      item.addComponent<Button>();
      auto& drag = item.addComponent<ConnectDrag>();
      drag._LessonHanderl = &h;
      drag.PlaceID = firstNumber + i;
      auto& outline = item.addComponent<Outline>();
      outline.effectColor = Ink;
      outline.effectDistance = {0, 0};
      // A picture fills its item, which takes the picture's shape (LessonConnect.cpp).
      SceneObject& picture = panel(item, "Picture");
      picture.addComponent<RawImage>().raycastTarget = false;
      picture.addComponent<AspectRatioFitter>().aspectMode =
          AspectRatioFitter::AspectMode::FitInParent;
      label(item, "Label", "", LetterFontSize, Card, true);
      item.setActive(false);
      places.push_back(&item);
    }
  };
  row("ConnectFirstRow", 1, 1, h.ConnectFirstRowArray);
  row("ConnectSecondRow", 0, ChoiceCount + 1, h.ConnectSecondRowArray);
  connect.setActive(false);
}

constexpr float ArrowInset = 28;

void buildNavigation(SceneObject& lessonPanel, LessonHanderl& h) {
  SceneObject& bar = bottomBand(lessonPanel, "NavBar", NavHeight);
  // The next and previous step are the main actions; the paragraph jumps are smaller.
  // LessonScreenLayout lays out the row for the screen's width, forward on the left for a
  // right-to-left reader.
  const float w = NavButtonWidth;
  h.PrevParagraphButton = &button(bar, "PrevParagraphButton", {0.5f, 0.5f}, {w, Touch}, {}, Sky,
                                  {">>", 36, CaptionMargin});
  // The single steps show arrows drawn as pictures, each pointing where it goes: a text arrow
  // is mirrored in a right-to-left line and would point back.
  h.PrevButton = &iconButton(bar, "PrevButton", {0.5f, 0.5f}, {w, MainTouch}, {}, Sky,
                             "icons/Previous", captionInk(Sky), ArrowInset);
  h.NextButton = &iconButton(bar, "NextButton", {0.5f, 0.5f}, {w, MainTouch}, {}, Go, "icons/Next",
                             captionInk(Go), ArrowInset);
  h.NextParagraphButton = &button(bar, "NextParagraphButton", {0.5f, 0.5f}, {w, Touch}, {}, Go,
                                  {"<<", 36, CaptionMargin});
  h.CurentStepText = &arabicText(
      placed(bar, "CurentStepText", {0.5f, 0.5f}, {NavCounterWidth, MainTouch}), 30, Ink, true);
}

// The closing step: a card with the stars of this run and praise, and the ways on.
void buildLessonEnd(SceneObject& lessonPanel, LessonHanderl& h) {
  SceneObject& end = panel(lessonPanel, "LessonEndPanel");
  box(end, Shade);  // also keeps touches from the step below
  SceneObject& card = placed(end, "Card", {0.5f, 0.5f}, {640, 520});
  box(card, Card, 40);
  h.LessonEndStars =
      &text(topBand(card, "Stars", 20, 30, 130), 110, Color::fromBytes(230, 160, 0), true);
  label(topBand(card, "PraiseBand", 20, 170, 90), "Praise", "انْتَهَى الدَّرْسُ! أَحْسَنْتَ، أَحْسَنْتِ!", 40, Ink,
        true);
  auto mainScreen = [] {
    Scene* scene = SceneManager::current();
    return scene ? scene->findComponent<MainHandeler>() : nullptr;
  };
  button(card, "EndBackToListBTN", {0.5f, 0}, {260, MainTouch}, {145, 40}, Sky,
         {"الْقَائِمَة", 40, CaptionMargin, "icons/List"}, [mainScreen] {
           if (auto* main = mainScreen()) {
             main->closeQuestions();
             main->ShowUnitPanel();
           }
         });
  h.LessonEndNextLetter = &button(card, "EndNextLetterBTN", {0.5f, 0}, {260, MainTouch}, {-145, 40},
                                  Go, {"الْحَرْفُ التَّالِي", 40, CaptionMargin, "icons/Next"},
                                  [mainScreen] {
                                    if (auto* main = mainScreen()) {
                                      main->closeQuestions();
                                      main->PlayNextLetter();
                                    }
                                  })
                               .object();
  end.setActive(false);
  h.LessonEndPanel = &end;
}

}  // namespace

SceneObject& buildLessonPanel(SceneObject& parent) {
  SceneObject& lessonPanel = panel(parent, "AllLessonsPannel");
  box(lessonPanel, Paper);  // also keeps touches from the video view below
  auto& h = lessonPanel.addComponent<LessonHanderl>();
  auto& player = lessonPanel.addComponent<SoundPlayer>();

  buildTopBar(lessonPanel, h);

  h.HeaderTextObject = &arabicText(
      topBand(lessonPanel, "HeaderTextObject", 20, HeaderTop, HeaderHeight), 34, Grape, true);

  // Grows downwards over the picture area when a plain step has no picture.
  SceneObject& subText =
      placed(lessonPanel, "ParegraphSubTextObject", {0.5f, 1}, {ColumnWidth, 0}, {0, -SubTextTop});
  h.ParegraphSubTextObject = &arabicText(subText, 30, Ink);

  // Grows upwards over the sub-text area when a step shows only its picture. A tap shows it
  // full screen.
  SceneObject& picture = placed(lessonPanel, "ImageContainer", {0.5f, 1}, {0, 0});
  picture.addComponent<RawImage>();
  picture.addComponent<AspectRatioFitter>().aspectMode =
      AspectRatioFitter::AspectMode::HeightControlsWidth;
  auto& zoom = picture.addComponent<Button>();
  zoom.colors.highlightedColor = {1, 1, 1, 1};
  zoom.onClick.addListener([&h] { h.ShowFullScreenPicture(); });
  h.ImageContainer = &picture;
  // The tracing board lies over the picture of the letter, which the fitter sizes.
  SceneObject& board = panel(picture, "TraceBoard");
  box(board, {1, 1, 1, 0});  // takes the pen, shows nothing
  h.LetterTraceBoard = &board.addComponent<TraceBoard>();
  board.setActive(false);
  // The stars a traced letter earns, just below the picture.
  SceneObject& stars = placed(picture, "TraceStarsText", {0.5f, 0}, {300, 64}, {0, -36});
  h.TraceStarsText = &text(stars, 60, Sun, true);
  stars.setActive(false);

  buildQuestions(lessonPanel, h);
  buildConnect(lessonPanel, h);
  h.right_AnswersCaseImageObject = &mark(lessonPanel, "right_AnswersCaseImageObject", Go, "✓");
  h.wrog_AnswersCaseImageObject = &mark(lessonPanel, "wrog_AnswersCaseImageObject", Stop, "✗");
  buildNavigation(lessonPanel, h);

  // The praise after a right answer (LessonScreenLayout places it); the words suit a girl and a
  // boy alike ("great work").
  SceneObject& praise = placed(lessonPanel, "Praise", {0.5f, 1}, PraiseSize);
  box(praise, Sun, 40).raycastTarget = false;
  label(praise, "Words", "عَمَلٌ رَائِعٌ!", 56, captionInk(Sun), true);
  h.Praise = &praise.addComponent<PraisePopup>();
  praise.setActive(false);

  SceneObject& effects = lessonPanel.addChild("right_wrong_SoundEffectGameObgict");
  effects.addComponent<AudioSource>().playOnAwake = false;
  h.right_wrong_SoundEffectGameObgict = &effects;
  SceneObject& sounds = lessonPanel.addChild("GeneralAudioSource");
  player.GeneralAudioSource = &sounds.addComponent<AudioSource>();
  player.GeneralAudioSource->playOnAwake = false;

  // The developer's on-screen trace: kept, never shown to the learner.
  SceneObject& trace = panel(lessonPanel, "TraceTXT");
  h.TraceTXT = &text(trace, 14, Ink);
  player.TraceTXT = h.TraceTXT;
  trace.setActive(false);

  buildLessonEnd(lessonPanel, h);

  SceneObject& backdrop = panel(lessonPanel, "FullScreenBackdrop");
  box(backdrop, DeepShade);
  backdrop.addComponent<Button>().onClick.addListener([&h] { h.HideFullScreenPicture(); });
  backdrop.setActive(false);
  h.FullScreenBackdrop = &backdrop;
  SceneObject& full = panel(lessonPanel, "ImageContainer_FullScreen", 20, 20, 20, 20);
  full.addComponent<RawImage>();
  full.addComponent<AspectRatioFitter>().aspectMode = AspectRatioFitter::AspectMode::FitInParent;
  full.addComponent<Button>().onClick.addListener([&h] { h.HideFullScreenPicture(); });
  full.setActive(false);
  h.ImageContainer_FullScreen = &full;

  // Laid out for the screen it is built in, and again whenever the space it has changes.
  const Canvas* canvas = Canvas::of(parent);
  lessonPanel.addComponent<LessonScreenLayout>().apply(canvas ? canvas->size() : Vec2{1280, 720});

  lessonPanel.setActive(false);
  return lessonPanel;
}

}  // namespace scenes
