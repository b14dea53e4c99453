#include "scenes/LessonScreenLayout.h"

#include <algorithm>
#include <cmath>
#include <tuple>
#include <utility>

#include "lessons/LessonHanderl.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GridLayout.h"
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
// Between two choices, and the narrowest a choice of a row of two is.
constexpr float ChoiceGap = 12, WidestChoice = 240;
// The true and false buttons' width at a main action's height, and the room between them.
constexpr float TruthWidth = 240, TruthGap = 40;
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
          // Down to the navigation bar: the choices grow into the room under the picture.
          .questionSize = {column, std::max(QuestionHeight, bottom - pictureTop - height - Gap)},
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
          .connectTop = SubTextTop + subText};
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

// A screen is wide enough for a plain step's text beside its picture when the text keeps its
// column's width there, the picture as tall as the room under the header; the two stand together
// in the middle.
StepLayout::SideBySide sideBySide(Vec2 screen, float bottom) {
  const float row = screen.x - 2 * Margin;
  const float height = bottom - SubTextTop;
  const float pictureWidth = height * 4 / 3;
  const float pair = pictureWidth + Margin + ColumnWidth;
  if (height < SmallestPicture || pair > row) return {};
  return {.width = row,
          .text = ColumnWidth,
          .textX = (ColumnWidth - pair) / 2,
          .picture = {pictureWidth, height},
          .pictureX = (pair - pictureWidth) / 2,
          .top = SubTextTop,
          .height = height};
}

// A tall screen leaves a plain step more room than its picture, as wide as the column, and a band
// of text take: the text stands under the picture, larger, its band as many lines as the band
// over the picture holds, and the two stand together in the middle of the room.
StepLayout::UnderPicture underPicture(const StepLayout& layout, float bottom) {
  const float room = bottom - SubTextTop;
  const float picture = layout.column * 3 / 4;
  const float text = SubTextHeight * TextUnderPictureScale;
  if (room - picture - Gap < text + SubTextHeight) return {};
  const float pair = picture + Gap + text;
  return {.column = layout.column,
          .picture = picture,
          .text = text,
          .top = SubTextTop + (room - pair) / 2,
          .roomTop = SubTextTop,
          .room = room};
}

}  // namespace

