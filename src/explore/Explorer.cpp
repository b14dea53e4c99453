#include "explore/Explorer.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <deque>
#include <fstream>
#include <map>
#include <random>
#include <sstream>
#include <thread>

namespace explore {
namespace {

using Clock = std::chrono::steady_clock;
using Lesson = std::pair<int, int>;

// With the frames a move settles for, longer than any screen waits before it takes taps again
// (a lesson step takes none for 100 frames after it changed).
constexpr int WaitFrames = 90;

struct Node {
  std::vector<Move> path;
  SceneState state;
  std::optional<Lesson> lesson;  // the lesson whose screens these are
  int lessonTaps = 0;
  // At or past a lesson's closing step, whose stars go to the data folder that the probes of a
  // run share: its probes are made in runs of their own.
  bool pastEnd = false;
};

std::vector<std::string> labels(const std::vector<Move>& path, const Move* last = nullptr) {
  std::vector<std::string> out;
  for (const Move& m : path) out.push_back(m.label);
  if (last) out.push_back(last->label);
  return out;
}

std::string lessonName(Lesson l) {
  return std::to_string(l.first) + ":" + std::to_string(l.second);
}

// "try load unit: 0 lesson:4" (counted from 0) when the main screen opens a lesson's video,
// "Lesson handelr recive UnitID 1 LessonID 5 ..." when a lesson's questions open.
std::optional<Lesson> lessonOpened(const std::vector<std::string>& trace) {
  std::optional<Lesson> opened;
  for (const std::string& line : trace) {
    int unit = 0, lesson = 0;
    if (std::sscanf(line.c_str(), "try load unit: %d lesson:%d", &unit, &lesson) == 2)
      opened = Lesson{unit + 1, lesson + 1};
    else if (std::sscanf(line.c_str(), "Lesson handelr recive UnitID %d LessonID %d", &unit,
                         &lesson) == 2)
      opened = Lesson{unit, lesson};
  }
  return opened;
}

// The main screen's lesson taps so far, as their network checks count them.
int lessonTapsIn(const std::vector<std::string>& trace) {
  int taps = 0;
  for (const std::string& line : trace) {
    int n = 0;
    if (std::sscanf(line.c_str(), "Lesson tap %d:", &n) == 1) taps = std::max(taps, n);
  }
  return taps;
}

// The desktop has no ad units: its requests go out as "unused" and are refused.
bool expectedError(const std::string& line) {
  return line.find("Invalid ad unit id: unused") != std::string::npos;
}

// A probe's result with its dumps read.
struct Seen {
  ProbeResult result;
  SceneState before, after;
};

void read(Seen& seen, const Probe& probe, ProbeResult result) {
  seen.result = std::move(result);
  if (seen.result.before.is_object()) seen.before = readState(seen.result.before);
  if (!seen.result.failure.empty()) return;
  if (probe.move && !seen.result.quit) seen.after = readState(seen.result.after);
  seen.result.before = seen.result.after = nullptr;  // read: the states are what is kept
}

// The probes in runs of `batch` at most, `jobs` runs at once. A run that ended early (a move
// that quit the app) is followed by another for the probes it did not get to.
std::vector<Seen> probeAll(Driver& driver, const std::vector<Probe>& probes, int jobs, int batch) {
  std::vector<Seen> seen(probes.size());
  const std::size_t step = static_cast<std::size_t>(std::max(1, batch));
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    for (std::size_t first; (first = next.fetch_add(step)) < probes.size();) {
      const std::size_t end = std::min(probes.size(), first + step);
      while (first < end) {
        std::vector<ProbeResult> results = driver.probe(
            {probes.begin() + static_cast<long>(first), probes.begin() + static_cast<long>(end)});
        if (results.empty()) {
          results.emplace_back();
          results.back().failure = "the run gave no result";
        }
        for (std::size_t k = 0; k < results.size(); ++k, ++first) {
          // A failure after other probes in the same run is made sure of in a run of its own.
          if (k > 0 && !results[k].failure.empty())
            results[k] = driver.probe({probes[first]}).front();
          read(seen[first], probes[first], std::move(results[k]));
        }
      }
    }
  };
  std::vector<std::thread> threads;
  for (int j = 0; j < std::max(1, jobs) && static_cast<std::size_t>(j) * step < probes.size(); ++j)
    threads.emplace_back(work);
  for (std::thread& t : threads) t.join();
  return seen;
}

class Walk {
 public:
  Walk(Driver& driver, const ExploreOptions& options)
      : driver_(driver), options_(options), rng_(static_cast<unsigned>(options.seed)) {
    report_.scene = options.scene;
  }

