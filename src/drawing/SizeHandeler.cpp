/*
 * Reads a scrollbar as a whole number, holds it at LowestSize or above, and shows it in a label.
 */
#include "drawing/SizeHandeler.h"

#include <algorithm>
#include <string>

#include "platform/ui/Scrollbar.h"
#include "platform/ui/Text.h"

// With LowestSize 1, a value of 0.05 gives 0 and is raised to 1, while 0.57 gives 5. Without a
// scrollbar the stored size is shown.
void SizeHandeler::UpdateValue() {
  if (_scrollbar)
    CurrentSize = std::max(LowestSize,
                           static_cast<int>(_scrollbar->value() * 10));  // truncated: 10 only at 1
  if (ValText) ValText->setText(std::to_string(CurrentSize));
}

void SizeHandeler::remapReferences(const engine::CopyMap& map) {
  map.remap(_scrollbar);
  map.remap(ValText);
}

void SizeHandeler::bind(engine::ClassBinder<SizeHandeler>& b) {
  b.method("UpdateValue", &SizeHandeler::UpdateValue)
      .field("CurrentSize", &SizeHandeler::CurrentSize)
      .field("LowestSize", &SizeHandeler::LowestSize)
      .field("_scrollbar", &SizeHandeler::_scrollbar)
      .field("ValText", &SizeHandeler::ValText);
}
