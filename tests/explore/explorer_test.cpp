// The explorer's walk and checks, against a small app of named screens (a fake driver that answers
// each probe by replaying the path over a table of moves), and its reading of dumps and runs.

#include "explore/Explorer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>

namespace {

using nlohmann::json;
using namespace explore;

// Builds a node in the shape of a scene dump. It is shown and active unless a test overrides that,
// and the children default to an empty array, so a leaf still carries the key.
json object(const std::string& name, json children = json::array()) {
  return {{"name", name}, {"shown", true}, {"active", true}, {"children", std::move(children)}};
}

// Every button is a 100 by 100 square whose corner is at x, y, so one placed at 200, 200 has its
// centre at 250, 250. Tests that expect a press at a point or a line ending on a control rely on
// that size.
json button(const std::string& name, double x, double y, bool interactable = true) {
  json b = object(name);
  b["rect"] = {x, y, 100, 100};
  b["interactable"] = interactable;
  b["color"] = {1, 1, 1, 1};
  b["picture"] = false;
  return b;
}

// A text node gets no rect and no interactable flag, so it tells screens apart without adding
// anything to tap.
json text(const std::string& name, const std::string& value) {
  json t = object(name);
  t["text"] = value;
  return t;
}

// What one tap leads to: the screen to go to and the trace lines written on the way.
struct Outcome {
  std::string next;  // the screen after the tap; "quit" quits the app
  std::vector<std::string> trace;
};

// A scene of screens, each a list of controls, and what each tap does.
struct Screens {
  std::map<std::string, std::vector<json>> screens;
  // A control with no entry here is one whose tap does nothing, which is how the tests plant a
  // dead button.
  std::map<std::pair<std::string, std::string>, Outcome> taps;  // (screen, control)

  // The screen must exist in the table, since at() throws for an unknown name. "quit" has no
  // screen, so it must never be dumped.
  json dump(const std::string& screen) const {
    json canvas = object("Canvas", screens.at(screen));
    return object("Main", json::array({canvas}));
  }
};

// Nothing is carried from one probe to the next: each replays its whole path from "start". A probe
// only reads the tables and fills local results, so the order in which probes are made cannot
// change an answer.
class FakeDriver : public Driver {
 public:
  explicit FakeDriver(Screens screens) : app_(std::move(screens)) {}

  // The answer may be shorter than the list of probes. The probe that quits is still answered, as
  // the last one, and the caller has to ask again for those after it.
  std::vector<ProbeResult> probe(const std::vector<Probe>& probes) override {
    std::vector<ProbeResult> results;
    for (const Probe& p : probes) {
      results.push_back(probeOne(p));
      if (results.back().quit) break;  // the app has quit: the rest wait for another run
    }
    return results;
  }

 private:
  ProbeResult probeOne(const Probe& probe) {
    ProbeResult result;
    std::string at = "start";
    // Lines written while replaying the path go to traceBefore, and those of the probed move to
    // traceDuring, so a line is charged to the move that wrote it. The path itself must not quit
    // the app, because the screen it ends on is dumped next.
    for (const Move& move : probe.path) at = tap(at, move, result.traceBefore);
    result.before = app_.dump(at);
    if (probe.move) {
      at = tap(at, *probe.move, result.traceDuring);
      // After a quit there is no screen left to dump, so "after" keeps its default value and the
      // flag alone tells what happened.
      if (at == "quit")
        result.quit = true;
      else
        result.after = app_.dump(at);
    }
    return result;
  }

  // Matches on the control's name and ignores the script lines of the move. An unknown pair of
  // screen and control stays on the same screen and writes no trace, which the explorer sees as no
  // change.
  std::string tap(const std::string& at, const Move& move, std::vector<std::string>& trace) {
    auto found = app_.taps.find({at, move.control});
    if (found == app_.taps.end()) return at;
    trace.insert(trace.end(), found->second.trace.begin(), found->second.trace.end());
    return found->second.next;
  }

