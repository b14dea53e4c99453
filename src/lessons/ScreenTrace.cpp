#include "lessons/ScreenTrace.h"

#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

namespace lessons {

void screenTrace(engine::Text* widget, std::string_view line) {
  engine::trace(line);
  if (!widget) return;
  if (!widget->text().empty()) widget->appendText("\n");
  widget->appendText(line);
  // Trimmed only once it holds twice what it keeps, so that trimming costs each line once.
  const std::string& text = widget->text();
  if (text.size() <= 2 * ScreenTraceKeptBytes) return;
  std::size_t cut = text.find('\n', text.size() - ScreenTraceKeptBytes);
  if (cut == std::string::npos) cut = text.rfind('\n');
  if (cut != std::string::npos) widget->eraseFront(cut + 1);
}

}  // namespace lessons
