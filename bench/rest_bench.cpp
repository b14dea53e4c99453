// A screen at rest: the app in a window (under an Xvfb of its own; skipped without Xvfb) started
// on a scene and left alone, its whole process's CPU time over 10 s once 4 s have passed, as a
// share of one core (`core_percent`). Nothing animates, plays or waits on a timer there.

#include <benchmark/benchmark.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "ChildProcess.h"
#include "XServer.h"

namespace {

const std::filesystem::path Build(HUROOF_BINARY_DIR);

// User and system time of a process so far, in clock ticks (/proc/PID/stat, fields 14 and 15).
long cpuTicks(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), {});
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  long user = 0, system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) user = std::stol(field);
    if (i == 15) system = std::stol(field);
  }
  return user + system;
}

void BM_AtRest(benchmark::State& state, const char* scene) {
  if (!bench::XServer::ready()) return state.SkipWithError("no Xvfb");
  const auto folder = std::filesystem::temp_directory_path() /
                      ("huroof-rest-" + std::string(scene) + "-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  double percent = 0;
  for (auto _ : state) {
    const pid_t pid = bench::spawnProgram(
        {(Build / "huroof").string(), "--scene", scene, "--data", (folder / "data").string(),
         "--resources", std::string(HUROOF_SOURCE_DIR) + "/assets", "--trace",
         (folder / "trace.log").string()},
        -1);
    if (pid <= 0) {
      state.SkipWithError("could not start the app");
      break;
    }
    std::this_thread::sleep_for(std::chrono::seconds(4));
    const long before = cpuTicks(pid);
    std::this_thread::sleep_for(std::chrono::seconds(10));
    const long after = cpuTicks(pid);
    percent = 100.0 * static_cast<double>(after - before) / sysconf(_SC_CLK_TCK) / 10;
    kill(pid, SIGTERM);  // SDL makes it a quit
    bench::waitForProgram(pid);
  }
  state.counters["core_percent"] = percent;
  std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(BM_AtRest, mainScreen, "Main")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AtRest, ebook, "Ebook")->Iterations(1)->Unit(benchmark::kSecond);
BENCHMARK_CAPTURE(BM_AtRest, drawingBoard, "DrawBoard")->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace

BENCHMARK_MAIN();
