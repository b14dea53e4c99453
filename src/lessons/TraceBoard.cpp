/*
 * Keeps the letter's strokes and the pen's strokes as points in letter units and turns them into
 * child widgets for display. Pointer events come in through toLetter and are stored; redraw takes
 * the stored points back out through toLocal. Nearly every change rebuilds all children, guides
 * first and ink last, and dragging relies on that order to lengthen the newest line in place. The
 * board judges nothing: it raises onPenDown and onPenUp, and showGuides sets which guides remain.
 */
#include "lessons/TraceBoard.h"

#include <cmath>
#include <string>

#include "arabic/ArabicDigits.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiValues.h"

using engine::Vec2;

namespace {

constexpr float StartPointRadius = 22;
constexpr float ArrowHead = 22;  // layout units

}  // namespace

void TraceBoard::setLetter(std::vector<lessons::TracePath> strokes) {
  letter_ = std::move(strokes);
  pen_.clear();
  // A finger still down from the letter before draws nothing more until it is pressed again.
  penDown_ = false;
  done_ = 0;
  hinted_ = -1;
  redraw();
}

void TraceBoard::clearBoard() { setLetter({}); }

void TraceBoard::eraseLastPenStroke() {
  if (!pen_.empty()) pen_.pop_back();
  redraw();
}

void TraceBoard::showGuides(int done, int hinted) {
  done_ = done;
  hinted_ = hinted;
  redraw();
}

// Lines hold local points worked out for one size, so a change of size calls for new ones.
void TraceBoard::update() {
  auto* rect = object().getComponent<engine::LayoutRect>();
  if (!rect) return;
  const Vec2 size{rect->width(), rect->height()};
  if (!(size == drawnSize_)) redraw();
}

Vec2 TraceBoard::toLetter(const engine::PointerEvent& event) const {
  auto* rect = object().getComponent<engine::LayoutRect>();
  const engine::Canvas* canvas = engine::Canvas::of(object());
  if (!rect || !canvas) return {};
  const Vec2 p = canvas->screenToCanvas(event.screenPosition);
  const engine::Rect r = rect->worldRect();
  // The canvas's y grows upwards and the letter's downwards, hence top minus y. On a board 200
  // wide and high with left edge 100 and top 400, the canvas point (150, 350) becomes (0.25,
  // 0.25).
  return {(p.x - r.x) / r.width, (r.top() - p.y) / r.height};
}

// The way back from toLetter, ending in the board's own coordinates. The board must have a
// LayoutRect here, as it is used unchecked.
Vec2 TraceBoard::toLocal(Vec2 letterPoint) const {
  auto* rect = object().getComponent<engine::LayoutRect>();
  const engine::Rect r = rect->worldRect();
  return rect->toLocal({r.x + letterPoint.x * r.width, r.top() - letterPoint.y * r.height});
}

// The press is stored as a stroke of one point and drawn before onPenDown is raised, so listeners
// already find it in pen().
void TraceBoard::onPointerDown(const engine::PointerEvent& event) {
  if (letter_.empty()) return;
  pen_.push_back({toLetter(event)});
  penDown_ = true;
  redraw();
  onPenDown.invoke();
}

void TraceBoard::onDrag(const engine::PointerEvent& event) {
  if (!penDown_) return;
  pen_.back().push_back(toLetter(event));
  // Only the stroke being drawn changes: it is the last line under the board.
  if (object().childCount() > 0)
    if (auto* line = object().child(object().childCount() - 1).getComponent<engine::LineWidget>())
      line->points.push_back(toLocal(pen_.back().back()));
}

void TraceBoard::onPointerUp(const engine::PointerEvent&) {
  if (!penDown_) return;
  // Cleared before the event, so a listener that changes the board finds no stroke under way.
  penDown_ = false;
  onPenUp.invoke();
}