  ExploreReport run() {
    const auto start = Clock::now();
    const Seen first = probeAll(driver_, {{options_.scene, {}, std::nullopt}}, 1, 1).front();
    ++report_.probes;
    if (!first.result.failure.empty()) {
      add("failed run", {}, "the scene did not start: " + first.result.failure);
    } else {
      errorLines(first.result.traceBefore, {});
      Node root{{}, first.before, {}, 0, false};
      learn(root.state, std::nullopt);
      keep(std::move(root));
      while (!queue_.empty()) {
        if (std::chrono::duration<double>(Clock::now() - start).count() > options_.maxSeconds) {
          report_.cut = true;
          break;
        }
        step();
      }
    }
    for (const std::string& screen : required_)
      if (!report_.reached.contains(screen))
        add("not reached", {},
            screen + (report_.cut ? " (the walk ended at its bounds first)" : ""), screen);
    report_.states = static_cast<int>(nodes_.size());
    report_.seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto& [index, more] : more_)
      if (more > 0)
        report_.findings[index].what += " (and in " + std::to_string(more) + " more states)";
    return std::move(report_);
  }

 private:
  // Tries every move of the next states in the queue, enough of them to keep the jobs busy.
  void step() {
    std::vector<int> owners;  // the state each probe starts from
    std::vector<Probe> probes;
    std::vector<int> expanded;
    std::map<int, bool> wayOn, unknown;
    while (!queue_.empty() &&
           static_cast<int>(probes.size()) < 2 * options_.jobs * std::max(1, options_.batch)) {
      const int id = queue_.front();
      queue_.pop_front();
      expanded.push_back(id);
      const Node& node = nodes_[id];
      std::vector<Move> moves = movesOf(node.state, {options_.settleFrames, node.lessonTaps});
      // A lesson left out is a way on all the same.
      if (std::erase_if(moves,
                        [&](const Move& m) { return m.lesson && !wanted(node.state, *m.lesson); }))
        unknown[id] = true;
      std::shuffle(moves.begin(), moves.end(), rng_);
      for (Move& move : moves) {
        if (const std::optional<bool> ledOn = knownOutcome(node, move)) {
          ++report_.known;
          wayOn[id] = wayOn[id] || *ledOn;
          continue;
        }
        probes.push_back({options_.scene, node.path, std::move(move)});
        owners.push_back(id);
      }
    }
    std::vector<Seen> results = probeInRuns(probes, owners);
    report_.probes += static_cast<int>(probes.size());
    // A scene loaded anew in a run that walked elsewhere before may keep something of it: a
    // probe whose path did not come back to its state is made again in a run of its own.
    std::vector<std::size_t> astray;
    std::vector<Probe> alone;
    for (std::size_t i = 0; i < results.size(); ++i)
      if (!results[i].before.key.empty() && results[i].before.key != nodes_[owners[i]].state.key) {
        astray.push_back(i);
        alone.push_back(probes[i]);
      }
    std::vector<Seen> again = probeAll(driver_, alone, options_.jobs, 1);
    report_.probes += static_cast<int>(alone.size());
    for (std::size_t k = 0; k < astray.size(); ++k) results[astray[k]] = std::move(again[k]);
    // A screen may take no tap for a moment after it changed, or show the same after a tap made
    // at once (a video started again): a tap that changed nothing is tried again after a wait,
    // as a child taps again, and the better of the two is kept.
    std::vector<std::size_t> waited;
    std::vector<Probe> retries;
    for (std::size_t i = 0; i < results.size(); ++i)
      if (changedNothing(*probes[i].move, results[i])) {
        waited.push_back(i);
        retries.push_back(probes[i]);
        retries.back().path.push_back(
            Move{"wait 1.5 s", {"frames " + std::to_string(WaitFrames)}, {}, std::nullopt});
      }
    std::vector<int> retryOwners;
    for (std::size_t i : waited) retryOwners.push_back(owners[i]);
    const std::vector<Seen> retried = probeInRuns(retries, retryOwners);
    report_.probes += static_cast<int>(retries.size());
    for (std::size_t k = 0; k < waited.size(); ++k) {
      const std::size_t i = waited[k];
      const Progress first = progress(results[i]);
      if (progress(retried[k]) <= first) continue;
      if (first == Nothing)
        note(probes[i].move->label + " takes effect only when tapped after a wait",
             labels(probes[i].path, &*probes[i].move));
      probes[i] = retries[k];
      results[i] = retried[k];
    }
    for (std::size_t i = 0; i < results.size(); ++i) {
      const int id = owners[i];
      const bool on = learnMove(id, probes[i], results[i], unknown[id]);
      wayOn[id] = wayOn[id] || on;
      remember(nodes_[id], *probes[i].move, results[i]);
    }
    for (int id : expanded)
      if (!wayOn[id] && !unknown[id])
        add("dead end", labels(nodes_[id].path),
            "every move here changes nothing, stays on this screen or quits the app");
  }

