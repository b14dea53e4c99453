#pragma once
// The stroke paths of a tracing step, as a data file writes them: strokes in writing order joined
// by ";", each its checkpoints joined by blanks, each checkpoint "x,y" in fractions of the step's
// picture (origin top left), from 0 to 1. "0.8,0.2 0.8,0.9;0.5,1" is a stroke down and then a dot.

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "lessons/TraceJudge.h"

namespace lessons {

// A letter has a few strokes of some twenty checkpoints; far more only freezes the step.
inline constexpr std::size_t MaxTraceStrokes = 16;
inline constexpr std::size_t MaxTracePoints = 256;

// The strokes, or nothing when the text is empty, a checkpoint is not two numbers from 0 to 1,
// or there are more strokes or checkpoints than the bounds.
std::optional<std::vector<TracePath>> parseTraceStrokes(std::string_view text);

}  // namespace lessons
