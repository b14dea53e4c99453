/*
 * Runs the app as a child process and brings back its exit status, output and trace as strings.
 * Each run has its own temporary folder, which holds the script, the redirected output and the
 * trace, and by default the data folder too. The child must have ended before the files are read,
 * and they are read before the folder is removed.
 */
#include "support/RunApp.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string_view>

extern char** environ;

namespace testing_support {
namespace {

// A file that cannot be opened reads as empty text, so an app that stopped before writing its
// trace gives an empty trace.
std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

}  // namespace

// Compares whole lines: text that is only part of a traced line does not count.
bool AppRun::traced(const std::string& line) const {
  std::istringstream in(trace);
  std::string l;
  while (std::getline(in, l))
    if (l == line) return true;
  return false;
}

std::filesystem::path makeTempDir(const std::string& prefix) {
  std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "XXXXXX")).string();
  // mkdtemp writes the chosen name over the six X's, so it needs the string's own writable buffer.
  // On failure the result is an empty path.
  char* made = ::mkdtemp(pattern.data());
  return made ? std::filesystem::path(made) : std::filesystem::path{};
}

AppRun runApp(const std::string& script, const std::vector<std::string>& args,
              const RunOptions& options) {
  auto dir = makeTempDir("huroof-run-");
  auto scriptFile = dir / "script.txt";
  // The unnamed stream closes at the end of this statement, so the script is completely on disk
  // before the app starts.
  std::ofstream(scriptFile) << script;
  auto outFile = dir / "out.txt", errFile = dir / "err.txt", traceFile = dir / "trace.log";

  auto data = options.data.empty() ? dir / "data" : options.data;
  // The wrapper's words come first, which makes its program the one that is spawned; the app's
  // path is then just an argument.
  std::vector<std::string> argv = options.wrapper;
  std::string binary = options.binary.empty() ? HUROOF_BINARY : options.binary.string();
  for (std::string a :
       {binary, std::string("--headless"), std::string("--script"), scriptFile.string(),
        std::string("--trace"), traceFile.string(), std::string("--data"), data.string()})
    argv.push_back(a);
  argv.insert(argv.end(), args.begin(), args.end());
  // These pointers refer into argv's strings, so argv must not change until the spawn is done. The
  // null pointer marks the end.
  std::vector<char*> cargv;
  for (auto& a : argv) cargv.push_back(a.data());
  cargv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Output goes to files, not pipes, so a talkative app cannot block on a full pipe while waitpid
  // waits.
  posix_spawn_file_actions_addopen(&actions, 1, outFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  posix_spawn_file_actions_addopen(&actions, 2, errFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  // A sanitizer build's leak check cannot run under ptrace (strace), and would fail every
  // wrapped run at its exit; the rest of the sanitizer still watches it.
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e)
    if (options.wrapper.empty() || !std::string_view(*e).starts_with("ASAN_OPTIONS="))
      env.emplace_back(*e);
  if (!options.wrapper.empty()) {
    const char* asan = std::getenv("ASAN_OPTIONS");
    // An inherited value of "abort_on_error=1" becomes
    // "ASAN_OPTIONS=abort_on_error=1:detect_leaks=0". The loop above left out the inherited entry
    // so that the name occurs once.
    env.push_back(std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") +
                  "detect_leaks=0");
  }
  std::vector<char*> cenv;
  for (auto& e : env) cenv.push_back(e.data());
  cenv.push_back(nullptr);

  AppRun run;
  pid_t pid;
  // The program is looked up on PATH, so a wrapper can be a bare name. If the spawn fails, status
  // stays -1.
  if (posix_spawnp(&pid, cargv[0], &actions, nullptr, cargv.data(), cenv.data()) == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // A death by signal is reported as shells do: signal 11 gives 139.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  run.out = slurp(outFile);
  run.err = slurp(errFile);
  run.trace = slurp(traceFile);
  std::filesystem::remove_all(dir);
  return run;
}

}  // namespace testing_support
