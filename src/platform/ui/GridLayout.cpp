/*
 * Writes the anchors, pivot and offsets of the shown children that have a layout rectangle, giving
 * each the next cell of this object's current area. A first pass counts them to settle the
 * columns, a second places them; a hidden child leaves no gap.
 */
#include "platform/ui/GridLayout.h"

#include <algorithm>

#include "platform/ui/LayoutRect.h"

namespace engine {

void GridLayout::apply() {
  auto* own = object().getComponent<LayoutRect>();
  if (!own) return;
  Rect area = own->worldRect();
  float usable = area.width - 2 * padding;
  // A row of n cells has n - 1 gaps, so one gap is added to the width: 430 units, cells of 100 and
  // gaps of 10 give 440 / 110 = 4 columns.
  int columns = std::max(1, static_cast<int>((usable + spacing.x) / (cellSize.x + spacing.x)));
  int shown = 0;
  for (const auto& child : object().children())
    if (child->activeSelf() && child->getComponent<LayoutRect>()) ++shown;
  // With fewer children than columns, centring goes by the cells in use.
  columns = std::min(columns, std::max(shown, 1));
  float gridWidth = columns * cellSize.x + (columns - 1) * spacing.x;
  float startX = centerRows ? (area.width - gridWidth) / 2 : padding;

  int index = 0;
  for (const auto& child : object().children()) {
    auto* rect = child->getComponent<LayoutRect>();
    if (!child->activeSelf() || !rect) continue;
    int row = index / columns;
    int column = index % columns;
    if (rightToLeft) column = columns - 1 - column;
    float x = startX + column * (cellSize.x + spacing.x);
    float yFromTop = padding + row * (cellSize.y + spacing.y);
    // Anchored at the parent's top left, pivot at the cell's top left.
    rect->anchorMin = rect->anchorMax = {0, 1};
    rect->pivot = {0, 1};
    rect->offsetMin = {x, -yFromTop - cellSize.y};
    rect->offsetMax = {x + cellSize.x, -yFromTop};
    ++index;
  }
}

}  // namespace engine
