#pragma once
// The commands of automation scripts, as one table: name, usage, how many arguments each takes and
// the handler that runs it. The runner checks argument counts against the table and `help` prints
// its usages; the README's table of commands lists the same usages in the same order.

#include <cstddef>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace app {

// A word of a command line. A word in double quotes is a JSON string: `text` holds the string,
// `begin` and `end` where the word stands in the line, quotes included.
struct ScriptWord {
  std::string text;
  std::size_t begin = 0;
  std::size_t end = 0;
};

struct ScriptCommand;

// The command line a handler runs: its text, its words (the command's name first), the command and
// where printed results go.
struct CommandLine {
  const std::string& text;
  const std::vector<ScriptWord>& words;
  const ScriptCommand& command;
  std::ostream& out;
};

struct ScriptCommand {
  static constexpr std::size_t AnyCount = static_cast<std::size_t>(-1);

  std::string_view name;
  std::string_view usage;
  // Words after the name.
  std::size_t minArgs = 0;
  std::size_t maxArgs = 0;
  engine::Result<void> (*run)(const CommandLine& line) = nullptr;

  std::string usageError() const { return "usage: " + std::string(usage); }
};

std::span<const ScriptCommand> scriptCommands();
// Null for a name no command has.
const ScriptCommand* findScriptCommand(std::string_view name);

}  // namespace app
