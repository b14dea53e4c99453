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

// Writes `script` to a temporary file and runs `huroof --headless --script FILE --trace LOG` with
// the extra arguments.
AppRun runApp(const std::string& script, const std::vector<std::string>& args = {});

std::filesystem::path makeTempDir(const std::string& prefix);

}  // namespace testing_support
