// Peak memory of the app headless: the main screen alone, beside a learner who opens every
// packaged lesson of both units in turn, watches its video a little, opens its questions, closes
// the lesson and goes back to the list. The peak is the child's own (its resident set at its
// largest), so the figure is the process's and not this program's.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "ChildProcess.h"

namespace {

constexpr int Units = 2;
constexpr int LessonsPerUnit = 14;

// A script that opens the first `lessons` lessons, unit after unit.
std::string lessonWalk(int lessons) {
  // A refused connection answers the lesson tap's network check at once.
  std::string script = "set NetChcker.ProbeAddress \"http://127.0.0.1:1/\"\nframes 3\n";
  for (int i = 0; i < lessons; ++i) {
    const int lesson = i % LessonsPerUnit + 1;
    if (i > 0 && lesson == 1) script += "click NextUnitBTN\nframes 3\n";
    script += "click LessonButton" + std::to_string(lesson) + "\n";
    script +=
        "wait-trace \"Lesson tap " + std::to_string(i + 1) + ": the network check answered\"\n";
    // The video plays two seconds; its controls may have hidden themselves meanwhile.
    script += "seconds 2\ncall AutoHiddenUI.ForceShowControll\nframes 1\n";
    script += "click showQuestionsBTN\nseconds 2\nclick CloseLessonBTN\nframes 3\n";
    script += "click BackBTN\nframes 3\n";
  }
  return script + "frames 60\n";
}

void BM_PeakMemory(benchmark::State& state) {
  const auto lessons = static_cast<int>(state.range(0));
  const auto folder =
      std::filesystem::temp_directory_path() / ("huroof-memory-" + std::to_string(getpid()));
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "walk.script") << lessonWalk(lessons);
  double peakMB = 0;
  for (auto _ : state) {
    std::filesystem::remove_all(folder / "data");
    rusage usage{};
    if (!bench::runProgram(
            {HUROOF_BINARY_DIR "/huroof", "--headless", "--script",
             (folder / "walk.script").string(), "--data", (folder / "data").string(), "--resources",
             HUROOF_SOURCE_DIR "/assets", "--trace", (folder / "trace.log").string()},
            &usage)) {
      state.SkipWithError("the app failed on the lesson walk (see its trace log)");
      break;
    }
    peakMB = static_cast<double>(usage.ru_maxrss) / 1024;  // ru_maxrss is in kilobytes
  }
  state.counters["peak_rss_MB"] = peakMB;
  std::filesystem::remove_all(folder);
}

BENCHMARK(BM_PeakMemory)
    ->ArgName("lessons")
    ->Arg(0)
    ->Arg(1)
    ->Arg(Units* LessonsPerUnit)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