StepLayout stepLayoutFor(Vec2 screen) {
  // Nothing reaches under the navigation bar.
  const float bottom = screen.y - NavHeight - Gap;
  for (const Arrangement& a : Arrangements)
    if (a.shape.holdsFor(screen)) {
      StepLayout layout = a.lay(screen, bottom);
      layout.beside = sideBySide(screen, bottom);
      if (a.lay == portrait && layout.beside.width == 0)
        layout.under = underPicture(layout, bottom);
      return layout;
    }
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

// A row of choices of this size, the first on the right: the learner reads from the right; with
// two columns, two rows of them.
void placeRow(const std::vector<SceneObject*>& choices, Vec2 size, int columns) {
  const float rows = static_cast<float>((choices.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < choices.size(); ++i)
    if (LayoutRect* rect = rectOf(choices[i])) {
      const float column = static_cast<float>(i % columns), row = static_cast<float>(i / columns);
      rect->place({0.5f, 0.5f}, size,
                  {((columns - 1) / 2.f - column) * (size.x + ChoiceGap),
                   ((rows - 1) / 2 - row) * (size.y + ChoiceGap)});
    }
}

// Text choices in a grid over their whole band, so that they grow with the answers' area when it
// takes the room of a step's missing picture; the first on the right.
void placeGrid(const std::vector<SceneObject*>& choices, int columns) {
  const int rows = static_cast<int>((choices.size() + columns - 1) / columns);
  for (std::size_t i = 0; i < choices.size(); ++i) {
    LayoutRect* rect = rectOf(choices[i]);
    if (!rect) continue;
    const float c = static_cast<float>(static_cast<int>(i) % columns);
    const float r = static_cast<float>(static_cast<int>(i) / columns);
    rect->anchorMin = {1 - (c + 1) / columns, 1 - (r + 1) / rows};
    rect->anchorMax = {1 - c / columns, 1 - r / rows};
    rect->pivot = {0.5f, 0.5f};
    rect->offsetMin = {ChoiceGap / 2, ChoiceGap / 2};
    rect->offsetMax = {-ChoiceGap / 2, -ChoiceGap / 2};
  }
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

// Where a plain step's text and picture stand side by side, for the lesson screen to place them
// when it shows one.
void placeSideBySide(LessonHanderl& h, const StepLayout& layout) {
  const StepLayout::SideBySide& b = layout.beside;
  const StepLayout::UnderPicture& u = layout.under;
  if (u.column > 0) {
    // The picture at the top of the pair, the text under it; alone, either has the whole room,
    // the picture in its middle.
    const float textTop = u.top + u.picture + Gap;
    h.SideBySide = {.width = u.column,
                    .textAt = {0, -textTop},
                    .textSize = {u.column, u.text},
                    .pictureAt = {0, -(u.top + u.picture)},
                    .pictureSize = {u.column, u.picture},
                    .textAloneAt = {0, -u.roomTop},
                    .textAloneSize = {u.column, u.room},
                    .pictureAloneAt = {0, -(u.roomTop + (u.room + u.picture) / 2)},
                    .pictureAloneSize = {u.column, u.picture},
                    .textScale = TextUnderPictureScale};
    return;
  }
  h.SideBySide = {.width = b.width,
                  .textAt = {b.textX, -b.top},
                  .textSize = {b.text, b.height},
                  .pictureAt = {b.pictureX, -(b.top + (b.height + b.picture.y) / 2)},
                  .pictureSize = b.picture,
                  .textAloneAt = {0, -b.top},
                  .textAloneSize = {b.width, b.height},
                  .pictureAloneAt = {0, -(b.top + b.height)},
                  .pictureAloneSize = {b.width, b.height}};
}

// The bar's row as wide as the screen allows, its ends as far from the sides as the top bar's
// controls: the next and previous step keep their width (the main actions), and the paragraph
// jumps and the counter give up theirs, the jumps no narrower than a finger's 48 dp.
void placeNavigation(LessonHanderl& h, float screenWidth, float unitsPerDp) {
  constexpr float CounterGap = 2, JumpGap = 9, Inset = 6;
  constexpr float Fixed = 2 * NavButtonWidth + 2 * CounterGap + 2 * JumpGap;
  constexpr float Full = Fixed + 2 * NavButtonWidth + NavCounterWidth;
  const float row = std::min(Full, screenWidth - 2 * Inset);
  const float share = std::clamp((row - Fixed) / (Full - Fixed), 0.f, 1.f);
  const float jump = std::max(NavButtonWidth * share, 48 * unitsPerDp);
  const float counter = NavCounterWidth * share;
  const float stepX = counter / 2 + CounterGap + NavButtonWidth / 2;
  const float jumpX = stepX + NavButtonWidth / 2 + JumpGap + jump / 2;
  // Forward is to the left for a right-to-left reader.
  struct Piece {
    engine::SceneObject* object;
    Vec2 size;
    float x;
  };
  const Piece pieces[] = {
      {&h.PrevParagraphButton->object(), {jump, Touch}, jumpX},
      {&h.PrevButton->object(), {NavButtonWidth, MainTouch}, stepX},
      {&h.CurentStepText->object(), {counter, MainTouch}, 0},
      {&h.NextButton->object(), {NavButtonWidth, MainTouch}, -stepX},
      {&h.NextParagraphButton->object(), {jump, Touch}, -jumpX},
  };
  for (const Piece& p : pieces)
    if (LayoutRect* rect = rectOf(p.object)) rect->place({0.5f, 0.5f}, p.size, {p.x, 0});
}

// Under the picture, in a column, the answers keep this far above the navigation bar, away from
// a finger going for the next step; text choices in two rows leave the praise its room under them
// where the column has it.
constexpr float AboveNavigation = 24;
constexpr float PraiseRoom = PraiseSize.y + 2 * ChoiceGap;
// The letter tiles: the answer's letter among three others, and the delete tile.
constexpr int TileCount = 5;
constexpr float TileGap = 10;

// The room the answers fill in an area of this size: the whole of it beside the picture.
float answersRoom(const StepLayout& layout, Vec2 size) {
  return layout.answersBeside ? size.y : std::max(MainTouch, size.y - AboveNavigation);
}

// The answers' area: under the picture, or beside it.
void placeAnswerArea(LessonHanderl& h, const StepLayout& layout) {
  if (LayoutRect* area = rectOf(h.TF_Panel->parent()))
    area->place({0.5f, 1}, layout.questionSize, {layout.questionTop.x, -layout.questionTop.y});
}

// The rows of true/false, of text choices and of picture choices in an area of this size: at its
// top under the picture, in its middle beside it. Returns the size of a true/false button and of a
// text choice.
std::pair<Vec2, Vec2> placeAnswerRows(LessonHanderl& h, const StepLayout& layout, Vec2 size) {
  const float room = answersRoom(layout, size);
  // True and false grow up to half again their size beside the picture; in a column, where a
  // tall window leaves it the room, as tall as half again their width.
  const float truthWidth = std::min((size.x - TruthGap) / 2, 1.5f * TruthWidth);
  const float tallestTruth =
      layout.answersBeside ? 1.5f * MainTouch : std::max(1.5f * MainTouch, 1.5f * truthWidth);
  const Vec2 truth{truthWidth, std::clamp(room, MainTouch, tallestTruth)};
  placeBand(rectOf(h.TrueButton->object().parent()),
            layout.answersBeside ? (size.y - truth.y) / 2 : 0, truth.y);
  const float truthX = (truth.x + TruthGap) / 2;
  if (LayoutRect* rect = rectOf(&h.TrueButton->object()))
    rect->place({0.5f, 0.5f}, truth, {truthX, 0});
  if (LayoutRect* rect = rectOf(&h.FalseButton->object()))
    rect->place({0.5f, 0.5f}, truth, {-truthX, 0});
  for (engine::Button* b : {h.TrueButton.get(), h.FalseButton.get()})
    placeCaptionPicture(b->object(), truth);

  // Two rows of two where both fit at a finger's size for the main actions, else one row; one row
  // grows no taller than half again a main action's height, two rows no taller than half again
  // their width. Two rows leave the praise its room under them where they keep their finger's
  // size above it (the area grows into the picture's place when the step has none).
  const bool twoByTwo = room >= 2 * MainTouch + ChoiceGap && size.x >= 2 * WidestChoice;
  const int columns = twoByTwo ? 2 : ChoiceCount;
  std::vector<SceneObject*> choices(h.ChoosesTextBTNArray.begin(), h.ChoosesTextBTNArray.end());
  Vec2 choice{};
  if (LayoutRect* band = choices.empty() ? nullptr : rectOf(choices.front()->parent())) {
    float top = 0, height = 0;
    if (twoByTwo) {
      const bool roomUnder = room - PraiseRoom >= 2 * MainTouch + ChoiceGap;
      const float choiceWidth = (size.x - ChoiceGap) / 2;
      height = std::min(roomUnder ? room - PraiseRoom : room, 3 * choiceWidth + ChoiceGap);
    } else {
      height = std::clamp(room, MainTouch, 1.5f * MainTouch);
      top = layout.answersBeside ? (size.y - height) / 2 : 0;
    }
    // The band reaches half a gap past the area's sides, so that the outer choices meet them.
    band->anchorMin = {0, 1};
    band->anchorMax = {1, 1};
    band->offsetMin = {-ChoiceGap / 2, -top - height - ChoiceGap / 2};
    band->offsetMax = {ChoiceGap / 2, -top + ChoiceGap / 2};
    const int rows = (ChoiceCount + columns - 1) / columns;
    choice = {(size.x + ChoiceGap) / columns - ChoiceGap, (height + ChoiceGap) / rows - ChoiceGap};
  }
  placeGrid(choices, columns);

  // Picture choices keep their pictures' shape (4:3), as large as the answers' room allows: two
  // rows of two where they are no smaller than a main action so; in the middle of the room.
  const float twoRowsHeight = std::min(((size.x - ChoiceGap) / 2) * 3 / 4, (room - ChoiceGap) / 2);
  const bool picturesTwoByTwo = twoByTwo && twoRowsHeight >= MainTouch;
  const float oneRowWidth = (size.x - (ChoiceCount - 1) * ChoiceGap) / ChoiceCount;
  const float pictureHeight =
      picturesTwoByTwo ? twoRowsHeight : std::clamp(oneRowWidth * 3 / 4, MainTouch, room);
  const Vec2 picture{picturesTwoByTwo ? pictureHeight * 4 / 3 : oneRowWidth, pictureHeight};
  const float bandHeight = picturesTwoByTwo ? 2 * pictureHeight + ChoiceGap : pictureHeight;
  std::vector<SceneObject*> pictures;
  for (engine::Button* b : h.ChoRawImageBTNsArray)
    if (b) pictures.push_back(&b->object());
  if (LayoutRect* band = pictures.empty() ? nullptr : rectOf(pictures.front()->parent())) {
    band->anchorMin.y = band->anchorMax.y = 1;
    band->offsetMax.y = -(room - bandHeight) / 2;
    band->offsetMin.y = band->offsetMax.y - bandHeight;
  }
  placeRow(pictures, picture, picturesTwoByTwo ? 2 : ChoiceCount);
  return {truth, choice};
}

// The field's row across the answers with the tiles' row under it, or the two side by side.
// Under the field in a column the tiles grow into the room there is, a little taller than wide
// like a keyboard's keys: in one row where the five fit at a main action's width, else the four
// letters across the column and the delete tile under them.
void placeFieldAndTiles(LessonHanderl& h, const StepLayout& layout, Vec2 size) {
  SceneObject* tiles = h.LetterTilesArray.empty() ? nullptr : h.LetterTilesArray.front()->parent();
  if (LayoutRect* fieldRow = rectOf(h.CompleteInputTextField->object().parent()))
    fieldRow->setRight(layout.tilesBesideField ? ColumnWidth + 12 : 0);
  const float top = layout.tilesBesideField ? 0 : MainTouch + RowGap;
  Vec2 cell{MainTouch, MainTouch};
  int rows = 1;
  if (!layout.answersBeside) {
    const bool oneRow = size.x >= TileCount * MainTouch + (TileCount - 1) * TileGap;
    const int perRow = oneRow ? TileCount : TileCount - 1;
    rows = (TileCount + perRow - 1) / perRow;
    cell.x = std::max(MainTouch, std::floor((size.x - (perRow - 1) * TileGap) / perRow));
    const float perRowRoom = (answersRoom(layout, size) - top - (rows - 1) * TileGap) / rows;
    cell.y = std::clamp(perRowRoom, cell.x, 1.25f * cell.x);
  }
  if (LayoutRect* tileRow = rectOf(tiles)) {
    tileRow->setLeft(layout.tilesBesideField ? layout.questionSize.x - ColumnWidth : 0);
    placeBand(tileRow, top, rows * cell.y + (rows - 1) * TileGap);
    if (auto* grid = tiles->getComponent<engine::GridLayout>()) {
      grid->cellSize = cell;
      grid->spacing = {TileGap, TileGap};
    }
  }
}

// The connect rows are main actions, and the lines between them need room to be told apart: at
// least a third of an item's height, where the rows share a short screen's room, and no more than
// an item's height, where a tall screen leaves them more, the two rows then together in its middle.
// On a screen too short for that (three times as wide as tall, with a banner) they shrink, never
// under a finger's 48 dp.
void placeConnectRows(LessonHanderl& h, const StepLayout& layout, float screenHeight,
                      float unitsPerDp) {
  if (LayoutRect* connect = rectOf(h.ConnectPanel))
    connect->stretch(layout.connectLeft, NavHeight + Gap, layout.connectRight, layout.connectTop);
  const float room = screenHeight - NavHeight - Gap - layout.connectTop;
  const float mainAction = 64 * unitsPerDp;
  float itemHeight = std::min(std::max(mainAction, ConnectItemHeight), room * 3 / 7);
  if (itemHeight < mainAction)
    itemHeight = std::max(std::min(mainAction, (room - 8) / 2), 48 * unitsPerDp);
  const float gap = std::clamp(room - 2 * itemHeight, 0.f, itemHeight);
  const float above = std::max(0.f, (room - 2 * itemHeight - gap) / 2);
  const float rowY[] = {-above, above};  // from the panel's top, and from its bottom
  int row = 0;
  for (const auto* places : {&h.ConnectFirstRowArray, &h.ConnectSecondRowArray}) {
    const float y = rowY[row++];
    if (places->empty()) continue;
    if (LayoutRect* rect = rectOf(places->front()->parent())) {
      rect->setSizeDelta({rect->sizeDelta().x, itemHeight});
      rect->setAnchoredPosition({rect->anchoredPosition().x, y});
    }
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
  const float unitsPerDp = canvas ? Canvas::pixelsPerDp() / canvas->scaleFactor() : 2;
  placeTextAndPicture(*h, layout);
  placeSideBySide(*h, layout);
  placeAnswerArea(*h, layout);
  layout_ = layout;
  placeAnswers(*h, layout.questionSize);
  placeConnectRows(*h, layout, screen.y, unitsPerDp);
  placeNavigation(*h, screen.x, unitsPerDp);
  placePraiseAndMarks(*h, layout);
}

void LessonScreenLayout::placeAnswers(LessonHanderl& h, Vec2 area) {
  answersFor_ = area;
  std::tie(truthSize_, choiceSize_) = placeAnswerRows(h, layout_, area);
  placeFieldAndTiles(h, layout_, area);
}

void LessonScreenLayout::OneLine::fit(engine::Text* text, float width, int largest) {
  if (!text) return;
  if (ownSize == 0) ownSize = text->fontSize;
  largest = std::max(largest, ownSize);
  if (text->text() == fitted && width == fittedWidth && largest == fittedLargest) return;
  fitted = text->text();
  fittedWidth = width;
  fittedLargest = largest;
  const int size = engine::oneLineFontSize(text->text(), largest, width, text->bold);
  if (size == text->fontSize) return;
  text->fontSize = size;
  text->markChanged();
}

void LessonScreenLayout::fitTitle(LessonHanderl& h) {
  engine::Text* title = h.LessonNameTextObject;
  if (const LayoutRect* rect = title ? title->rect() : nullptr) title_.fit(title, rect->width(), 0);
}

// A caption is as large as a share of its button's height lets it be, on one line in the room
// its button keeps for it: a child who cannot read yet still sees large, clear words.
void LessonScreenLayout::fitCaptions(LessonHanderl& h) {
  constexpr float CaptionShare = 0.3f;
  std::vector<std::pair<SceneObject*, Vec2>> buttons = {{&h.TrueButton->object(), truthSize_},
                                                        {&h.FalseButton->object(), truthSize_}};
  for (SceneObject* choice : h.ChoosesTextBTNArray) buttons.emplace_back(choice, choiceSize_);
  captions_.resize(buttons.size());
  for (std::size_t i = 0; i < buttons.size(); ++i) {
    auto [button, size] = buttons[i];
    SceneObject* label = button ? button->find("Label") : nullptr;
    const LayoutRect* rect = rectOf(label);
    if (!rect || !button->activeInHierarchy() || size.y <= 0) continue;
    engine::Text* text = label->getComponent<engine::Text>();
    if (!text || text->fontSize <= 0) continue;
    // The label stretches over its button less its insets; its line stays inside its height.
    const Vec2 room = size - rect->offsetMin + rect->offsetMax;
    const float linePerSize = text->lineHeight() / static_cast<float>(text->fontSize);
    const float largest = std::min(CaptionShare * size.y, room.y / linePerSize);
    // A little air at the ends of a word as wide as its button.
    captions_[i].fit(text, 0.9f * room.x, static_cast<int>(largest));
  }
}

void LessonScreenLayout::update() {
  const LayoutRect* rect = object().getComponent<LayoutRect>();
  auto* h = getComponent<LessonHanderl>();
  if (!rect || !h) return;
  const Vec2 screen{rect->width(), rect->height()};
  if (screen != laidOutFor_) {
    apply(screen);
    h->MeasureScreen();
    h->LayOutCurrentStep();
  }
  // A step without a picture grows the answers' area into the picture's place.
  if (const LayoutRect* area = rectOf(h->TF_Panel->parent()))
    if (area->sizeDelta() != answersFor_) placeAnswers(*h, area->sizeDelta());
  fitTitle(*h);
  fitCaptions(*h);
}

}  // namespace scenes
