#pragma once
// The stroke paths of a tracing step, as a data file writes them: strokes in writing order joined
// by ";", each its checkpoints joined by blanks, each checkpoint "x,y" in fractions of the step's
// picture (origin top left). "0.8,0.2 0.8,0.9;0.5,1.1" is a stroke down and then a dot.

#include <optional>
#include <string_view>
#include <vector>

#include "lessons/TraceJudge.h"

namespace lessons {

// The strokes, or nothing when the text is empty or a checkpoint is not two numbers.
std::optional<std::vector<TracePath>> parseTraceStrokes(std::string_view text);

}  // namespace lessons
