/*
 * Reads a script and runs its commands in order until one fails. runFile loads the text, runText
 * goes through its lines, and runCommand splits a line into words, looks the command up and calls
 * its handler. Failures travel back as Result values, and runText adds the source name and line
 * number to them.
 */
#include "app/ScriptRunner.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/engine/Application.h"

namespace app {

using engine::Failure;
using engine::Result;

// Offsets count from the start of the given line. A quote opens a string only at the start of a
// word, so a"b c" gives the two words a"b and c".
Result<std::vector<ScriptWord>> splitWords(const std::string& line) {
  std::vector<ScriptWord> words;
  std::size_t i = 0;
  while (i < line.size()) {
    if (line[i] == ' ' || line[i] == '\t') {
      ++i;
      continue;
    }
    if (line[i] == '"') {
      // A backslash skips the next character too, so an escaped quote does not end the string. A
      // backslash at the very end can push j past the size, hence the >= test.
      std::size_t j = i + 1;
      while (j < line.size() && line[j] != '"') j += line[j] == '\\' ? 2 : 1;
      if (j >= line.size()) return Failure("unterminated string");
      auto parsed = nlohmann::json::parse(line.substr(i, j - i + 1), nullptr, false);
      if (!parsed.is_string()) return Failure("bad string " + line.substr(i, j - i + 1));
      words.push_back({parsed.get<std::string>(), i, j + 1});
      i = j + 1;
    } else {
      std::size_t j = line.find_first_of(" \t", i);
      if (j == std::string::npos) j = line.size();
      words.push_back({line.substr(i, j - i), i, j});
      i = j;
    }
  }
  return words;
}

// Keeps a reference, so the stream must outlive the runner.
ScriptRunner::ScriptRunner(std::ostream& out) : out_(out) {}

Result<void> ScriptRunner::runFile(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return Failure("cannot read script " + file.string());
  std::stringstream text;
  text << in.rdbuf();
  return runText(text.str(), file.string());
}

Result<void> ScriptRunner::runText(const std::string& text, const std::string& sourceName) {
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    // Lines ending in CR LF would otherwise leave a carriage return in the last word.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    std::size_t first = line.find_first_not_of(" \t");
    if (first == std::string::npos || line[first] == '#') continue;
    // After the app has quit no frame runs, so the rest of the script would do nothing.
    if (engine::Application::quitRequested())
      return Failure(sourceName + ":" + std::to_string(number) +
                     ": the app has quit; the rest of the script is not run");
    if (auto run = runCommand(line.substr(first)); !run)
      return Failure(sourceName + ":" + std::to_string(number) + ": " + run.error());
  }
  return {};
}

Result<void> ScriptRunner::runCommand(const std::string& line) {
  const std::vector<ScriptWord> words = TRY(splitWords(line));
  if (words.empty()) return {};
  const ScriptCommand* command = findScriptCommand(words[0].text);
  if (!command) return Failure("unknown command \"" + words[0].text + "\"");
  const std::size_t args = words.size() - 1;
  // Handlers rely on this check: they index their required words without testing the count again.
  if (args < command->minArgs || args > command->maxArgs) return Failure(command->usageError());
  return command->run({line, words, *command, out_});
}

}  // namespace app
