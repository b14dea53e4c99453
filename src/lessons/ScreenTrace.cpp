#include "lessons/ScreenTrace.h"

#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

namespace lessons {

void screenTrace(engine::Text* widget, std::string_view line) {
  engine::trace(line);
  if (!widget) return;
  if (widget->text().empty()) {
    widget->setText(std::string(line));
    return;
  }
  std::string text = widget->text();
  text += '\n';
  text += line;
  widget->setText(std::move(text));
}

}  // namespace lessons
