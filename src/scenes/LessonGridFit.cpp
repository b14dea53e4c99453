/*
 * Tries every column count from one up to the number of shown children, keeps the widest cell that
 * fits both ways, and writes it to the GridLayout on the same object at each update.
 */
#include "scenes/LessonGridFit.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/LayoutRect.h"

namespace scenes {

void LessonGridFit::update() {
  auto* grid = object().getComponent<engine::GridLayout>();
  auto* rect = object().getComponent<engine::LayoutRect>();
  if (!grid || !rect) return;
  int cells = 0;
  for (const auto& child : object().children())
    if (child->activeSelf()) ++cells;
  // Without this, an empty grid would have its cells shrunk to the minimum.
  if (cells == 0) return;

  engine::Rect area = rect->worldRect();
  float usableW = area.width - 2 * grid->padding;
  float usableH = area.height - 2 * grid->padding;
  float best = 0;
  for (int columns = 1; columns <= cells; ++columns) {
    // Rounded up, so a part-filled row counts: 5 cells in 2 columns need (5 + 1) / 2 = 3 rows.
    int rows = (cells + columns - 1) / columns;
    float byWidth = (usableW - (columns - 1) * grid->spacing.x) / columns;
    // The height limit is turned into a width by the aspect, so that both limits compare.
    float byHeight = (usableH - (rows - 1) * grid->spacing.y) / rows * aspect;
    best = std::max(best, std::min(byWidth, byHeight));
  }
  // The floor of 1 keeps the size positive when padding and gaps use up the whole area.
  float width = std::clamp(best, 1.f, maxCellWidth);
  // A hair narrower than the exact fit, so rounding never drops a column.
  grid->cellSize = {width - 0.01f, width / aspect};
}

}  // namespace scenes
