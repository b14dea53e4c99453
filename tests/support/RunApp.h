#pragma once
// Runs the huroof binary headless on a script and collects what it printed and traced.

#include <filesystem>
#include <string>
#include <vector>

namespace testing_support {

struct AppRun {
  int status = -1;
  std::string out;    // standard output: what `get` and `call` printed
  std::string err;    // standard error: the script's error message
  std::string trace;  // the trace log file
  bool traced(const std::string& line) const;
};

struct RunOptions {
  // The persistent data folder, kept after the run; a fresh temporary one when empty.
  std::filesystem::path data;
  // A program and its arguments that run the app (strace, say), before the app's own.
  std::vector<std::string> wrapper;
  // The app's binary: the one just built when empty.
  std::filesystem::path binary;
};

// Writes `script` to a temporary file and runs `huroof --headless --script FILE --trace LOG` with
// the extra arguments.
AppRun runApp(const std::string& script, const std::vector<std::string>& args = {},
              const RunOptions& options = {});

std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace testing_support
