#pragma once
// An X server (Xvfb) of the benchmark's own for the programs it runs in a window, kept for the
// whole run; DISPLAY names it from its start. None without Xvfb installed.

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "ChildProcess.h"

namespace bench {

class XServer {
 public:
  static bool ready() {
    static XServer server;
    return server.pid_ > 0;
  }
  ~XServer() {
    if (pid_ > 0) {
      kill(pid_, SIGTERM);
      waitForProgram(pid_);
    }
  }

 private:
  XServer() {
    for (const char* program : {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"}) {
      if (!std::filesystem::exists(program)) continue;
      // Xvfb picks a free display and writes its number, so no other server's is taken.
      int out[2];
      if (pipe2(out, O_CLOEXEC) != 0) return;
      pid_ = spawnProgram(
          {program, "-displayfd", "1", "-screen", "0", "1280x800x24", "-nolisten", "tcp"}, out[1]);
      close(out[1]);
      std::string number;
      char c;
      while (read(out[0], &c, 1) == 1 && c != '\n') number += c;
      close(out[0]);
      if (number.empty()) return;
      setenv("DISPLAY", (":" + number).c_str(), 1);
      return;
    }
  }
  pid_t pid_ = -1;
};

}  // namespace bench
