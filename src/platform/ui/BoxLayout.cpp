/*
 * Lines up the active children of a box along one axis and writes the result into their anchors
 * and offsets. A first walk collects starting lengths and the total stretch, a loop then shares
 * out the free length until no more children stop at their minimum, and a last walk turns lengths
 * into edges. The lengths leave out margins, which are counted in the used total and added again
 * when placing.
 */
#include "platform/ui/BoxLayout.h"

#include <algorithm>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace engine {
namespace {

struct Entry {
  LayoutRect* rect;
  const BoxAsk* item;
  float length;
};

}  // namespace

void BoxLayout::apply() {
  auto* own = object().getComponent<LayoutRect>();
  if (!own) return;
  const bool row = direction == Direction::LeftToRight || direction == Direction::RightToLeft;
  const Rect area = own->worldRect();
  const float inner =
      row ? area.width - padding.left - padding.right : area.height - padding.bottom - padding.top;
  // Static, so that entries can point at it just as they point at a real BoxItem.
  static const BoxAsk plain;

  std::vector<Entry> entries;
  float used = 0, stretch = 0;
  for (const auto& child : object().children()) {
    auto* rect = child->getComponent<LayoutRect>();
    // A skipped child takes neither length nor a gap.
    if (!child->activeSelf() || !rect) continue;
    const BoxAsk* item = child->getComponent<BoxItem>();
    if (!item) item = &plain;
    const float current = row ? rect->sizeDelta().x : rect->sizeDelta().y;
    Entry e{rect, item, std::max(item->length >= 0 ? item->length : current, item->minLength)};
    used += e.length + (row ? item->margins.left + item->margins.right
                            : item->margins.bottom + item->margins.top);
    stretch += item->stretch;
    entries.push_back(e);
  }
  // Also guards the gap count below: size() - 1 would wrap around for an empty list.
  if (entries.empty()) return;
  used += spacing * static_cast<float>(entries.size() - 1);

  // Share what is left over, or missing, among the stretching children; one that reaches its
  // minimum keeps it and leaves the rest to the others.
  float free = inner - used;
  std::vector<bool> atMinimum(entries.size(), false);
  // Example: inner 100, two children of 80 with stretch 1 and minimums 60 and 0, so free is -60.
  // The first pass wants 50 each; the first child stops at 60, the second takes 50, and -10
  // remains. The second pass takes that from the second child alone, giving 60 + 40 = 100.
  while (stretch > 0 && free != 0) {
    float given = 0, stillStretching = 0;
    for (std::size_t i = 0; i < entries.size(); ++i) {
      Entry& e = entries[i];
      if (atMinimum[i] || e.item->stretch <= 0) continue;
      float wanted = e.length + free * e.item->stretch / stretch;
      if (wanted < e.item->minLength) {
        wanted = e.item->minLength;
        atMinimum[i] = true;
      } else {
        stillStretching += e.item->stretch;
      }
      given += wanted - e.length;
      e.length = wanted;
    }
    free -= given;
    // Only a child stopped at its minimum leaves length to share again.
    if (free >= 0 || stillStretching == stretch) break;
    stretch = stillStretching;
  }

  float offset = 0, gap = spacing;
  // Justification applies only when nothing stretches; a line that is too long starts at offset 0
  // and runs past the far end.
  if (free > 0 && stretch <= 0) {
    if (justify == Justify::Center) offset = free / 2;
    if (justify == Justify::End) offset = free;
    if (justify == Justify::SpaceBetween && entries.size() > 1)
      gap += free / static_cast<float>(entries.size() - 1);
  }
  for (const Entry& e : entries) {
    const Margins& m = e.item->margins;
    const float before = direction == Direction::LeftToRight   ? m.left
                         : direction == Direction::RightToLeft ? m.right
                         : direction == Direction::TopToBottom ? m.top
                                                               : m.bottom;
    const float after = (row ? m.left + m.right : m.bottom + m.top) - before;
    // Offsets run from the end where the line starts, so the same sum serves all four directions.
    const float start = offset + before;
    offset = start + e.length + after + gap;
    // Anchored at the box's bottom left, in the box's own units.
    LayoutRect& r = *e.rect;
    r.anchorMin = r.anchorMax = {0, 0};
    r.pivot = {0.5f, 0.5f};
    float x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    if (row) {
      // From the right, a start of 0 with area width 300, right padding 10 and length 50 gives
      // edges 240 and 290.
      x0 = direction == Direction::LeftToRight ? padding.left + start
                                               : area.width - padding.right - start - e.length;
      x1 = x0 + e.length;
      y0 = padding.bottom + m.bottom;
      y1 = area.height - padding.top - m.top;
      if (e.item->crossSize >= 0) {
        const float middle = (y0 + y1) / 2;
        y0 = middle - e.item->crossSize / 2, y1 = middle + e.item->crossSize / 2;
      }
    } else {
      // The y axis points up, so a column from the top subtracts its start from the upper edge.
      y1 = direction == Direction::TopToBottom ? area.height - padding.top - start
                                               : padding.bottom + start + e.length;
      y0 = y1 - e.length;
      x0 = padding.left + m.left;
      x1 = area.width - padding.right - m.right;
      if (e.item->crossSize >= 0) {
        const float middle = (x0 + x1) / 2;
        x0 = middle - e.item->crossSize / 2, x1 = middle + e.item->crossSize / 2;
      }
    }
    r.offsetMin = {x0, y0};
    r.offsetMax = {x1, y1};
  }
}

}  // namespace engine
