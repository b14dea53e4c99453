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
  // The results of the probes in order, of as many as the run got through: a move that quits the
  // app or a failed run ends it, and the rest are asked for again. Called from several threads.
  virtual std::vector<ProbeResult> probe(const std::vector<Probe>& probes) = 0;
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

// Runs the real app headless, the probes given in one process: the scene is loaded anew before
// each.
class AppDriver : public Driver {
 public:
  explicit AppDriver(AppOptions options);
  std::vector<ProbeResult> probe(const std::vector<Probe>& probes) override;
  std::string scriptOf(const Probe& probe, const std::string& folder) const override;

 private:
  std::string section(const Probe& probe, const std::string& folder, std::size_t index) const;
  AppOptions options_;
};

// A run's output, standard output and the trace log in the order they were written, split at the
// marker lines the script prints around each move: a result for each probe the run got through.
std::vector<ProbeResult> readOutput(const std::string& output, int exitStatus, std::size_t probes);

}  // namespace explore
