// The on-screen trace of the lesson components: lines joined by line feeds, and only the last
// ones kept, so that a long session neither slows each line down nor grows without end
// (issue 12); the trace log keeps every line.

#include <gtest/gtest.h>

#include <string>

#include "lessons/ScreenTrace.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Text.h"

namespace {

using lessons::ScreenTraceKeptBytes;

TEST(ScreenTrace, JoinsLinesWithLineFeeds) {
  engine::clearTraceHistory();
  engine::Text widget;
  lessons::screenTrace(&widget, "first");
  lessons::screenTrace(&widget, "second");
  EXPECT_EQ(widget.text(), "first\nsecond");
  lessons::screenTrace(nullptr, "log only");
  EXPECT_EQ(widget.text(), "first\nsecond");
  EXPECT_EQ(engine::traceHistory(), (std::vector<std::string>{"first", "second", "log only"}));
}

TEST(ScreenTrace, KeepsTheLastWholeLinesAndTheLogKeepsAll) {
  engine::clearTraceHistory();
  engine::Text widget;
  const int count = 5000;
  auto line = [](int i) {
    return "Try to load: AppData/xml0/units/unit1/lesson1/S_" + std::to_string(i);
  };
  for (int i = 0; i < count; ++i) {
    lessons::screenTrace(&widget, line(i));
    ASSERT_LE(widget.text().size(), 2 * ScreenTraceKeptBytes + line(i).size() + 1);
  }
  const std::string& text = widget.text();
  EXPECT_GE(text.size(), ScreenTraceKeptBytes - line(count).size());
  // Whole lines, the newest last.
  EXPECT_EQ(text.substr(text.rfind('\n') + 1), line(count - 1));
  EXPECT_EQ(text.substr(0, text.find('\n')).rfind("Try to load: ", 0), 0u);
  EXPECT_EQ(engine::traceHistory().size(), static_cast<std::size_t>(count));
  EXPECT_EQ(engine::traceHistory().front(), line(0));
}

}  // namespace