engine::LineWidget& TraceBoard::addLine(const char* name, engine::Color color, float width) {
  engine::SceneObject& o = object().addChild(name);
  o.addComponent<engine::LayoutRect>().stretch();
  auto& line = o.addComponent<engine::LineWidget>();
  line.color = color;
  line.thickness = width;
  line.raycastTarget = false;
  return line;
}

// The guides and the ink are rebuilt whole: a letter has a handful of strokes.
void TraceBoard::redraw() {
  // Backwards, so that removing a child cannot shift those still to be visited.
  for (std::size_t i = object().childCount(); i-- > 0;) object().child(i).destroy();
  // Noted at each rebuild; otherwise update would redraw on every frame.
  if (auto* rect = object().getComponent<engine::LayoutRect>())
    drawnSize_ = {rect->width(), rect->height()};
  // Starting at done_ drops the finished strokes' guides while the others keep their numbers: with
  // done_ at 1, the first start point shown is 2.
  for (int k = done_; k < static_cast<int>(letter_.size()); ++k) {
    const lessons::TracePath& stroke = letter_[k];
    const engine::Color color = k == hinted_ ? HintColor : GuideColor;
    // A dot has no direction to show, and the angle below needs two points.
    if (stroke.size() > 1) {
      // The arrow: along the stroke, with its head at the end.
      std::vector<Vec2> points;
      for (Vec2 p : stroke) points.push_back(toLocal(p));
      // Copies, because the points appended below may move the vector's storage.
      const Vec2 end = points.back(), before = points[points.size() - 2];
      const float angle = std::atan2(end.y - before.y, end.x - before.x);
      // One line draws both barbs by going out and returning to the tip, each 0.6 radians off the
      // way back. For a stroke running right, they end about 18 units behind the tip and 12 below
      // or above it.
      for (float side : {0.6f, -0.6f}) {
        points.push_back({end.x - ArrowHead * std::cos(angle + side),
                          end.y - ArrowHead * std::sin(angle + side)});
        points.push_back(end);
      }
      addLine("Arrow", color, k == hinted_ ? GuideWidth * 2 : GuideWidth).setPoints(points);
    }
    // The start point with the stroke's number.
    engine::SceneObject& start = object().addChild("StartPoint" + std::to_string(k + 1));
    auto& startRect = start.addComponent<engine::LayoutRect>();
    startRect.place({0.5f, 0.5f}, {2 * StartPointRadius, 2 * StartPointRadius});
    startRect.setLocalPosition(toLocal(stroke.front()));
    auto& dot = start.addComponent<engine::CircleWidget>();
    dot.color = color;
    dot.raycastTarget = false;
    engine::SceneObject& number = start.addChild("Number");
    number.addComponent<engine::LayoutRect>().stretch();
    auto& label = number.addComponent<engine::Text>();
    label.setText(arabic::arabicIndicDigits(k + 1));  // as every other number a child sees
    label.fontSize = 26;
    label.color = {1, 1, 1, 1};
    label.alignment = engine::TextAnchor::MiddleCenter;
    label.raycastTarget = false;
  }
  // Ink goes last, which leaves the stroke being drawn as the last child, where onDrag looks for
  // it.
  for (const lessons::TracePath& run : pen_) {
    std::vector<Vec2> points;
    for (Vec2 p : run) points.push_back(toLocal(p));
    addLine("Ink", InkColor, InkWidth).setPoints(points);
  }
}

void TraceBoard::bind(engine::ClassBinder<TraceBoard>& b) {
  b.method("clearBoard", &TraceBoard::clearBoard)
      .method("eraseLastPenStroke", &TraceBoard::eraseLastPenStroke)
      .field("InkColor", &TraceBoard::InkColor)
      .field("GuideColor", &TraceBoard::GuideColor)
      .field("HintColor", &TraceBoard::HintColor)
      .field("InkWidth", &TraceBoard::InkWidth)
      .field("GuideWidth", &TraceBoard::GuideWidth);
}
