// The automation script runner, driving the real binary headless against the sandbox scene.

#include <gtest/gtest.h>

#include "support/RunApp.h"

namespace {

using testing_support::runApp;

const std::vector<std::string> Sandbox{"--scene", "Sandbox"};

TEST(Script, ClicksCallsAndPrintsWhatGetAsks) {
  auto run = runApp(R"(# comments and blank lines are skipped

frames 3
click CountButton
click CountButton
get SandboxCounter.Count
call SandboxCounter.Add 40
call SandboxCounter.Twice 21
set SandboxCounter.Label hello there
get SandboxCounter.Label
set SandboxCounter.Grid [[5],[6,7]]
get SandboxCounter.Grid
get SandboxCounter.Speed
get SandboxCounter.Target
call SandboxCounter.Say "  two blanks around  "
expect-trace "  two blanks around  "
expect-trace clicked 2
)",
                    Sandbox);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "SandboxCounter.Count = 2\n"
            "SandboxCounter.Twice = 42\n"
            "SandboxCounter.Label = \"hello there\"\n"
            "SandboxCounter.Grid = [[5],[6,7]]\n"
            "SandboxCounter.Speed = 0.5\n"
            "SandboxCounter.Target = \"CountButton\"\n");
  EXPECT_TRUE(run.traced("sandbox started"));
}

TEST(Script, ErrorsNameTheLineAndExitWithStatusOne) {
  struct Case {
    const char* script;
    const char* message;
  };
  const Case cases[] = {
      {"frames 1\nfly away\n", ":2: unknown command \"fly\""},
      {"frames 1\n\n# note\nget Nobody.field\n", ":4: unknown class \"Nobody\""},
      {"get SandboxCounter.Nope\n", ":1: unknown field \"SandboxCounter.Nope\""},
      {"call SandboxCounter.Add many\n", ":1: bad argument 1: \"many\""},
      {"frames lots\n", ":1: bad frame count \"lots\""},
      {"expect-trace never written\n", ":1: the trace log holds no line \"never written\""},
      {"click HiddenButton\n", ":1: no shown object named \"HiddenButton\""},
      {"scene Nowhere\n", ":1: unknown scene \"Nowhere\""},
      // The back key on the list view closes the app; frames after it would run nothing.
      {"scene Main\nframes 1\nkey back\nframes 1\nframes 1\n",
       ":5: the app has quit; the rest of the script is not run"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    auto run = runApp(c.script, Sandbox);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
  }
}

TEST(Script, SetTakesTheValueFromTheWordsAfterTheFieldsName) {
  // Blanks between the words do not become part of the value, nor does the quote of a quoted
  // field name; the blanks inside a bare value stay as written.
  auto run = runApp(
      "set SandboxCounter.Label   two  blanks\n"
      "get SandboxCounter.Label\n"
      "set\tSandboxCounter.Label\t\ttabs\n"
      "get SandboxCounter.Label\n"
      "set \"SandboxCounter.Label\" quoted name\n"
      "get SandboxCounter.Label\n"
      "set SandboxCounter.Label \"5\"\n"
      "get SandboxCounter.Label\n"
      "set SandboxCounter.Grid  [[1], [2, 3]]\n"
      "get SandboxCounter.Grid\n",
      Sandbox);
  EXPECT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(run.out,
            "SandboxCounter.Label = \"two  blanks\"\n"
            "SandboxCounter.Label = \"tabs\"\n"
            "SandboxCounter.Label = \"quoted name\"\n"
            "SandboxCounter.Label = \"5\"\n"
            "SandboxCounter.Grid = [[1],[2,3]]\n");
}

TEST(Script, ListsTheBoundNames) {
  auto run = runApp("list\n", Sandbox);
  EXPECT_EQ(run.status, 0);
  EXPECT_NE(run.out.find("SandboxCounter.Increment\n"), std::string::npos);
  EXPECT_NE(run.out.find("SandboxCounter.Names\n"), std::string::npos);
}

TEST(Script, SecondsRunTheFixedStepClock) {
  // At --fps 30 one second is 30 frames; the routine-free sandbox counts nothing, so look at the
  // trace of the frames through the counter's Say after the wait.
  auto run = runApp("seconds 0.5\ncall SandboxCounter.Say waited\nexpect-trace waited\n",
                    {"--scene", "Sandbox", "--fps", "30"});
  EXPECT_EQ(run.status, 0) << run.err;
}

}  // namespace
