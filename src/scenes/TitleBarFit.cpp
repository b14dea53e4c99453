#include "scenes/TitleBarFit.h"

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
  // Measured on one line: the lines the Arabic layout broke the title into, put back together.
  auto fitting = [&](float width) {
    return engine::oneLineFontSize(title->text(), fontSize_, width);
  };

  // The bar anchored at its top: its height is set by moving its bottom.
  bar->offsetMin.y = bar->offsetMax.y - rowHeight;
  buttons->stretch();
  row->apply();
  Rect place = room->worldRect();
  if (fitting(place.width) < fontSize_) {
    const float line = engine::TextMeasure::current().lineHeight(fontSize_);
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

  const int size = fitting(place.width);
  if (size != title->fontSize) {
    title->fontSize = size;
    title->markChanged();
    // Broken into lines at the old size until laid out again.
    if (auto* fix = title->object().getComponent<arabic::FixMyArabic>()) fix->FixMe();
  }
  if (LayoutRect* next = below) next->offsetMax.y += parent.y - belowGap - next->worldRect().top();
}

}  // namespace scenes
