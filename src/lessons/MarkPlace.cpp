// Where the right or wrong mark stands: by the answer it judges, where the child looks, and off
// the controls around that answer.

#include <algorithm>
#include <optional>

#include "lessons/LessonHanderl.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"

namespace {

constexpr float Gap = 12;

engine::Rect around(const engine::Rect& a, const engine::Rect& b) {
  const float left = std::min(a.left(), b.left()), bottom = std::min(a.bottom(), b.bottom());
  return {left, bottom, std::max(a.right(), b.right()) - left, std::max(a.top(), b.top()) - bottom};
}

}  // namespace

// Beside the rows, on the left where a right-to-left reader ends them, else on their right; where
// a full row leaves neither, between the rows at their left end.
std::optional<engine::Vec2> LessonHanderl::markBesideRows(engine::Vec2 size,
                                                          const engine::Rect& area) const {
  std::optional<engine::Rect> rows, firstRow, secondRow;
  for (int id = 1; id <= 2 * maxConnectNumber; ++id) {
    engine::SceneObject* place = connectPlace(id);
    auto* rect =
        place && place->activeInHierarchy() ? place->getComponent<engine::LayoutRect>() : nullptr;
    if (!rect) continue;
    const engine::Rect r = rect->worldRect();
    rows = rows ? around(*rows, r) : r;
    std::optional<engine::Rect>& row = id <= maxConnectNumber ? firstRow : secondRow;
    row = row ? around(*row, r) : r;
  }
  if (!rows) return std::nullopt;
  const float y = rows->center().y;
  if (rows->left() - Gap - size.x >= area.left())
    return engine::Vec2{rows->left() - Gap - size.x / 2, y};
  if (rows->right() + Gap + size.x <= area.right())
    return engine::Vec2{rows->right() + Gap + size.x / 2, y};
  if (firstRow && secondRow)
    return engine::Vec2{rows->left() + size.x / 2, (firstRow->bottom() + secondRow->top()) / 2};
  return engine::Vec2{rows->left() + size.x / 2, y};
}

// The centre of the marks for the answer chosen: a typed answer's field holds its mark at its left
// end, where the controls beside it leave no room; a connect pair's beside the rows; a choice's on
// its top left corner. Nothing for no answer.
std::optional<engine::Vec2> LessonHanderl::markCentre(engine::SceneObject* chosen,
                                                      engine::Vec2 size,
                                                      const engine::Rect& area) const {
  auto* at = chosen ? chosen->getComponent<engine::LayoutRect>() : nullptr;
  if (!at) return std::nullopt;
  if (chosen == ConnectPanel.get()) return markBesideRows(size, area);
  const engine::Rect r = at->worldRect();
  if (CompleteInputTextField && chosen == &CompleteInputTextField->object()) {
    const float inset = std::max(0.f, (r.height - size.y) / 2);
    return engine::Vec2{r.left() + inset + size.x / 2, r.center().y};
  }
  return engine::Vec2{r.left() + Gap, r.top() - Gap};
}

void LessonHanderl::placeMarks(engine::SceneObject* chosen) {
  markedAnswer_ = chosen;
  for (engine::SceneObject* mark :
       {right_AnswersCaseImageObject.get(), wrog_AnswersCaseImageObject.get()}) {
    auto* rect = mark ? mark->getComponent<engine::LayoutRect>() : nullptr;
    if (!rect) continue;
    if (!markHomeKnown_) markHome_ = rect->localPosition();
    auto* screen = mark->parent() ? mark->parent()->getComponent<engine::LayoutRect>() : nullptr;
    const engine::Rect area = screen ? screen->worldRect() : rect->worldRect();
    const engine::Vec2 size{rect->width(), rect->height()};
    if (const std::optional<engine::Vec2> centre = markCentre(chosen, size, area))
      rect->setPosition({centre->x + (rect->pivot.x - 0.5f) * size.x,
                         centre->y + (rect->pivot.y - 0.5f) * size.y});
    else
      rect->setLocalPosition(markHome_);
    // Whole on the screen: an answer or the screen's corner for it at the window's edge would
    // leave half the mark outside.
    if (screen) {
      const engine::Rect box = rect->worldRect();
      const engine::Vec2 into{
          std::clamp(box.left(), area.left(), area.right() - box.width) - box.left(),
          std::clamp(box.bottom(), area.bottom(), area.top() - box.height) - box.bottom()};
      rect->setPosition(rect->position() + into);
    }
  }
  markHomeKnown_ = true;
}
