#include "scenes/TitleBarFit.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "arabic/FixMyArabic.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasure.h"

namespace scenes {

using engine::LayoutRect;
using engine::Rect;

void TitleBarFit::update() { apply(); }

void TitleBarFit::apply() {
  auto* bar = object().getComponent<LayoutRect>();
  auto* row = buttons ? buttons->object().getComponent<engine::BoxLayout>() : nullptr;
  LayoutRect* titleRect = title ? title->rect() : nullptr;
  if (!bar || !row || !room || !titleRect) return;
  if (fontSize_ == 0) fontSize_ = title->fontSize;
  const engine::TextMeasure& measure = engine::TextMeasure::current();
  // The lines the Arabic layout broke the title into, put back on one.
  std::string oneLine = title->text();
  std::replace_if(
      oneLine.begin(), oneLine.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  const float width = measure.width(oneLine, fontSize_, title->bold);

  // The bar anchored at its top: its height is set by moving its bottom.
  bar->offsetMin.y = bar->offsetMax.y - rowHeight;
  buttons->stretch();
  row->apply();
  Rect place = room->worldRect();
  if (width > place.width) {
    const float line = measure.lineHeight(fontSize_);
    bar->offsetMin.y -= line;
    buttons->stretch(0, 0, 0, line);
    row->apply();
    const Rect b = bar->worldRect();
    place = {b.x + row->padding.left, b.top() - line,
             b.width - row->padding.left - row->padding.right, line};
  }
  const Rect parent = bar->worldRect();
  titleRect->anchorMin = titleRect->anchorMax = {0, 0};
  titleRect->offsetMin = {place.x - parent.x, place.y - parent.y};
  titleRect->offsetMax = {place.right() - parent.x, place.top() - parent.y};

  int size = fontSize_;
  if (width > place.width) {
    // Glyphs do not scale quite in proportion: from the proportional size down to one that fits.
    size = std::max(1, static_cast<int>(std::floor(fontSize_ * place.width / width)));
    while (size > 1 && measure.width(oneLine, size, title->bold) > place.width) --size;
  }
  if (size != title->fontSize) {
    title->fontSize = size;
    title->markChanged();
    // Broken into lines at the old size until laid out again.
    if (auto* fix = title->object().getComponent<arabic::FixMyArabic>()) fix->FixMe();
  }
  if (LayoutRect* next = below) next->offsetMax.y += parent.y - belowGap - next->worldRect().top();
}

}  // namespace scenes
