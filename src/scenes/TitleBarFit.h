#pragma once
// Keeps the unit's title on one line in its bar (the object it is on). The title stands in the
// room the bar's row of buttons leaves it (`room`, a stretching place in the row) when it fits
// there at its own size; else the bar grows by a line and the title takes the whole width above
// the buttons; a title too long even for that is made smaller until it fits. What stands below
// the bar (`below`) starts `belowGap` under it. Runs before the layout pass.

#include "platform/engine/Component.h"
#include "platform/engine/Handle.h"

namespace engine {
class LayoutRect;
class Text;
}  // namespace engine

namespace scenes {

class TitleBarFit : public engine::CloneableComponent<TitleBarFit> {
 public:
  engine::Handle<engine::Text> title;
  // The row of the bar's buttons (a box layout), and its place for the title.
  engine::Handle<engine::LayoutRect> buttons, room;
  engine::Handle<engine::LayoutRect> below;
  float rowHeight = 110;  // the bar with the title in its row
  float belowGap = 30;

  void update() override;
  // Places the title and the buttons now, as update() does.
  void apply();

 private:
  int fontSize_ = 0;  // the title's own size, taken when first placed
};

}  // namespace scenes
