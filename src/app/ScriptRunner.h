#pragma once
// Runs an automation script against the running app: one command per line, "#" starts a comment.
// Commands drive frames, the pointer, keys and scenes, call bound operations, read and write bound
// fields, take screenshots and dumps, and check the trace log (the table is in ScriptCommands.h).
// The first error (unknown command or name, bad argument, failed expectation) stops the script
// with a message naming its line.

#include <filesystem>
#include <iosfwd>
#include <string>
#include <vector>

#include "app/ScriptCommands.h"
#include "platform/engine/Result.h"

namespace app {

class ScriptRunner {
 public:
  explicit ScriptRunner(std::ostream& out);

  // Runs every line, up to the first that fails; its failure names the script and the line.
  engine::Result<void> runFile(const std::filesystem::path& file);
  engine::Result<void> runText(const std::string& text, const std::string& sourceName = "script");
  // One command.
  engine::Result<void> runCommand(const std::string& line);

 private:
  std::ostream& out_;
};

// Splits a command line into words; a word in double quotes is a JSON string (so it may hold
// spaces and escapes).
engine::Result<std::vector<ScriptWord>> splitWords(const std::string& line);

}  // namespace app