  Screens app_;
};

// Flattens the findings to "kind: what" in report order, so a test can compare them all at once.
// Allowed findings and notes are kept elsewhere in the report and do not appear here.
std::vector<std::string> kinds(const ExploreReport& report) {
  std::vector<std::string> out;
  for (const Finding& f : report.findings) out.push_back(f.kind + ": " + f.what);
  return out;
}

// Each walk gets a driver of its own. The job count is set to 3 whatever the caller passed; the
// other options are kept.
ExploreReport walk(Screens screens, ExploreOptions options = {}) {
  FakeDriver driver(std::move(screens));
  options.jobs = 3;
  return explore::explore(driver, options);
}

// The list of unit 1 with its one lesson, the lesson's video, its step and its closing step.
Screens lessonApp() {
  // The screens form a ring: start, video, step, end and back to start, with side exits from the
  // video and the step. The trace counts units and lessons from 0, so "unit: 0 lesson:0" is the
  // lesson that the findings call 1:1.
  Screens s;
  s.screens["start"] = {text("UnitTitle", "unit 1"), button("LessonButton1", 0, 0),
                        button("CloseBTN", 200, 0)};
  s.screens["step"] = {text("CurentStepText", "1"), button("NextButton", 0, 0),
                       button("CloseLessonBTN", 200, 0)};
  s.screens["end"] = {object("LessonEndPanel", json::array({button("EndBackToListBTN", 0, 0)}))};
  s.screens["video"] = {button("showQuestionsBTN", 0, 0), button("BackBTN", 200, 0)};
  s.taps[{"start", "LessonButton1"}] = {
      "video", {"try load unit: 0 lesson:0", "Lesson tap 1: the network check answered"}};
  s.taps[{"video", "showQuestionsBTN"}] = {"step", {}};
  s.taps[{"video", "BackBTN"}] = {"start", {}};
  s.taps[{"start", "CloseBTN"}] = {"quit", {}};
  s.taps[{"step", "NextButton"}] = {"end", {}};
  s.taps[{"step", "CloseLessonBTN"}] = {"start", {}};
  s.taps[{"end", "EndBackToListBTN"}] = {"start", {}};
  return s;
}

TEST(Explorer, ALessonWhoseClosingStepIsReachedHasNoFindings) {
  const ExploreReport report = walk(lessonApp());
  EXPECT_EQ(kinds(report), std::vector<std::string>{});
  // The four states are start, video, step and end; quitting adds none.
  EXPECT_EQ(report.states, 4);
  EXPECT_FALSE(report.cut);
  EXPECT_TRUE(report.reached.contains("closing step of lesson 1:1"));
  ASSERT_FALSE(report.notes.empty());
  EXPECT_EQ(report.notes.front(), "tap CloseBTN quits the app, first after: tap CloseBTN");
}

TEST(Explorer, EachCheckFiresOnTheScreenThatShowsItsFault) {
  struct Case {
    const char* fault;
    // A plain function pointer, so the lambdas below cannot capture and can change only the app
    // handed to them.
    void (*plant)(Screens&);
    std::string finding;
    std::vector<std::string> path;
  };
  const std::vector<Case> cases = {
      {"Next goes grey at the last step",
       [](Screens& s) {
         // Index 1 is NextButton in the step screen of lessonApp, so the order of that list
         // matters here. The tap is erased as well, so the fake app has no way on to the closing
         // step.
         s.screens["step"][1] = button("NextButton", 0, 0, false);
         s.taps.erase({"step", "NextButton"});
       },
       "not reached: closing step of lesson 1:1",
       {}},
      {"a button that does nothing",
       [](Screens& s) { s.screens["step"].push_back(button("RepeatBTN", 400, 0)); },
       "no change: tap RepeatBTN changes nothing on the screen or in the trace",
       {"tap LessonButton1", "tap showQuestionsBTN", "tap RepeatBTN"}},
      {"a step left only by quitting",
       [](Screens& s) {
         // Replacing the whole list also removes NextButton and CloseLessonBTN. Their taps stay in
         // the table but no control is left to make them, so quitting is the one way out.
         s.screens["step"] = {text("CurentStepText", "1"), button("QuitBTN", 0, 0)};
         s.taps[{"step", "QuitBTN"}] = {"quit", {}};
       },
       "dead end: every move here changes nothing, stays on this screen or quits the app",
       {"tap LessonButton1", "tap showQuestionsBTN"}},
      {"an error line",
       [](Screens& s) {
         // Only the trace changes; the tap still leads to the end screen, so the lesson can be
         // finished and the error line is the single finding. The finding drops the "error: "
         // prefix.
         s.taps[{"step", "NextButton"}].trace = {"error: no such sound"};
       },
       "error line: no such sound",
       {"tap LessonButton1", "tap showQuestionsBTN", "tap NextButton"}},
  };
  // Each case starts from a fresh app, so faults do not add up. The planted fault must be the
  // first finding, ahead of any closing step it puts out of reach.
  for (const Case& c : cases) {
    Screens app = lessonApp();
    c.plant(app);
    const ExploreReport report = walk(app);
    ASSERT_FALSE(report.findings.empty()) << c.fault;
    EXPECT_EQ(kinds(report).front(), c.finding) << c.fault;
    // Nothing else, but that the closing step is out of reach when the lesson cannot go on.
    for (const std::string& other : kinds(report))
      if (other != c.finding) {
        EXPECT_EQ(other, "not reached: closing step of lesson 1:1") << c.fault;
      }
    EXPECT_EQ(report.findings.front().path, c.path) << c.fault;
  }
}

// With room for one state the walk cannot get to the closing step. The finding then names the
// bounds as the reason, which sets it apart from a step that a full walk could not reach.
TEST(Explorer, TheBoundsEndTheWalkAndSaySo) {
  ExploreOptions options;
  options.maxStates = 1;
  const ExploreReport report = walk(lessonApp(), options);
  EXPECT_TRUE(report.cut);
  EXPECT_EQ(kinds(report), std::vector<std::string>{
                               "not reached: closing step of lesson 1:1 (the walk ended at its "
                               "bounds first)"});
}

TEST(Explorer, OnlyTheChosenLessonsAreOpened) {
  Screens app = lessonApp();
  // This button has no entry in the taps table, so tapping it would be reported as no change. The
  // absence of that finding when only lesson 1:1 is chosen shows that it was not tapped.
  app.screens["start"].push_back(button("LessonButton2", 400, 0));
  ExploreOptions options;
  options.lessons = {{{1, 1}}};
  EXPECT_EQ(kinds(walk(app, options)), std::vector<std::string>{});
  options.lessons = {{{1, 2}}};
  // Only the chosen lesson is held to its closing step: 1:1 is not reached in this walk either,
  // yet it is not listed.
  const std::vector<std::string> expected = {
      "no change: tap LessonButton2 changes nothing on the screen or in the trace",
      "not reached: closing step of lesson 1:2"};
  EXPECT_EQ(kinds(walk(app, options)), expected);
}

// Lesson 1's closing step leads on to lesson 2's questions, which its button on the list opens too.
Screens twoLessonApp() {
  // Both lessons have a NextButton and an end panel, so the lesson name is added to the screens to
  // tell them apart.
  Screens s = lessonApp();
  s.screens["start"].push_back(button("LessonButton2", 400, 0));
  s.screens["step"].push_back(text("LessonNameTextObject", "lesson 1"));
  s.screens["end"].push_back(text("LessonNameTextObject", "lesson 1"));
  s.screens["end"].push_back(button("EndNextLetterBTN", 200, 0));
  s.screens["step2"] = {text("LessonNameTextObject", "lesson 2"), button("NextButton", 0, 0)};
  s.screens["end2"] = {text("LessonNameTextObject", "lesson 2"),
                       object("LessonEndPanel", json::array({button("EndBackToListBTN", 0, 0)}))};
  // This line counts from 1 and the list button's line below counts from 0, yet both stand for
  // lesson 1:2. The walk has to recognise the lesson from either way in.
  s.taps[{"end", "EndNextLetterBTN"}] = {"step2", {"Lesson handelr recive UnitID 1 LessonID 2"}};
  s.taps[{"start", "LessonButton2"}] = {
      "step2", {"try load unit: 0 lesson:1", "Lesson tap 1: the network check answered"}};
  s.taps[{"step2", "NextButton"}] = {"end2", {}};
  s.taps[{"end2", "EndBackToListBTN"}] = {"start", {}};
  return s;
}

TEST(Explorer, TheNextLetterFromAClosingStepIsTheNextLessonsWalk) {
  ExploreOptions options;
  // With lesson 1:1 alone chosen, the tap that goes on to lesson 2 is noted but not followed. With
  // no choice made, the second walk below covers both lessons.
  options.lessons = {{{1, 1}}};
  ExploreReport report = walk(twoLessonApp(), options);
  EXPECT_EQ(kinds(report), std::vector<std::string>{});
  EXPECT_FALSE(report.reached.contains("closing step of lesson 1:2"));
  EXPECT_NE(std::find(report.notes.begin(), report.notes.end(),
                      "tap EndNextLetterBTN leaves the lessons walked, first after: tap "
                      "LessonButton1; tap showQuestionsBTN; tap NextButton; tap EndNextLetterBTN"),
            report.notes.end());
  report = walk(twoLessonApp());
  EXPECT_EQ(kinds(report), std::vector<std::string>{});
  EXPECT_TRUE(report.reached.contains("closing step of lesson 1:1"));
  EXPECT_TRUE(report.reached.contains("closing step of lesson 1:2"));
}

TEST(Explorer, AnAllowedFindingIsListedApartAndNotCounted) {
  Screens app = lessonApp();
  app.screens["step"].push_back(button("RepeatBTN", 400, 0));
  ExploreOptions options;
  // The entry is the kind and the control's name joined by a colon without a space, not the text
  // of the finding. The report then lists the finding without its kind.
  options.allowed = {"no change:RepeatBTN"};
  const ExploreReport report = walk(app, options);
  EXPECT_EQ(kinds(report), std::vector<std::string>{});
  EXPECT_EQ(report.allowed, std::vector<std::string>{
                                "tap RepeatBTN changes nothing on the screen or in the trace"});
}

TEST(SceneStateTest, ReadsWhatAChildCanDoAndWhatTheScreenShows) {
  // Children are drawn in order, so this button, first in the dump, lies under the panel that
  // fills 1280 by 720 and must not be offered, even though the panel is half transparent.
  json covered = button("UnderPanel", 0, 0);
  json panel = object("QualityPanel");
  panel["rect"] = {0, 0, 1280, 720};
  panel["color"] = {0, 0, 0, 0.5};
  panel["picture"] = false;
  json board = object("TraceBoard");
  json arrow = object("Arrow");
  // The first two points are the shaft, from 10, 10 to 10, 50. The other four draw the head and
  // end back on the tip, so six points must be read as a stroke of two.
  arrow["points"] = {{10, 10}, {10, 50}, {5, 45}, {10, 50}, {15, 45}, {10, 50}};
  board["children"] = {arrow};
  json first =
      object("ConnectFirstRow", {button("ConnectItem1", 0, 0), button("ConnectItem2", 200, 0)});
  json second = object("ConnectSecondRow", {button("ConnectItem5", 0, 300)});
  json line = object("ConnectLine1");
  // The ends are the centres of ConnectItem1 and ConnectItem5, at 50, 50 and 50, 350, so those two
  // count as joined. ConnectItem2 spans 200 to 300 across and is not touched.
  line["points"] = {{50, 50}, {50, 350}};
  // The digits are 28, then a shaped word, then 3. This is the order drawn from the left, so the
  // total comes first and the page last: page 3 of 28.
  json counter = object("CounterText", {text("Text", "\u0662\u0668 \ufee6\ufee3 \u0663")});
  const json dump = object("Ebook", {covered, panel, board, first, second, line, counter,
                                     button("Twice", 0, 600), button("Twice", 200, 600)});
  const SceneState state = readState(dump);
  EXPECT_EQ(state.scene, "Ebook");
  std::vector<std::string> controls;
  // A star marks a name that more than one control bears; such a control cannot be tapped by name
  // alone.
  for (const Control& c : state.controls) controls.push_back(c.name + (c.uniqueName ? "" : "*"));
  // Drawn after the panel, the rest are not under it.
  EXPECT_EQ(controls, (std::vector<std::string>{"ConnectItem1", "ConnectItem2", "ConnectItem5",
                                                "Twice*", "Twice*"}));
  ASSERT_EQ(state.strokes.size(), 1u);
  EXPECT_EQ(state.strokes[0].size(), 2u);  // the arrow's head is not traced
  ASSERT_EQ(state.connectFirstRow.size(), 2u);
  EXPECT_TRUE(state.connectFirstRow[0].joined);
  EXPECT_FALSE(state.connectFirstRow[1].joined);
  EXPECT_TRUE(state.connectSecondRow[0].joined);
  EXPECT_EQ(state.pageCount, 28);
  EXPECT_TRUE(state.screens.contains("page 3"));
}

TEST(SceneStateTest, NumbersAreReadInEitherDigits) {
  // Numbers come out in the order they stand in the string, 19 and then 7, with no reordering for
  // right-to-left text.
  EXPECT_EQ(numbersIn("\u0661\u0669 \ufee6\ufee3 \u0667"), (std::vector<int>{19, 7}));
  EXPECT_EQ(numbersIn("unit 2, lesson 14"), (std::vector<int>{2, 14}));
  // Letters alone give an empty list, not a zero.
  EXPECT_EQ(numbersIn("\u062d\u0631\u0641"), std::vector<int>{});
}

TEST(RunOutput, TheMarkersSplitTheRunIntoItsProbesAndAQuitEndsIt) {
  // Each probe writes this line twice, once when its path is done and once after its move. Four
  // markers therefore make two whole probes, and the text before each marker is the trace of that
  // half.
  const std::string mark = "iStaticVars.IsTestAds = false\n";
  std::vector<ProbeResult> r =
      readOutput("Catalog file read: 2 units\n" + mark + "Right Answer\n" + mark +
                     "Catalog file read: 2 units\n" + mark + "error: boom\n" + mark,
                 0, 2);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].traceBefore, std::vector<std::string>{"Catalog file read: 2 units"});
  EXPECT_EQ(r[0].traceDuring, std::vector<std::string>{"Right Answer"});
  EXPECT_EQ(r[1].traceDuring, std::vector<std::string>{"error: boom"});
  // An "error:" line in the trace is left to the explorer's checks and does not make the run a
  // failed one.
  EXPECT_FALSE(r[1].quit);
  EXPECT_EQ(r[1].failure, "");

  // Two markers complete the first probe and the third ends the second one's path, so the quit
  // belongs to the second probe's move. The exit status is 1, but a quit is an outcome and leaves
  // the failure text empty.
  r = readOutput(
      mark + mark + mark + "script.txt:9: the app has quit; the rest of the script is not run\n", 1,
      3);
  ASSERT_EQ(r.size(), 2u);  // the third probe was not made
  EXPECT_FALSE(r[0].quit);
  EXPECT_TRUE(r[1].quit);
  EXPECT_EQ(r[1].failure, "");

  // A script that stops at a move gives the exit status and the message as the failure of the
  // probe it was making.
  r = readOutput(mark + "script.txt:4: no shown object named \"X\"\n", 1, 1);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].failure, "exit status 1: script.txt:4: no shown object named \"X\"");
  // No marker was written, so the crash falls on the first probe and the second gets no result.
  // The sanitizer's line is kept as it is, without the exit status in front.
  r = readOutput("==1==ERROR: AddressSanitizer: heap-use-after-free\n", 1, 2);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].failure, "==1==ERROR: AddressSanitizer: heap-use-after-free");
}

TEST(Moves, ALessonTapWaitsForItsNetworkCheckAndEveryMoveSettles) {
  const SceneState state = readState(
      object("Main", {button("LessonButton3", 0, 0), button("X", 200, 0), button("X", 200, 200)}));
  // The 20 comes back as the "frames 20" that ends each list of lines checked below.
  const std::vector<Move> moves = movesOf(state, {20, 2});
  ASSERT_EQ(moves.size(), 3u);
  EXPECT_EQ(moves[0].lesson, 3);
  EXPECT_EQ(moves[0].lines,
            (std::vector<std::string>{"click LessonButton3",
                                      "wait-trace \"Lesson tap 3: the network check answered\"",
                                      "frames 20"}));
  // Two shown objects of one name: the tap goes where the second is.
  EXPECT_EQ(moves[2].lines, (std::vector<std::string>{"press 250 250", "release 250 250",
                                                      "frames 1", "frames 20"}));
}

}  // namespace
