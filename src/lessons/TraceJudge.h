#pragma once
// Judges a traced letter against its stroke paths. A letter is strokes in writing order (each dot
// is a stroke of one checkpoint); the learner's trace is the pen strokes drawn so far, each a run
// of pointer points between a press and a release. Both are in the letter's own units: fractions of
// its picture, origin top left. The judge is pure: the same trace always gets the same verdict.

#include <span>
#include <vector>

#include "platform/ui/Geometry.h"

namespace lessons {

using TracePath = std::vector<engine::Vec2>;

struct TraceTolerance {
  float start = 0.14f;    // how near the first checkpoint a stroke must begin
  float near = 0.12f;     // how near the pen must pass a checkpoint to cover it
  float far = 0.22f;      // a point farther than this from its stroke is off the letter
  float offShare = 0.2f;  // the share of a stroke's points that may be off the letter
};

enum class TraceFault {
  None,
  WrongStart,      // began away from the stroke's first checkpoint
  WrongDirection,  // began at the stroke's end, or covered its checkpoints backwards
  FarOff,          // too much of it away from the stroke
  Unfinished,      // the stroke's checkpoints are not all covered yet
};

struct TraceVerdict {
  int strokesDone = 0;  // strokes traced right, in order
  int stroke = 0;       // the stroke the verdict speaks of: the first not done
  TraceFault fault = TraceFault::None;
  int stars = 0;  // 1 to 3 once every stroke is done, by how close the pen stayed; else 0
  bool done() const { return stars > 0; }
};

// Pen strokes go to the letter's strokes in order. A pen stroke that begins where the stroke
// before it was left off goes on with that stroke, so lifting the finger for a moment costs
// nothing; how long the pen rested plays no part.
TraceVerdict judgeTrace(std::span<const TracePath> strokes, std::span<const TracePath> pen,
                        const TraceTolerance& tolerance = {});

}  // namespace lessons
