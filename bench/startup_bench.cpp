// Start to first frame, each beside an SDL program doing the same work, timed from the start of
// each process to its first line of output:
//   - the app headless with a script that draws the main screen's first frame into a PNG file
//     (the headless backend draws only for a screenshot), beside text_frame_program drawing as
//     much text offscreen into one;
//   - the app in a window (under an Xvfb of its own, skipped without Xvfb) showing its first
//     frame, beside text_frame_program --window, which opens its window and renderer the usual
//     way and presents one frame of that text;
//   - as before, the app's first frame undrawn beside an empty SDL program.
// Each also counts the whole process's CPU time to its exit (`cpu_ms`: a start and a quit).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ChildProcess.h"
#include "XServer.h"

namespace {

const std::filesystem::path Build(HUROOF_BINARY_DIR);

double cpuMilliseconds(const rusage& usage) {
  const auto ms = [](const timeval& t) { return t.tv_sec * 1e3 + t.tv_usec / 1e3; };
  return ms(usage.ru_utime) + ms(usage.ru_stime);
}

void timeProgram(benchmark::State& state, const std::vector<std::string>& args) {
  double cpu = 0;
  for (auto _ : state) {
    rusage usage{};
    auto took = bench::timeToFirstOutput(args, &usage);
    if (!took) {
      state.SkipWithError(("could not run " + args.front()).c_str());
      break;
    }
    state.SetIterationTime(std::chrono::duration<double>(*took).count());
    cpu += cpuMilliseconds(usage);
  }
  state.counters["cpu_ms"] = benchmark::Counter(cpu, benchmark::Counter::kAvgIterations);
}

// A folder of its own for a benchmark, removed with it.
struct Folder {
  explicit Folder(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("huroof-startup-" + name + "-" + std::to_string(getpid()))) {
    std::filesystem::create_directories(path);
  }
  ~Folder() { std::filesystem::remove_all(path); }
  std::filesystem::path path;
};

std::vector<std::string> app(const Folder& folder, const std::string& script, bool headless) {
  std::ofstream(folder.path / "start.script") << script;
  std::vector<std::string> args{(Build / "huroof").string()};
  if (headless) args.push_back("--headless");
  for (const std::string& arg :
       std::vector<std::string>{"--script", (folder.path / "start.script").string(), "--data",
                                (folder.path / "data").string(), "--resources",
                                std::string(HUROOF_SOURCE_DIR) + "/assets", "--trace",
                                (folder.path / "trace.log").string()})
    args.push_back(arg);
  return args;
}

const std::string FirstLine = "get iStaticVars.iS_OnLineVideos\n";

void BM_AppFirstDrawnFrame(benchmark::State& state) {
  Folder folder("drawn");
  timeProgram(
      state,
      app(folder, "frames 1\nscreenshot " + (folder.path / "first.png").string() + "\n" + FirstLine,
          true));
}

void BM_TextFrameProgram(benchmark::State& state) {
  Folder folder("text");
  timeProgram(
      state, {(Build / "bench/text_frame_program").string(), (folder.path / "first.png").string()});
}

void BM_AppFirstFrameInAWindow(benchmark::State& state) {
  if (!bench::XServer::ready()) return state.SkipWithError("no Xvfb");
  Folder folder("window");
  timeProgram(state, app(folder, "frames 1\n" + FirstLine, false));
}

void BM_TextFrameProgramInAWindow(benchmark::State& state) {
  if (!bench::XServer::ready()) return state.SkipWithError("no Xvfb");
  timeProgram(state, {(Build / "bench/text_frame_program").string(), "--window"});
}

void BM_AppFirstFrame(benchmark::State& state) {
  Folder folder("undrawn");
  timeProgram(state, app(folder, "frames 1\n" + FirstLine, true));
}

void BM_EmptySdlProgram(benchmark::State& state) {
  timeProgram(state, {(Build / "bench/empty_sdl_program").string()});
}

BENCHMARK(BM_AppFirstDrawnFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_TextFrameProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_AppFirstFrameInAWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_TextFrameProgramInAWindow)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_AppFirstFrame)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);
BENCHMARK(BM_EmptySdlProgram)->Unit(benchmark::kMillisecond)->UseManualTime()->MinTime(1);

}  // namespace

BENCHMARK_MAIN();
