#pragma once
// The tap-only explorer: from the start of a learner scene it walks, breadth first, the states a
// child reaches by tapping what is shown and can be tapped (and by tracing a letter and joining
// connect pairs where a step asks for it), bounded in states and time, and reports what no child
// should meet: a dead end, a control whose tap changes nothing, a screen that should be reachable
// and is not, an error line in the trace.

#include <chrono>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "explore/Driver.h"
#include "explore/SceneState.h"

namespace explore {

struct Finding {
  std::string kind;  // "dead end", "no change", "not reached", "error line", "failed run"
  std::vector<std::string> path;  // the moves from the scene's start
  std::string what;
};

struct ExploreOptions {
  std::string scene = "Main";
  // The lessons of the main screen to open, as (unit, lesson); none: every lesson shown.
  std::optional<std::set<std::pair<int, int>>> lessons;
  int seed = 1;  // the order moves are tried in
  int maxStates = 2000;
  double maxSeconds = 600;
  int jobs = 2;   // runs of the app at once
  int batch = 8;  // probes in one run at most (the scene is loaded anew before each)
  int settleFrames = 20;
  // A tap that did the same from this many states of one lesson (or of the scene) is taken as
  // known there and not made again; 0: every tap is made in every state.
  int knownAfter = 0;
  bool listStates = false;  // the report lists the path of every state kept
  // Findings not to fail on, each "KIND:SUBJECT": the control of a tap that changes nothing, a
  // screen not reached, an error line as the trace writes it ("no change:GotoBTN").
  std::set<std::string> allowed;
  std::string scriptsFolder;  // where to write a script that reaches each state kept, if anywhere
};

struct ExploreReport {
  std::string scene;
  int states = 0;
  int probes = 0;
  int known = 0;  // taps not made, their outcome known
  double seconds = 0;
  bool cut = false;  // the bound on states or time ended the walk before every state was tried
  std::vector<Finding> findings;
  std::vector<std::string> notes;  // what the walk met that is allowed: a move that quits, ...
  std::set<std::string> reached;   // the screens it reached
  std::vector<std::string> statePaths;
  std::vector<std::string> allowed;  // the allowed findings met, once each
};

ExploreReport explore(Driver& driver, const ExploreOptions& options);

}  // namespace explore