  // The probes in runs of a batch, but those of states past a closing step alone.
  std::vector<Seen> probeInRuns(const std::vector<Probe>& probes, const std::vector<int>& owners) {
    std::vector<Probe> shared, alone;
    for (std::size_t i = 0; i < probes.size(); ++i)
      (nodes_[owners[i]].pastEnd ? alone : shared).push_back(probes[i]);
    std::vector<Seen> sharedSeen = probeAll(driver_, shared, options_.jobs, options_.batch);
    std::vector<Seen> aloneSeen = probeAll(driver_, alone, options_.jobs, 1);
    std::vector<Seen> seen;
    std::size_t a = 0, b = 0;
    for (std::size_t i = 0; i < probes.size(); ++i)
      seen.push_back(std::move(nodes_[owners[i]].pastEnd ? aloneSeen[b++] : sharedSeen[a++]));
    return seen;
  }

  // Whether the move leads on: to another state or another scene.
  bool learnMove(int id, const Probe& probe, const Seen& seen, bool& unknown) {
    const Move& move = *probe.move;
    const ProbeResult& result = seen.result;
    const std::vector<std::string> path = labels(probe.path, &move);
    const Node& from = nodes_[id];
    if (probe.path.size() == from.path.size() && !seen.before.key.empty() &&
        seen.before.key != from.state.key) {
      // Made alone and still astray: the path does not lead to the same state every time.
      note("the replay did not come back to the same state", labels(from.path));
      unknown = true;
      return false;
    }
    if (!result.failure.empty()) {
      add("failed run", path, result.failure);
      unknown = true;
      return false;
    }
    // The path's own lines were counted when its states were found.
    errorLines(result.traceBefore, labels(probe.path), false);
    errorLines(result.traceDuring, path);
    if (result.quit) {
      note(move.label + " quits the app", path);
      return false;
    }
    const SceneState& before = seen.before;
    const SceneState& after = seen.after;
    Node next{probe.path, after, from.lesson, from.lessonTaps,
              from.pastEnd || after.screens.contains("closing step")};
    next.path.push_back(move);
    if (move.lesson) {
      next.lesson = Lesson{before.unit.value_or(0), *move.lesson};
      ++next.lessonTaps;
    }
    if (after.unit) next.lesson.reset();  // back on the list of lessons
    // The trace says which lesson a move opened, whichever control it was (a lesson's button,
    // the closing step's next letter), and counts the main screen's lesson taps.
    if (const std::optional<Lesson> opened = lessonOpened(result.traceDuring)) next.lesson = opened;
    next.lessonTaps = std::max(next.lessonTaps, lessonTapsIn(result.traceDuring));
    if (options_.lessons && next.lesson && !options_.lessons->contains(*next.lesson)) {
      note(move.label + " leaves the lessons walked", path);
      return true;
    }
    learn(before, from.lesson);
    learn(after, next.lesson);
    if (changedNothing(move, seen))
      add("no change", path, move.label + " changes nothing on the screen or in the trace",
          move.control);
    if (after.scene != options_.scene) {
      note(move.label + " leaves for " + after.scene, path);
      return true;
    }
    if (after.key == before.key && before.key == from.state.key) return false;
    if (!seen_.contains(seenKey(next))) {
      if (static_cast<int>(nodes_.size()) < options_.maxStates)
        keep(std::move(next));
      else
        report_.cut = true;
    }
    return true;
  }

