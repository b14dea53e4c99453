#include "scenes/LessonScreenLayout.h"

#include <algorithm>
#include <cmath>

#include "lessons/LessonHanderl.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ShapeArrangement.h"
#include "platform/ui/Text.h"
#include "scenes/SceneKit.h"

namespace scenes {

using engine::Canvas;
using engine::LayoutRect;
using engine::SceneObject;
using engine::Vec2;

namespace lessonScreen {

namespace {

constexpr float Gap = 4, SmallestPicture = 80;
constexpr float SubTextHeight = 96, OneLineSubText = 64;
// The tallest answers: a complete-the-answer step's field over its row of letter tiles.
constexpr float QuestionHeight = 2 * MainTouch + RowGap;
// The field's row (its check and show-answer controls, and the field) and the tiles' row side by
// side, the field no narrower than this.
constexpr float FieldRowWidth = 160 + 12 + 160 + 12 + 200;
constexpr float OneRowWidth = FieldRowWidth + 12 + ColumnWidth;
// Beside answers as tall as the screen, the sub-text takes two lines while the picture under it
// keeps this much.
constexpr float PictureUnderTwoLines = 160;

// A portrait screen: the sub-text, the picture and the answers one under the other in a column
// across the screen, the picture taking the height the answers leave it.
StepLayout portrait(Vec2 screen, float bottom) {
  const float column = std::min(ColumnWidth, screen.x - 2 * Margin);
  const float pictureTop = SubTextTop + SubTextHeight + Gap;
  const float height =
      std::clamp(bottom - QuestionHeight - Gap - pictureTop, SmallestPicture, column * 3 / 4);
  return {.headerLeft = Margin,
          .headerRight = Margin,
          .column = column,
          .subTextX = 0,
          .subTextHeight = SubTextHeight,
          .pictureHeight = height,
          .pictureBottom = pictureTop + height,
          .pictureX = 0,
          .questionSize = {column, QuestionHeight},
          .questionTop = {0, pictureTop + height + Gap},
          .answersBeside = false,
          .tilesBesideField = false,
          .connectLeft = 0,
          .connectRight = 0,
          .connectTop = SubTextTop + SubTextHeight + 8};
}

// A landscape screen: the sub-text runs across it (one line when the screen is short), and the
// answers stand beside the picture under it, so the picture is as tall as the rows under the text.
StepLayout answersBesidePicture(Vec2 screen, float bottom) {
  const float column = screen.x - 2 * Margin;
  const float subText =
      std::clamp(bottom - SubTextTop - Gap - QuestionHeight, OneLineSubText, SubTextHeight);
  const float pictureTop = SubTextTop + subText + Gap;
  const float height = std::max(SmallestPicture, bottom - pictureTop);
  // The picture's side is as wide as the picture at its tallest (a step that shows only its
  // picture also takes the sub-text's height), and leaves the answers their narrowest row.
  const float pictureSide = std::min((height + subText) * 4 / 3, column - ColumnWidth - Margin);
  const float answers = column - pictureSide - Margin;
  // The picture on the right, where a right-to-left reader begins; the answers on its left.
  return {.headerLeft = Margin,
          .headerRight = Margin,
          .column = column,
          .subTextX = 0,
          .subTextHeight = subText,
          .pictureHeight = height,
          .pictureBottom = pictureTop + height,
          .pictureX = (column - pictureSide) / 2,
          .questionSize = {answers, height},
          .questionTop = {(answers - column) / 2, pictureTop},
          .answersBeside = true,
          .tilesBesideField = false,
          .connectLeft = 0,
          .connectRight = 0,
          .connectTop = pictureTop + 4};
}

// Too short for the field over its tiles under a line of text (a wide phone with a banner ad
// under the screen): the answers take the left side from the top bar down to the navigation bar,
// and the header, the sub-text and the picture stand one under the other on the right. Shorter
// still (a window three times as wide as tall), the tiles stand beside the field.
StepLayout answersOnTheLeft(Vec2 screen, float bottom) {
  const float column = screen.x - 2 * Margin;
  const float answersTop = TopBar + Gap;
  const bool oneRow = bottom - answersTop < QuestionHeight;
  const float answers = oneRow ? OneRowWidth : ColumnWidth;
  const float side = column - answers - Margin;
  const float sideX = (column - side) / 2;
  const float sideText = std::clamp(bottom - SubTextTop - 2 * Gap - PictureUnderTwoLines,
                                    OneLineSubText, SubTextHeight);
  const float sidePictureTop = SubTextTop + sideText + Gap;
  const float sideHeight =
      std::clamp(bottom - sidePictureTop, SmallestPicture, std::max(SmallestPicture, side * 3 / 4));
  return {.headerLeft = 2 * Margin + answers,
          .headerRight = Margin,
          .column = side,
          .subTextX = sideX,
          .subTextHeight = sideText,
          .pictureHeight = sideHeight,
          .pictureBottom = sidePictureTop + sideHeight,
          .pictureX = sideX,
          .questionSize = {answers, bottom - answersTop},
          .questionTop = {(answers - column) / 2, answersTop},
          .answersBeside = true,
          .tilesBesideField = oneRow,
          .connectLeft = Margin,
          .connectRight = screen.x - Margin - answers,
          .connectTop = answersTop};
}

// The answers fit beside the picture when the tallest of them fit under a line of sub-text above
// the navigation bar.
constexpr float BesideHeight = SubTextTop + OneLineSubText + Gap + QuestionHeight + Gap + NavHeight;

struct Arrangement {
  engine::ShapeArrangement::Shape shape;
  StepLayout (*lay)(Vec2 screen, float bottom);
};

// The shapes of screen, the first that holds taken: taller than wide, landscape with the room for
// the answers beside the picture, and any other.
const Arrangement Arrangements[] = {
    {{.maxAspect = std::nextafter(1.f, 0.f)}, portrait},
    {{.minAspect = 1, .minHeight = BesideHeight}, answersBesidePicture},
    {{}, answersOnTheLeft},
};

}  // namespace

StepLayout stepLayoutFor(Vec2 screen) {
  // Nothing reaches under the navigation bar.
  const float bottom = screen.y - NavHeight - Gap;
  for (const Arrangement& a : Arrangements)
    if (a.shape.holdsFor(screen)) return a.lay(screen, bottom);
  return answersOnTheLeft(screen, bottom);  // a screen of no size
}

}  // namespace lessonScreen

namespace {

using namespace lessonScreen;

LayoutRect* rectOf(SceneObject* o) { return o ? o->getComponent<LayoutRect>() : nullptr; }

// A band across its parent, `top` below the parent's top edge.
void placeBand(LayoutRect* rect, float top, float height) {
  if (!rect) return;
  rect->offsetMin.y = -top - height;
  rect->offsetMax.y = -top;
}

// A row of choices of this size, the first on the right: the learner reads from the right.
void placeRow(const std::vector<SceneObject*>& choices, Vec2 size) {
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (LayoutRect* rect = rectOf(choices[i]))
      rect->place({0.5f, 0.5f}, size, {(1.5f - static_cast<float>(i)) * (size.x + 12), 0});
}

// The header across the top, the sub-text under it and the picture, standing on its bottom edge
// so that it grows upwards over the sub-text's place.
void placeTextAndPicture(LessonHanderl& h, const StepLayout& layout) {
  if (LayoutRect* rect = h.HeaderTextObject->rect()) {
    rect->setLeft(layout.headerLeft);
    rect->setRight(layout.headerRight);
  }
  if (LayoutRect* rect = h.ParegraphSubTextObject->rect())
    rect->place({0.5f, 1}, {layout.column, layout.subTextHeight}, {layout.subTextX, -SubTextTop});
  if (LayoutRect* rect = rectOf(h.ImageContainer)) {
    rect->pivot = {0.5f, 0};
    rect->setSizeDelta({layout.pictureHeight * 4 / 3, layout.pictureHeight});
    rect->setAnchoredPosition({layout.pictureX, -layout.pictureBottom});
  }
}

// The answers' area, and in it the rows of true/false, of text choices and of picture choices:
// under the picture, or in the middle beside it.
void placeAnswerRows(LessonHanderl& h, const StepLayout& layout) {
  const Vec2 size = layout.questionSize;
  if (LayoutRect* area = rectOf(h.TF_Panel->parent()))
    area->place({0.5f, 1}, size, {layout.questionTop.x, -layout.questionTop.y});
  const float rowTop = layout.answersBeside ? (size.y - MainTouch) / 2 : 0;
  placeBand(rectOf(h.TrueButton->object().parent()), rowTop, MainTouch);

  const float choiceWidth = (size.x - 3 * 12) / ChoiceCount;
  std::vector<SceneObject*> choices(h.ChoosesTextBTNArray.begin(), h.ChoosesTextBTNArray.end());
  if (!choices.empty()) placeBand(rectOf(choices.front()->parent()), rowTop, MainTouch);
  placeRow(choices, {choiceWidth, MainTouch});

  // Picture choices grow with their width, as far as the answers' height allows.
  const float pictureHeight = std::clamp(choiceWidth * 3 / 4, MainTouch, size.y);
  std::vector<SceneObject*> pictures;
  for (engine::Button* b : h.ChoRawImageBTNsArray)
    if (b) pictures.push_back(&b->object());
  if (!pictures.empty())
    placeBand(rectOf(pictures.front()->parent()),
              layout.answersBeside ? (size.y - pictureHeight) / 2 : 0, pictureHeight);
  placeRow(pictures, {choiceWidth, pictureHeight});
}

// The field's row across the answers with the tiles' row under it, or the two side by side.
void placeFieldAndTiles(LessonHanderl& h, const StepLayout& layout) {
  SceneObject* tiles = h.LetterTilesArray.empty() ? nullptr : h.LetterTilesArray.front()->parent();
  if (LayoutRect* fieldRow = rectOf(h.CompleteInputTextField->object().parent()))
    fieldRow->setRight(layout.tilesBesideField ? ColumnWidth + 12 : 0);
  if (LayoutRect* tileRow = rectOf(tiles)) {
    tileRow->setLeft(layout.tilesBesideField ? layout.questionSize.x - ColumnWidth : 0);
    placeBand(tileRow, layout.tilesBesideField ? 0 : MainTouch + RowGap, MainTouch);
  }
}

// The connect rows leave room between them for the lines; on a screen too short for their full
// height (three times as wide as tall, with a banner) they shrink, never under a finger's 48 dp.
void placeConnectRows(LessonHanderl& h, const StepLayout& layout, float screenHeight,
                      float unitsPerDp) {
  if (LayoutRect* connect = rectOf(h.ConnectPanel))
    connect->stretch(layout.connectLeft, NavHeight + 8, layout.connectRight, layout.connectTop);
  const float connectRoom = screenHeight - NavHeight - 8 - layout.connectTop;
  const float itemHeight =
      std::max(std::min(ConnectItemHeight, (connectRoom - 8) / 2), 48 * unitsPerDp);
  for (const auto* places : {&h.ConnectFirstRowArray, &h.ConnectSecondRowArray}) {
    if (places->empty()) continue;
    if (LayoutRect* row = rectOf(places->front()->parent()))
      row->setSizeDelta({row->sizeDelta().x, itemHeight});
    for (SceneObject* place : *places)
      if (LayoutRect* rect = rectOf(place)) rect->setSizeDelta({rect->sizeDelta().x, itemHeight});
  }
}

// The praise pops up in the middle of the picture's place, which a child has done with once the
// answer is right, clear of the header, the question's text and the answers; the marks stand,
// when no one answer was chosen, on the top left corner of the answers.
void placePraiseAndMarks(LessonHanderl& h, const StepLayout& layout) {
  if (h.Praise)
    if (LayoutRect* rect = rectOf(&h.Praise->object()))
      rect->setAnchoredPosition(
          {layout.pictureX, -(layout.pictureBottom - layout.pictureHeight / 2 - PraiseSize.y / 2)});
  for (SceneObject* mark :
       {h.right_AnswersCaseImageObject.get(), h.wrog_AnswersCaseImageObject.get()})
    if (LayoutRect* rect = rectOf(mark))
      rect->setAnchoredPosition(
          {layout.questionTop.x - layout.questionSize.x / 2 + 12, -layout.questionTop.y + 30});
}

}  // namespace

void LessonScreenLayout::apply(Vec2 screen) {
  laidOutFor_ = screen;
  auto* h = getComponent<LessonHanderl>();
  if (!h) return;
  const StepLayout layout = stepLayoutFor(screen);
  const Canvas* canvas = Canvas::of(object());
  placeTextAndPicture(*h, layout);
  placeAnswerRows(*h, layout);
  placeFieldAndTiles(*h, layout);
  placeConnectRows(*h, layout, screen.y,
                   canvas ? Canvas::pixelsPerDp() / canvas->scaleFactor() : 2);
  placePraiseAndMarks(*h, layout);
}

void LessonScreenLayout::update() {
  const LayoutRect* rect = object().getComponent<LayoutRect>();
  if (!rect) return;
  const Vec2 screen{rect->width(), rect->height()};
  if (screen == laidOutFor_) return;
  apply(screen);
  if (auto* h = getComponent<LessonHanderl>()) {
    h->MeasureScreen();
    h->LayOutCurrentStep();
  }
}

}  // namespace scenes
