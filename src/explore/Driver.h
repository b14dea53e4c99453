#pragma once
// How the explorer reaches a state and tries a move there: from a fresh start of a scene it
// replays the moves of the state's path, takes a dump, makes the move and takes another. The
// headless app's fixed clock makes a replay land on the same state.

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "explore/Moves.h"

namespace explore {

struct Probe {
  std::string scene;
  std::vector<Move> path;
  std::optional<Move> move;  // none: only the state at the end of the path
};

struct ProbeResult {
  bool quit = false;             // the move quit the app
  std::string failure;           // why the run failed (a crash, a sanitizer report, a script error)
  nlohmann::json before, after;  // the dumps at the end of the path and after the move
  std::vector<std::string> traceBefore;  // trace lines of the start and the path
  std::vector<std::string> traceDuring;  // those the move wrote
};

class Driver {
 public:
  virtual ~Driver() = default;
  // Called from several threads at once.
  virtual ProbeResult probe(const Probe& probe) = 0;
  // A script that reaches the probe's state, to reproduce a finding by hand; dumps go to `folder`.
  virtual std::string scriptOf(const Probe& probe, const std::string& folder) const { return {}; }
};

struct AppOptions {
  std::string binary;
  std::vector<std::string> arguments;  // for every run, after the explorer's own
  int seed = 1;                        // the lessons' shuffle
  int settleFrames = 20;
  int runSeconds = 120;  // a run still going then is killed and counts as failed
};

// Runs the real app headless, one process per probe.
class AppDriver : public Driver {
 public:
  explicit AppDriver(AppOptions options);
  ProbeResult probe(const Probe& probe) override;
  // The script a probe runs, dumps written into `folder`.
  std::string scriptOf(const Probe& probe, const std::string& folder) const override;

 private:
  AppOptions options_;
};

// The parts of a run's output, standard output and the trace log in the order they were
// written, split at the marker lines the script prints around the move.
ProbeResult readOutput(const std::string& output, int exitStatus);

}  // namespace explore