  // What a tap did, as the same from any state: it quit, left the scene, stayed (changing
  // something or nothing) or led to the state of this key.
  // What a tap did, in two forms that may each be the same from many states: it quit, left the
  // scene or stayed (changing something or nothing); or it led to the state of this key, and it
  // changed these parts of the key (the book's sound button on every page).
  static std::pair<std::string, std::string> outcomesOf(const Seen& seen) {
    if (seen.result.quit) return {"quit", "quit"};
    if (seen.after.scene != seen.before.scene) return {"left", "left"};
    if (seen.after.key == seen.before.key) {
      const std::string stayed = "stayed " + std::to_string(progress(seen));
      return {stayed, stayed};
    }
    return {"led to " + seen.after.key, "led on changing " + keyChange(seen.before, seen.after)};
  }

  static std::string keyChange(const SceneState& before, const SceneState& after) {
    auto parts = [](const std::string& key) {
      std::set<std::string> out;
      std::istringstream in(key);
      for (std::string line; std::getline(in, line);) out.insert(line);
      return out;
    };
    const std::set<std::string> a = parts(before.key), b = parts(after.key);
    std::string change;
    for (const std::string& part : a)
      if (!b.contains(part)) change += "-" + part + "\n";
    for (const std::string& part : b)
      if (!a.contains(part)) change += "+" + part + "\n";
    return change;
  }

  // A control is known once its tap did the same from `knownAfter` states of one lesson (or of
  // the scene): the close button of a lesson's screen, its sound and auto-play buttons.
  std::string familyOf(const Node& node, const Move& move) const {
    return (node.lesson ? lessonName(*node.lesson) : std::string()) + "\n" + move.control;
  }

  // Whether a known tap leads on from this state; nothing when it is not known.
  std::optional<bool> knownOutcome(const Node& node, const Move& move) const {
    if (options_.knownAfter <= 0 || move.control.empty()) return std::nullopt;
    const std::string family = familyOf(node, move);
    for (const char* form : {"\nto", "\nchanging"}) {
      auto found = outcomes_.find(family + form);
      if (found == outcomes_.end() || found->second.varies ||
          found->second.count < options_.knownAfter)
        continue;
      const std::string& outcome = found->second.outcome;
      return outcome.starts_with("led") || outcome == "left";
    }
    return std::nullopt;
  }

  void remember(const Node& node, const Move& move, const Seen& seen) {
    if (move.control.empty() || !seen.result.failure.empty()) return;
    const auto [to, changing] = outcomesOf(seen);
    const std::string family = familyOf(node, move);
    for (const auto& [form, outcome] : {std::pair{"\nto", to}, std::pair{"\nchanging", changing}}) {
      Outcome& known = outcomes_[family + form];
      if (known.count > 0 && known.outcome != outcome) known.varies = true;
      known.outcome = outcome;
      ++known.count;
    }
  }

  // How far a probe's move went: nowhere, a change on this screen, or on to another state.
  enum Progress { Failed, Nothing, Changed, LedOn };
  static Progress progress(const Seen& seen) {
    if (!seen.result.failure.empty()) return Failed;
    if (seen.result.quit) return LedOn;
    if (seen.after.scene != seen.before.scene || seen.after.key != seen.before.key) return LedOn;
    return seen.after.look != seen.before.look || !seen.result.traceDuring.empty() ? Changed
                                                                                   : Nothing;
  }

