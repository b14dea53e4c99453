#include "scenes/CornerButtonsFit.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace scenes {

using engine::LayoutRect;
using engine::Rect;

namespace {

// The inner edges of the row's two groups; an empty group's edge stands a spacing outside the
// margin, so that every button keeps a spacing from what stands beside it.
struct Row {
  float leftEnd, rightEnd;
  float height = 0;
};

struct Placed {
  LayoutRect* rect;
  std::size_t row;
  float x;  // left edge, in canvas units
  bool fromRight;
};

}  // namespace

void CornerButtonsFit::update() {
  auto* own = object().getComponent<LayoutRect>();
  if (!own) return;
  const Rect area = own->worldRect();
  const float left = area.x + margin, right = area.right() - margin;
  const Row empty{left - spacing, right + spacing};
  std::vector<Row> rows{empty};
  std::vector<Placed> placed;
  // Each group goes on from the row its last button took: its order along the corner holds.
  auto lay = [&](const std::vector<engine::Handle<LayoutRect>>& group, bool fromRight) {
    std::size_t r = 0;
    for (const auto& handle : group) {
      LayoutRect* rect = handle;
      if (!rect || !rect->object().activeInHierarchy()) continue;
      const engine::Vec2 size = rect->sizeDelta();
      for (;; ++r) {
        if (r == rows.size()) rows.push_back(empty);
        const Row& row = rows[r];
        // A button wider than the whole row still takes one of its own.
        if (row.height == 0 || row.rightEnd - row.leftEnd - 2 * spacing >= size.x) break;
      }
      Row& row = rows[r];
      const float x = fromRight ? row.rightEnd - spacing - size.x : row.leftEnd + spacing;
      if (fromRight)
        row.rightEnd = x;
      else
        row.leftEnd = x + size.x;
      row.height = std::max(row.height, size.y);
      placed.push_back({rect, r, x, fromRight});
    }
  };
  lay(fromLeft, false);
  lay(fromRight, true);

  std::vector<float> tops{area.top() - top};
  for (std::size_t r = 0; r + 1 < rows.size(); ++r)
    tops.push_back(tops[r] - rows[r].height - spacing);
  for (const Placed& p : placed) {
    const engine::Vec2 size = p.rect->sizeDelta();
    const Rect parent = p.rect->parentRect();
    const float y = tops[p.row] - parent.top();
    if (p.fromRight)
      p.rect->place({1, 1}, size, {p.x + size.x - parent.right(), y});
    else
      p.rect->place({0, 1}, size, {p.x - parent.x, y});
  }
  if (LayoutRect* next = below) {
    const float rowsBottom = tops.back() - rows.back().height;
    next->offsetMax.y += rowsBottom - belowGap - next->worldRect().top();
  }
}

}  // namespace scenes
