#include "explore/Driver.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace explore {
namespace {

namespace fs = std::filesystem;

// Printed by the script where the path ends and where the move's effects have settled; the trace
// lines between the two are the move's.
constexpr const char* MarkCommand = "get iStaticVars.IsTestAds";
constexpr std::string_view MarkPrefix = "iStaticVars.IsTestAds = ";
constexpr std::string_view QuitMessage = "the app has quit; the rest of the script is not run";

std::optional<nlohmann::json> readJson(const fs::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  auto parsed = nlohmann::json::parse(in, nullptr, false);
  if (parsed.is_discarded()) return std::nullopt;
  return parsed;
}

struct Output {
  std::string text;
  int status = -1;
  bool killed = false;
};

// Runs argv with standard output and standard error into one pipe, so that what `get` prints and
// what the trace log writes (to /dev/stderr) keep the order they were written in.
Output run(const std::vector<std::string>& argv, int seconds) {
  Output out;
  int pipeFds[2];
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return out;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 1);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], 2);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  std::vector<char*> cargv;
  for (const std::string& a : argv) cargv.push_back(const_cast<char*>(a.c_str()));
  cargv.push_back(nullptr);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, cargv[0], &actions, nullptr, cargv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  if (spawned != 0) {
    ::close(pipeFds[0]);
    out.text = "cannot run " + argv[0];
    return out;
  }
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  char buffer[65536];
  for (;;) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      out.killed = true;
      break;
    }
    pollfd fd{pipeFds[0], POLLIN, 0};
    if (::poll(&fd, 1, static_cast<int>(std::min<long long>(left.count(), 1000))) <= 0) continue;
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    out.text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  out.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return out;
}

void appendMoves(std::ostringstream& script, const std::vector<Move>& moves) {
  for (const Move& move : moves)
    for (const std::string& line : move.lines) script << line << '\n';
}

}  // namespace

AppDriver::AppDriver(AppOptions options) : options_(std::move(options)) {}

std::string AppDriver::section(const Probe& probe, const std::string& folder,
                               std::size_t index) const {
  std::ostringstream script;
  // What the app keeps across scenes (the unit shown, the lesson opened, ads switched on) is set
  // back as a fresh start has it, and the scene loaded anew.
  if (index > 0)
    script << "set iStaticVars.CurrentUnitID 0\nset iStaticVars.CurrentLessonID 0\n"
              "set iStaticVars.ShowAds false\nscene "
           << probe.scene << "\nclear-trace\n";
  // The lessons' shuffle, set where the lessons are.
  if (probe.scene == "Main") script << "call LessonHanderl.SetRandomSeed " << options_.seed << '\n';
  script << "frames " << options_.settleFrames << '\n';
  appendMoves(script, probe.path);
  const std::string name = folder + "/" + std::to_string(index);
  script << MarkCommand << "\ndump " << name << "-before.json\n";
  if (probe.move) {
    appendMoves(script, {*probe.move});
    script << "dump " << name << "-after.json\n";
  }
  script << MarkCommand << '\n';
  return script.str();
}

std::string AppDriver::scriptOf(const Probe& probe, const std::string& folder) const {
  return section(probe, folder, 0);
}

std::vector<ProbeResult> AppDriver::probe(const std::vector<Probe>& probes) {
  if (probes.empty()) return {};
  std::string pattern = (fs::temp_directory_path() / "huroof-explore-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    ProbeResult failed;
    failed.failure = "cannot make a temporary folder";
    return {failed};
  }
  const fs::path folder = pattern;
  {
    std::ofstream script(folder / "script.txt");
    for (std::size_t i = 0; i < probes.size(); ++i)
      script << section(probes[i], folder.string(), i);
  }
  std::vector<std::string> argv = {options_.binary, "--headless",
                                   "--scene",       probes.front().scene,
                                   "--script",      (folder / "script.txt").string(),
                                   "--trace",       "/dev/stderr",
                                   "--data",        (folder / "data").string()};
  argv.insert(argv.end(), options_.arguments.begin(), options_.arguments.end());
  const Output out = run(argv, options_.runSeconds);
  std::vector<ProbeResult> results = readOutput(out.text, out.status, probes.size());
  if (out.killed)
    results.back().failure =
        "the run did not end within " + std::to_string(options_.runSeconds) + " s";
  for (std::size_t i = 0; i < results.size(); ++i) {
    ProbeResult& result = results[i];
    const std::string name = (folder / std::to_string(i)).string();
    auto before = readJson(name + "-before.json");
    auto after = readJson(name + "-after.json");
    // Kept when the move failed too: the path may not have led where it did before.
    if (before) result.before = std::move(*before);
    if (after) result.after = std::move(*after);
    if (result.failure.empty() && (!before || (probes[i].move && !after && !result.quit)))
      result.failure = "the run wrote no dump";
  }
  std::error_code ignored;
  fs::remove_all(folder, ignored);
  return results;
}

std::vector<ProbeResult> readOutput(const std::string& output, int exitStatus, std::size_t probes) {
  // Two marks a probe: before its move and after it. The lines before a probe's first mark are
  // its path's (the scene loaded anew, the moves replayed), those between the two its move's.
  std::vector<ProbeResult> results(1);
  std::istringstream in(output);
  std::string line, last;
  std::size_t marks = 0;
  bool quit = false;
  std::string failure;
  while (std::getline(in, line)) {
    if (line.starts_with(MarkPrefix)) {
      ++marks;
      if (marks % 2 == 0 && marks / 2 < probes) results.emplace_back();
      continue;
    }
    if (line.find(QuitMessage) != std::string::npos) {
      quit = true;
      continue;
    }
    if ((line.find("Sanitizer") != std::string::npos ||
         line.find("runtime error:") != std::string::npos) &&
        failure.empty())
      failure = line;
    ProbeResult& current = results.back();
    (marks % 2 == 0 ? current.traceBefore : current.traceDuring).push_back(line);
    last = line;
  }
  if (failure.empty() && exitStatus != 0 && !quit)
    failure = "exit status " + std::to_string(exitStatus) + (last.empty() ? "" : ": " + last);
  if (marks == 2 * probes && failure.empty() && !quit) return results;
  // The run ended within the last result's probe: its move quit the app, or the run failed.
  ProbeResult& ended = results.back();
  ended.quit = quit && failure.empty();
  ended.failure = failure.empty() && !quit ? "the run ended early" : failure;
  return results;
}

}  // namespace explore
