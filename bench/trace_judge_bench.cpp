// The tracing judge on one trace of 500 pointer points over a letter of a long body and two dots,
// as a finger gives it: judged after every release, so it must cost far less than a frame.

#include <benchmark/benchmark.h>

#include <cmath>

#include "lessons/TraceJudge.h"

namespace {

using lessons::TracePath;

const std::vector<TracePath> Letter = {
    {{0.85f, 0.45f}, {0.8f, 0.62f}, {0.6f, 0.7f}, {0.4f, 0.7f}, {0.2f, 0.62f}, {0.15f, 0.45f}},
    {{0.56f, 0.3f}},
    {{0.44f, 0.3f}},
};

std::vector<TracePath> trace500() {
  TracePath body;
  const TracePath& path = Letter[0];
  const int perSegment = 490 / static_cast<int>(path.size() - 1);
  for (std::size_t s = 1; s < path.size(); ++s)
    for (int i = 0; i < perSegment; ++i) {
      const float t = static_cast<float>(i) / perSegment;
      body.push_back({path[s - 1].x + (path[s].x - path[s - 1].x) * t,
                      path[s - 1].y + (path[s].y - path[s - 1].y) * t +
                          0.02f * std::sin(static_cast<float>(body.size()) * 0.3f)});
    }
  TracePath dot1(5, Letter[1][0]), dot2(500 - body.size() - 5, Letter[2][0]);
  return {body, dot1, dot2};
}

void BM_JudgeTrace500Points(benchmark::State& state) {
  const std::vector<TracePath> pen = trace500();
  for (auto _ : state) benchmark::DoNotOptimize(lessons::judgeTrace(Letter, pen));
}
BENCHMARK(BM_JudgeTrace500Points);

// The worst trace for the judge: 500 points that never reach the second checkpoint.
void BM_JudgeTrace500PointsStuck(benchmark::State& state) {
  TracePath stuck;
  for (int i = 0; i < 500; ++i)
    stuck.push_back({0.85f + 0.01f * std::sin(i * 0.1f), 0.45f + 0.01f * std::cos(i * 0.1f)});
  const std::vector<TracePath> pen = {stuck};
  for (auto _ : state) benchmark::DoNotOptimize(lessons::judgeTrace(Letter, pen));
}
BENCHMARK(BM_JudgeTrace500PointsStuck);

}  // namespace

BENCHMARK_MAIN();
