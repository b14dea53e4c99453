// Start to first frame: the app run headless with a script that makes one frame of the main
// screen and then writes one line, timed from the start of its process to that line; beside an
// empty SDL program that draws one frame the same way (empty_sdl_program), timed to its exit. The
// app goes on to its exit untimed: what it loads then for later (the codecs module) is no part
// of its start.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace {

const std::filesystem::path Build(HUROOF_BINARY_DIR);

void timeProgram(benchmark::State& state, const std::vector<std::string>& args) {
  for (auto _ : state) {
    auto took = bench::timeToFirstOutput(args);
    if (!took) {
      state.SkipWithError(("could not run " + args.front()).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*took).count());
  }
}

void BM_AppFirstFrame(benchmark::State& state) {
  const auto folder =
      std::filesystem::temp_directory_path() / ("huroof-startup-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "first-frame.script") << "frames 1\nget iStaticVars.iS_OnLineVideos\n";
  timeProgram(state,
              {(Build / "huroof").string(), "--headless", "--script",
               (folder / "first-frame.script").string(), "--data", (folder / "data").string(),
               "--resources", std::string(HUROOF_SOURCE_DIR) + "/assets", "--trace",
               (folder / "trace.log").string()});
  std::filesystem::remove_all(folder);
}

void BM_EmptySdlProgram(benchmark::State& state) {
  timeProgram(state, {(Build / "bench/empty_sdl_program").string()});
}

BENCHMARK(BM_AppFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_EmptySdlProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
