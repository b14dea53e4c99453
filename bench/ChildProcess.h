#pragma once
// Runs another program to its end, for the benchmarks that time or weigh a whole process (the
// app headless, an empty SDL program).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace bench {

// Starts the program with standard output going to `out` (a file descriptor) and its errors
// dropped; its process id, or -1 when it could not start.
inline pid_t spawnProgram(std::vector<std::string> args, int out) {
  std::vector<char*> argv;
  for (std::string& arg : args) argv.push_back(arg.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out >= 0)
    posix_spawn_file_actions_adddup2(&actions, out, 1);
  else
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  return spawned == 0 ? pid : -1;
}

// Waits for the program to end; false when it failed. `usage`, when given, receives its resource
// usage (its peak resident memory among it).
inline bool waitForProgram(pid_t pid, rusage* usage = nullptr) {
  int status = 0;
  rusage ignored{};
  wait4(pid, &status, 0, usage ? usage : &ignored);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// Runs the program with its output dropped; false when it could not start or failed. `usage`, when
// given, receives the child's resource usage (its peak resident memory among it).
inline bool runProgram(std::vector<std::string> args, rusage* usage = nullptr) {
  const pid_t pid = spawnProgram(std::move(args), -1);
  return pid > 0 && waitForProgram(pid, usage);
}

// Runs the program to its end with its error output dropped; the time from its start to its first
// byte of output (or to its end, when it writes none), or nothing when it could not start or
// failed. `usage`, when given, receives the child's resource usage (the CPU time of all its
// threads to its end among it).
inline std::optional<std::chrono::steady_clock::duration> timeToFirstOutput(
    std::vector<std::string> args, rusage* usage = nullptr) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return std::nullopt;
  const auto start = std::chrono::steady_clock::now();
  const pid_t pid = spawnProgram(std::move(args), out[1]);
  close(out[1]);
  char byte;
  const bool wrote = pid > 0 && read(out[0], &byte, 1) == 1;
  const auto firstOutput = std::chrono::steady_clock::now();
  while (pid > 0 && read(out[0], &byte, 1) == 1) {
  }
  close(out[0]);
  if (pid <= 0 || !waitForProgram(pid, usage)) return std::nullopt;
  return (wrote ? firstOutput : std::chrono::steady_clock::now()) - start;
}

}  // namespace bench