  static bool changedNothing(const Move& move, const Seen& seen) {
    return !move.control.empty() && progress(seen) == Nothing && !stillByRight(seen.before, move);
  }

  bool wanted(const SceneState& state, int lesson) const {
    return !options_.lessons || options_.lessons->contains({state.unit.value_or(0), lesson});
  }

  // The screens a state shows, and those it says should be reachable.
  void learn(const SceneState& state, std::optional<Lesson> lesson) {
    if (state.scene != options_.scene) return;
    for (const std::string& screen : state.screens)
      report_.reached.insert(screen == "closing step" && lesson
                                 ? "closing step of lesson " + lessonName(*lesson)
                                 : screen);
    if (state.pageCount)
      for (int page = 1; page <= *state.pageCount; ++page)
        required_.insert("page " + std::to_string(page));
    for (const std::string& mode : state.modeButtons) required_.insert("mode " + mode);
    if (state.unit)
      for (const Control& c : state.controls)
        if (c.name.starts_with("LessonButton")) {
          const int n = std::atoi(c.name.c_str() + 12);
          if (n > 0 && wanted(state, n))
            required_.insert("closing step of lesson " + lessonName({*state.unit, n}));
        }
  }

  // The screens of a lesson's video may show nothing of which lesson it is: the lesson tapped
  // tells them apart.
  static std::string seenKey(const Node& node) {
    return (node.lesson ? lessonName(*node.lesson) : std::string()) + "\n" + node.state.key;
  }

  void keep(Node node) {
    seen_.insert(seenKey(node));
    if (options_.listStates) {
      std::string line = std::to_string(nodes_.size() + 1) + ":";
      for (const std::string& m : labels(node.path)) line += " " + m + ";";
      report_.statePaths.push_back(line);
    }
    if (!options_.scriptsFolder.empty()) {
      const std::string file =
          options_.scriptsFolder + "/" + options_.scene + "-" + std::to_string(nodes_.size() + 1);
      std::ofstream(file + ".script")
          << driver_.scriptOf({options_.scene, node.path, std::nullopt}, file);
    }
    nodes_.push_back(std::move(node));
    queue_.push_back(static_cast<int>(nodes_.size()) - 1);
  }

  void errorLines(const std::vector<std::string>& lines, const std::vector<std::string>& path,
                  bool count = true) {
    for (const std::string& line : lines)
      if (line.starts_with("error: ") && !expectedError(line) &&
          (count || !firstOf_.contains("error line\n" + line)))
        add("error line", path, line.substr(7), line);
  }

  // A finding seen before with the same subject is counted, not repeated; an allowed one is
  // listed apart.
  void add(std::string kind, std::vector<std::string> path, std::string what,
           std::string once = {}) {
    if (!once.empty() && options_.allowed.contains(kind + ":" + once)) {
      if (allowedSeen_.insert(kind + ":" + once).second) report_.allowed.push_back(what);
      return;
    }
    if (!once.empty()) {
      auto [at, added] = firstOf_.emplace(kind + "\n" + once, report_.findings.size());
      if (!added) {
        ++more_[at->second];
        return;
      }
    }
    report_.findings.push_back({std::move(kind), std::move(path), std::move(what)});
  }

  void note(const std::string& what, const std::vector<std::string>& path) {
    if (!notes_.insert(what).second) return;
    std::string text = what;
    if (!path.empty()) {
      text += ", first after:";
      for (const std::string& m : path) text += " " + m + ";";
      text.pop_back();
    }
    report_.notes.push_back(text);
  }

  Driver& driver_;
  const ExploreOptions& options_;
  std::mt19937 rng_;
  ExploreReport report_;
  std::vector<Node> nodes_;
  std::deque<int> queue_;
  std::set<std::string> seen_, notes_, required_, allowedSeen_;
  std::map<std::string, std::size_t> firstOf_;
  std::map<std::size_t, int> more_;
  struct Outcome {
    std::string outcome;
    int count = 0;
    bool varies = false;
  };
  std::map<std::string, Outcome> outcomes_;
};

}  // namespace

ExploreReport explore(Driver& driver, const ExploreOptions& options) {
  return Walk(driver, options).run();
}

}  // namespace explore
