// The script runner's command table: the README documents exactly its commands, and argument
// counts are checked against it before any command runs.

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "app/ScriptRunner.h"

namespace {

// The usages in the first column of the README's table of script commands, in order; a row may
// hold several (`press X Y`, `move X Y`, ...).
std::vector<std::string> readmeUsages() {
  std::ifstream in(HUROOF_SOURCE_DIR "/README.md");
  std::string line;
  bool inTable = false;
  std::vector<std::string> usages;
  while (std::getline(in, line)) {
    if (line.starts_with("| command | effect |")) {
      inTable = true;
      continue;
    }
    // The separator row also starts with a pipe, so it has to be skipped before the end-of-table
    // check below, or it would be read as a row.
    if (!inTable || line.starts_with("|---")) continue;
    // The first line without a leading pipe ends the table, so later tables in the README are
    // never read.
    if (!line.starts_with("|")) break;
    // The search from index 1 finds the pipe that closes the first column: in "| `list` | x" it is
    // at 9, so 8 characters are taken, " `list` ".
    const std::string first = line.substr(1, line.find('|', 1) - 1);
    static const std::regex code("`([^`]*)`");
    // The iterator points into first and code, so both must be named objects that outlive the
    // loop.
    for (std::sregex_iterator m(first.begin(), first.end(), code), end; m != end; ++m)
      usages.push_back((*m)[1]);
  }
  return usages;
}

TEST(ScriptCommands, TheReadmeListsEveryCommandAndHelpPrintsTheSameUsages) {
  const std::vector<std::string> documented = readmeUsages();
  ASSERT_FALSE(documented.empty()) << "no table of commands in the README";

  std::vector<std::string> table;
  for (const app::ScriptCommand& command : app::scriptCommands()) {
    table.emplace_back(command.usage);
    // The added space keeps a longer word from passing: for the name "get", the usage "getter X"
    // fails.
    EXPECT_TRUE(command.usage == command.name ||
                command.usage.starts_with(std::string(command.name) + " "))
        << command.usage << " does not start with " << command.name;
  }
  // Vectors compare element by element, so a README row in a different order from the table fails
  // too.
  EXPECT_EQ(documented, table);

  std::ostringstream out;
  app::ScriptRunner runner(out);
  ASSERT_EQ(runner.runCommand("help").error(), "");
  std::string printed;
  for (const auto& usage : documented) printed += usage + "\n";
  EXPECT_EQ(out.str(), printed);
}

TEST(ScriptCommands, AWrongNumberOfArgumentsGivesTheCommandsUsage) {
  struct Case {
    const char* line;
    const char* error;
  };
  // "key front" has the right number of arguments but a word the command does not take, and still
  // gives the usage. The last two cases fail on an unknown name and an open quote instead.
  const Case cases[] = {
      {"frames", "usage: frames N"},
      {"frames 1 2", "usage: frames N"},
      {"call", "usage: call Class.Operation [args...]"},
      {"get", "usage: get Class.field"},
      {"get A.b c", "usage: get Class.field"},
      {"set A.b", "usage: set Class.field VALUE"},
      {"click", "usage: click NAME"},
      {"press 1", "usage: press X Y"},
      {"release 1 2 3", "usage: release X Y"},
      {"key", "usage: key back"},
      {"key front", "usage: key back"},
      {"screenshot", "usage: screenshot FILE"},
      {"list everything", "usage: list"},
      {"fly away", "unknown command \"fly\""},
      {"frames \"1", "unterminated string"},
  };
  std::ostringstream out;
  app::ScriptRunner runner(out);
  for (const Case& c : cases) EXPECT_EQ(runner.runCommand(c.line).error(), c.error) << c.line;
  // One runner serves all the cases, so this shows that none of them printed anything.
  EXPECT_EQ(out.str(), "");
}

}  // namespace
