// The trace history, which scripts and tests read back.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Trace.h"

namespace {

// The app without a script reads none, and a long session must not grow by every line (issue 12).
TEST(TraceHistory, AHistoryNobodyReadsIsNotKept) {
  engine::clearTraceHistory();
  engine::keepTraceHistory(false);
  engine::trace("not kept");
  EXPECT_TRUE(engine::traceHistory().empty());
  engine::keepTraceHistory(true);
  engine::trace("kept");
  EXPECT_EQ(engine::traceHistory(), (std::vector<std::string>{"kept"}));
}

}  // namespace
