#include "lessons/TraceJudge.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace lessons {

namespace {

using engine::Vec2;

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

float distanceToSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float length2 = ab.x * ab.x + ab.y * ab.y;
  if (length2 == 0) return distance(p, a);
  const float t = std::clamp(((p.x - a.x) * ab.x + (p.y - a.y) * ab.y) / length2, 0.f, 1.f);
  return distance(p, a + ab * t);
}

float distanceToPath(Vec2 p, const TracePath& path) {
  if (path.size() == 1) return distance(p, path[0]);
  float best = std::numeric_limits<float>::max();
  for (std::size_t i = 1; i < path.size(); ++i)
    best = std::min(best, distanceToSegment(p, path[i - 1], path[i]));
  return best;
}

// One letter stroke being traced: its checkpoints covered so far, and the pen's distances.
struct StrokeProgress {
  std::size_t covered = 0;
  double distanceSum = 0;
  int points = 0;
  int offPoints = 0;
};

// Follows one pen stroke along the letter stroke from its covered checkpoints on.
TraceFault follow(const TracePath& stroke, const TracePath& pen, StrokeProgress& progress,
                  const TraceTolerance& tolerance) {
  std::size_t at = 0;  // the pen point where the last checkpoint was covered
  for (std::size_t i = 0; i < pen.size(); ++i) {
    // The pen's way since `at` was weighed against the checkpoint point by point already, so only
    // its newest piece can bring it within reach: between samples too, so a fast finger that
    // jumps over a checkpoint still covers it.
    while (progress.covered < stroke.size()) {
      const Vec2 checkpoint = stroke[progress.covered];
      float reach = distance(checkpoint, pen[i]);
      if (i > at) reach = std::min(reach, distanceToSegment(checkpoint, pen[i - 1], pen[i]));
      if (reach > tolerance.near) break;
      ++progress.covered;
      at = i;
    }
    const float off = distanceToPath(pen[i], stroke);
    progress.distanceSum += off;
    ++progress.points;
    if (off > tolerance.far) ++progress.offPoints;
  }
  if (progress.offPoints > tolerance.offShare * progress.points) return TraceFault::FarOff;
  if (progress.covered < stroke.size()) {
    // Checkpoints passed the other way round: from the last back towards the first.
    if (stroke.size() > 1 && distance(pen.back(), stroke.front()) <= tolerance.near &&
        distance(pen.front(), stroke.back()) <= tolerance.start)
      return TraceFault::WrongDirection;
    return TraceFault::Unfinished;
  }
  return TraceFault::None;
}

int starsFor(double meanDistance, const TraceTolerance& tolerance) {
  if (meanDistance <= tolerance.near * 0.15f) return 3;
  if (meanDistance <= tolerance.near * 0.35f) return 2;
  return 1;
}

}  // namespace

TraceVerdict judgeTrace(std::span<const TracePath> strokes, std::span<const TracePath> pen,
                        const TraceTolerance& tolerance) {
  TraceVerdict verdict;
  StrokeProgress progress;
  double distanceSum = 0;
  int points = 0;
  for (const TracePath& run : pen) {
    if (run.empty()) continue;
    if (verdict.strokesDone == static_cast<int>(strokes.size())) break;  // strokes past the end
    const TracePath& stroke = strokes[verdict.strokesDone];
    if (stroke.empty()) return verdict;
    // A new stroke begins at its first checkpoint; a stroke left off goes on where it stopped.
    const Vec2 expected = stroke[progress.covered == 0 ? 0 : progress.covered - 1];
    // Begun at the stroke's end, at the start of a later stroke (one is skipped), or elsewhere.
    const float fromExpected = distance(run.front(), expected);
    const bool fromTheEnd = progress.covered == 0 && stroke.size() > 1 &&
                            distance(run.front(), stroke.back()) <= tolerance.start &&
                            distance(run.front(), stroke.back()) < fromExpected;
    bool skips = false;
    for (std::size_t later = verdict.strokesDone + 1; later < strokes.size(); ++later) {
      if (strokes[later].empty()) continue;
      const float d = distance(run.front(), strokes[later][0]);
      skips = skips || (d <= tolerance.start && d < fromExpected);
    }
    if (fromTheEnd || skips || fromExpected > tolerance.start) {
      verdict.fault = fromTheEnd ? TraceFault::WrongDirection : TraceFault::WrongStart;
      verdict.stroke = verdict.strokesDone;
      return verdict;
    }
    verdict.fault = follow(stroke, run, progress, tolerance);
    verdict.stroke = verdict.strokesDone;
    if (verdict.fault == TraceFault::FarOff || verdict.fault == TraceFault::WrongDirection)
      return verdict;
    if (verdict.fault == TraceFault::None) {
      distanceSum += progress.distanceSum;
      points += progress.points;
      progress = {};
      verdict.stroke = ++verdict.strokesDone;
    }
  }
  if (verdict.strokesDone < static_cast<int>(strokes.size())) {
    verdict.fault = TraceFault::Unfinished;
    return verdict;
  }
  verdict.fault = TraceFault::None;
  verdict.stars = starsFor(points ? distanceSum / points : 0, tolerance);
  return verdict;
}

}  // namespace lessons
