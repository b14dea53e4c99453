#pragma once
// The moves a child can make in a state, each as the script lines that make it: a tap on a shown
// interactable control, tracing the letter along its strokes, joining an item of a connect
// question to its partner.

#include <optional>
#include <string>
#include <vector>

#include "explore/SceneState.h"

namespace explore {

struct Move {
  std::string label;               // as the report shows it: "tap NextButton"
  std::vector<std::string> lines;  // the script lines that make it
  std::string control;             // the control a tap is aimed at; empty for a trace or a join
  std::optional<int> lesson;       // the number of a lesson button of the main screen
};

struct MoveSettings {
  int settleFrames = 20;  // after each move, for fades and answer effects to end
  // Lesson buttons tapped before in this path since the main screen was loaded: the main screen
  // counts its lesson taps, and a script waits for the network check by that count.
  int lessonTapsBefore = 0;
};

std::vector<Move> movesOf(const SceneState& state, const MoveSettings& settings);

// A tap that rightly changes nothing a dump shows: it asks for what already is (the colour already
// picked, a board cleared that holds nothing) or focuses a field.
bool stillByRight(const SceneState& state, const Move& move);

}  // namespace explore
