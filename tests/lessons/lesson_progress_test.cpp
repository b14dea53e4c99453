// The progress kept between runs: written through the data folder, read back by the next run, a
// damaged file reported and replaced by a fresh start, and the parent's reset.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "LessonFixture.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Trace.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/LayoutRect.h"
#include "support/RunApp.h"

namespace {

using lessons::LessonProgress;
using lessons::LessonRecord;
using namespace lesson_tests;

class Progress : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing_support::makeTempDir("huroof-progress-");
    saved_ = engine::DataFolder::path();
    engine::DataFolder::setPath(dir);
    engine::keepTraceHistory(true);
    engine::clearTraceHistory();
    LessonProgress::load();
  }
  void TearDown() override {
    LessonProgress::reset();  // nothing kept for the next test
    engine::DataFolder::setPath(saved_);
    std::filesystem::remove_all(dir);
  }
  std::string file() const {
    std::ifstream in(dir / LessonProgress::FileName);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  void damage(const std::string& content) const {
    std::ofstream(dir / LessonProgress::FileName) << content;
  }
  static std::string repeated(const std::string& text, int times) {
    std::string out;
    for (int i = 0; i < times; ++i) out += text;
    return out;
  }
  std::filesystem::path dir, saved_;
};

TEST_F(Progress, AFinishedLessonIsWrittenAndReadBackByTheNextRun) {
  EXPECT_EQ(LessonProgress::of(0, 2), LessonRecord{});
  LessonProgress::finish(0, 2, 2);
  LessonProgress::finish(0, 2, 1);  // a poorer run keeps the best stars
  LessonProgress::finish(1, 0, 3);
  LessonProgress::finish(1, 4, 0);  // reached the end without an answer
  EXPECT_NE(file().find("\"version\": 2"), std::string::npos) << file();

  LessonProgress::load();  // the next run
  EXPECT_EQ(LessonProgress::of(0, 2), (LessonRecord{true, 2}));
  EXPECT_EQ(LessonProgress::of(1, 0), (LessonRecord{true, 3}));
  EXPECT_EQ(LessonProgress::of(1, 4), (LessonRecord{true, 0}));
  EXPECT_EQ(LessonProgress::of(0, 3), LessonRecord{});
  // The writer leaves no temporary file behind, only its lock.
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir))
    files += entry.path().filename() != LessonProgress::LockName;
  EXPECT_EQ(files, 1);
}

TEST_F(Progress, ADamagedFileIsReportedAndProgressStartsAfresh) {
  struct Case {
    const char* name;
    std::string content;
  } cases[] = {
      {"cut short", R"({"version": 1, "lessons": [{"unit": 0, "les)"},
      {"not JSON", "\x01\x02 garbage"},
      {"no version", R"({"lessons": []})"},
      {"a later version", R"({"version": 3, "lessons": [], "history": {"items": [],
          "answers": [], "rightDays": {}}})"},
      {"no history", R"({"version": 2, "lessons": []})"},
      {"a damaged answer", R"({"version": 2, "lessons": [], "history": {"items": [],
          "answers": [{"letter": "ب", "kind": "nonsense", "item": "u1l2p6s1", "right": true,
          "day": 1}], "rightDays": {}}})"},
      {"a box out of range", R"({"version": 2, "lessons": [], "history": {"items": [
          {"letter": "ب", "kind": "tf", "item": "u1l2p4s1", "box": 9, "last": 1, "right": 1,
          "wrong": 0}], "answers": [], "rightDays": {}}})"},
      {"stars out of range", R"({"version": 1, "lessons": [{"unit": 0, "lesson": 1,
          "done": true, "stars": 9}]})"},
      {"a field missing", R"({"version": 1, "lessons": [{"unit": 0, "lesson": 1, "stars": 2}]})"},
      {"a negative lesson", R"({"version": 1, "lessons": [{"unit": 0, "lesson": -4,
          "done": true, "stars": 2}]})"},
      // Read as unit 0 once, cut to an int.
      {"a unit beyond int", R"({"version": 1, "lessons": [{"unit": 4294967296, "lesson": 0,
          "done": true, "stars": 2}]})"},
      // Each crashed the app at every start, in writing the entry into the error line.
      {"an entry nested 100,000 deep",
       R"({"version": 1, "lessons": [{"unit": 0, "lesson": 1, "stars": 2, "x": )" +
           std::string(100000, '[') + std::string(100000, ']') + "}]}"},
      {"300,000 nested objects", R"({"version": 1, "lessons": [)" + repeated(R"({"a": )", 300000) +
                                     "1" + std::string(300000, '}') + "]}"},
      {"larger than the data folder reads", R"({"version": 1, "lessons": [], "pad": ")" +
                                                std::string(engine::DataFolder::MaxFileBytes, ' ') +
                                                "\"}"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LessonProgress::finish(0, 0, 3);
    damage(c.content);
    engine::clearTraceHistory();
    LessonProgress::load();
    EXPECT_EQ(LessonProgress::of(0, 0), LessonRecord{});
    bool reported = false;
    for (const std::string& line : engine::traceHistory())
      reported |= line.starts_with("The progress file progress.json could not be read (") &&
                  line.ends_with("); progress starts afresh");
    EXPECT_TRUE(reported);
    // The fresh start is written over the damaged file at the next finished lesson.
    LessonProgress::finish(0, 1, 1);
    LessonProgress::load();
    EXPECT_EQ(LessonProgress::of(0, 1), (LessonRecord{true, 1}));
  }
}

// Two copies of the app on one data folder, both started before either finished a lesson: the
// second writer wrote the records it had read at its start and dropped the first's lesson.
TEST_F(Progress, TwoCopiesFinishingDifferentLessonsKeepBoth) {
  int loaded[2], finished[2];
  ASSERT_EQ(::pipe(loaded), 0);
  ASSERT_EQ(::pipe(finished), 0);
  const pid_t other = ::fork();
  ASSERT_GE(other, 0);
  char byte = 0;
  if (other == 0) {
    LessonProgress::load();
    (void)!::write(loaded[1], "x", 1);
    (void)!::read(finished[0], &byte, 1);  // the first copy has written its lesson
    LessonProgress::finish(0, 2, 2);
    ::_exit(LessonProgress::of(0, 1) == LessonRecord{true, 3} ? 0 : 1);
  }
  ASSERT_EQ(::read(loaded[0], &byte, 1), 1);
  LessonProgress::finish(0, 1, 3);
  ASSERT_EQ(::write(finished[1], "x", 1), 1);
  int status = 0;
  ASSERT_EQ(::waitpid(other, &status, 0), other);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the second copy saw the first's";
  for (int fd : {loaded[0], loaded[1], finished[0], finished[1]}) ::close(fd);
  LessonProgress::finish(1, 0, 1);  // and this copy keeps the second's in turn
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::of(0, 1), (LessonRecord{true, 3}));
  EXPECT_EQ(LessonProgress::of(0, 2), (LessonRecord{true, 2}));
  EXPECT_EQ(LessonProgress::of(1, 0), (LessonRecord{true, 1}));
}

// The answers are kept beside the lessons, written at each one and read back by the next run; the
// file of the first version, without them, reads as it did.
TEST_F(Progress, TheAnswerHistoryIsWrittenReadBackAndAFirstVersionFileReadsWithoutOne) {
  const lessons::ItemKey picture{"ب", lessons::AnswerKind::PictureChoice, "u1l2p6s1"};
  const lessons::ItemKey pair{"ت", lessons::AnswerKind::Connect, "u1l3p8s1:2"};
  LessonProgress::finish(0, 1, 2);
  LessonProgress::recordAnswer({picture, false, 20000});
  LessonProgress::recordAnswer({pair, true, 20000});
  LessonProgress::recordAnswer({picture, true, 20001});
  LessonProgress::load();  // the next run
  const lessons::AnswerHistory& history = LessonProgress::history();
  ASSERT_EQ(history.answers().size(), 3u);
  EXPECT_EQ(history.item(picture)->box, 1);
  EXPECT_EQ(history.item(picture)->wrong, 1);
  EXPECT_EQ(history.item(pair)->right, 1);
  EXPECT_EQ(LessonProgress::of(0, 1), (LessonRecord{true, 2}));

  // A parent forgets one letter: its answers go, the other letter's and the stars stay.
  LessonProgress::forgetLetter("ب");
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::history().item(picture), nullptr);
  EXPECT_NE(LessonProgress::history().item(pair), nullptr);
  EXPECT_EQ(LessonProgress::of(0, 1), (LessonRecord{true, 2}));

  // The file as the app wrote it before it kept answers.
  damage(R"({"version": 1, "lessons": [{"unit": 0, "lesson": 4, "done": true, "stars": 3}]})");
  engine::clearTraceHistory();
  LessonProgress::load();
  for (const std::string& line : engine::traceHistory())
    EXPECT_FALSE(line.starts_with("error: ")) << line;
  EXPECT_EQ(LessonProgress::of(0, 4), (LessonRecord{true, 3}));
  EXPECT_TRUE(LessonProgress::history().items().empty());
  // The first answer after it writes the second version, the lesson kept.
  LessonProgress::recordAnswer({picture, true, 20002});
  EXPECT_NE(file().find("\"version\": 2"), std::string::npos) << file();
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::of(0, 4), (LessonRecord{true, 3}));
  EXPECT_EQ(LessonProgress::history().item(picture)->right, 1);
}

TEST_F(Progress, AResetForgetsEveryLessonInThisRunAndTheNext) {
  LessonProgress::finish(0, 0, 3);
  LessonProgress::finish(0, 5, 1);
  LessonProgress::recordAnswer({{"ب", lessons::AnswerKind::TrueFalse, "u1l2p4s1"}, true, 20000});
  LessonProgress::reset();
  EXPECT_EQ(LessonProgress::of(0, 0), LessonRecord{});
  EXPECT_TRUE(LessonProgress::history().items().empty());
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::of(0, 5), LessonRecord{});
  EXPECT_TRUE(LessonProgress::history().items().empty());
  EXPECT_TRUE(engine::traceContains("Progress reset"));
}

TEST(ProgressStars, NoneWithoutAnAnswerElseFromTheAnswersRightAtTheFirstTry) {
  struct Case {
    int firstTry, answered, questions, stars;
  } cases[] = {{6, 6, 6, 3}, {4, 6, 6, 2}, {5, 5, 6, 2}, {3, 6, 6, 1},
               {0, 6, 6, 1}, {0, 1, 6, 1}, {0, 0, 6, 0}, {0, 0, 0, 0}};
  for (const Case& c : cases)
    EXPECT_EQ(LessonProgress::starsFor(c.firstTry, c.answered, c.questions), c.stars)
        << c.firstTry << " right at once, " << c.answered << " answered of " << c.questions;
}

// A lesson played through: the first answer of each question step counts, a second try or a
// shown answer does not earn it, and the lesson counts as done only once its last step was shown.
class PlayedLesson : public LessonFixture {
 protected:
  void SetUp() override {
    LessonFixture::SetUp();
    data_ = testing_support::makeTempDir("huroof-progress-");
    saved_ = engine::DataFolder::path();
    engine::DataFolder::setPath(data_);
    LessonProgress::load();
    iStaticVars::CurrentUnitID = 0;  // the fixture's lesson is unit 1, lesson 1 on disk
    iStaticVars::CurrentLessonID = 0;
  }
  void TearDown() override {
    LessonProgress::reset();  // nothing kept for the next test
    engine::DataFolder::setPath(saved_);
    std::filesystem::remove_all(data_);
    LessonFixture::TearDown();
  }
  LessonHanderl& play() {
    return startLesson(
        lesson({paragraph("NRL", "h", {{"a"}}), paragraph("TF", "h", {{"q1", "YES"}, {"q2", "NO"}}),
                paragraph("COM", "h", {{"q3", "باب"}})}));
  }
  void next(LessonHanderl& h) {
    openGuard();
    h.NextParagraph();
  }
  std::filesystem::path data_, saved_;
};

TEST_F(PlayedLesson, FirstTriesGiveTheStarsOfAFinishedLesson) {
  LessonHanderl& h = play();
  EXPECT_EQ(h.QuestionStepsCount(), 3);
  next(h);
  h.ClickOnTrueBoutton();  // right at once
  next(h);
  h.ClickOnTrueBoutton();   // wrong first ...
  h.ClickOnFalseBoutton();  // ... right second: no first try
  next(h);
  h.ClickOnShowMyAnswer();  // shown, then checked: no first try either
  h.ClickOnCheckMyAnswer();
  EXPECT_EQ(h.FirstTryRightCount(), 1);
  h.UnloadLesson();
  EXPECT_EQ(LessonProgress::of(0, 0), (LessonRecord{true, 1}));
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::of(0, 0), (LessonRecord{true, 1}));
}

TEST_F(PlayedLesson, ARightAnswerPopsThePraiseAndAShownAnswerEarnsNone) {
  LessonHanderl& h = play();
  next(h);
  h.ClickOnTrueBoutton();
  EXPECT_TRUE(shown("Praise"));
  // The mark stands on the chosen answer's top left corner.
  auto rectOf = [&](const std::string& name) {
    return find(name)->getComponent<engine::LayoutRect>()->worldRect();
  };
  // Without a picture the answers stand right under the question's text, with no gap.
  EXPECT_NEAR(rectOf("QuestionArea").top(), rectOf("ParegraphSubTextObject").bottom(), 12);
  const engine::Rect chosen = rectOf("TrueButton"), mark = rectOf("right_AnswersCaseImageObject");
  EXPECT_NEAR(mark.center().x, chosen.left() + 12, 0.5f);
  EXPECT_NEAR(mark.center().y, chosen.top() - 12, 0.5f);
  frames(120);  // it hides itself after 1.6 s
  EXPECT_FALSE(shown("Praise"));
  next(h);
  h.ClickOnTrueBoutton();  // wrong
  EXPECT_FALSE(shown("Praise"));
  EXPECT_TRUE(shown("wrog_AnswersCaseImageObject"));
  EXPECT_NEAR(rectOf("wrog_AnswersCaseImageObject").center().x, chosen.left() + 12, 0.5f);
  next(h);
  h.ClickOnShowMyAnswer();
  h.ClickOnCheckMyAnswer();
  EXPECT_FALSE(shown("Praise"));
  EXPECT_FALSE(shown("right_AnswersCaseImageObject"));
  EXPECT_GE(traceIndex("The answer was shown: no reward"), 0);
}

TEST_F(PlayedLesson, NextOnTheLastStepShowsTheClosingStepWithTheStars) {
  LessonHanderl& h = play();
  next(h);
  h.ClickOnTrueBoutton();  // right
  next(h);
  h.ClickOnFalseBoutton();  // right
  next(h);
  EXPECT_FALSE(shown("LessonEndPanel"));
  next(h);  // on the last step: the closing step
  EXPECT_TRUE(shown("LessonEndPanel"));
  EXPECT_EQ(h.LessonEndStars->text(), "★★☆");  // two of three first answers right
  h.UnloadLesson();
  EXPECT_FALSE(shown("LessonEndPanel"));
  EXPECT_EQ(LessonProgress::of(0, 0), (LessonRecord{true, 2}));
}

TEST_F(PlayedLesson, SkippedToTheEndUnansweredIsDoneWithoutAStar) {
  LessonHanderl& h = play();
  for (int step = 2; step <= 4; ++step) next(h);
  next(h);  // the closing step
  EXPECT_TRUE(shown("LessonEndPanel"));
  EXPECT_EQ(h.LessonEndStars->text(), "☆☆☆");
  h.UnloadLesson();
  EXPECT_EQ(LessonProgress::of(0, 0), (LessonRecord{true, 0}));
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::of(0, 0), (LessonRecord{true, 0}));
}

// Connect and tracing steps are questions too, scored like the others, and the stars under the
// traced letter are the lesson's: the same on the closing step and in the record.
TEST_F(PlayedLesson, ConnectAndTracingCountAndTheTracedLetterShowsTheLessonsStars) {
  addPicture("P_3_1");
  LessonHanderl& h =
      startLesson(lesson({paragraph("TF", "h", {{"q1", "YES"}}),
                          paragraph("MCH", "h", {{"Match", "a_SBR_b_SBR_A_SBR_B"}}),
                          traceParagraph({{"NULLTEXT"}}, "0.7,0.2 0.7,0.5 0.7,0.8")}));
  EXPECT_EQ(h.QuestionStepsCount(), 3);
  h.ClickOnFalseBoutton();  // wrong first
  h.ClickOnTrueBoutton();
  next(h);
  auto place = [&](const std::string& label) {
    for (int p = 1; p <= 2 * h.maxConnectNumber; ++p)
      if (engine::SceneObject* item = find("ConnectItem" + std::to_string(p));
          item && item->activeSelf() &&
          item->find("Label")->getComponent<engine::Text>()->text() == label)
        return p;
    return 0;
  };
  h.ClickOnConnectBoutton(place("a"));
  h.ClickOnConnectBoutton(place("A"));
  h.ClickOnConnectBoutton(place("B"));
  h.ClickOnConnectBoutton(place("b"));
  EXPECT_EQ(h.FirstTryRightCount(), 1);  // all pairs joined without a wrong one
  next(h);
  frames(2);  // the picture's fitter sizes the board
  penStroke({{0.7f, 0.2f}, {0.7f, 0.5f}, {0.7f, 0.8f}});
  EXPECT_EQ(h.FirstTryRightCount(), 2);
  EXPECT_TRUE(shown("TraceStarsText"));
  EXPECT_EQ(h.TraceStarsText->text(), "★★☆");  // two of three right at once
  next(h);
  EXPECT_EQ(h.LessonEndStars->text(), h.TraceStarsText->text());
  h.UnloadLesson();
  EXPECT_EQ(LessonProgress::of(0, 0), (LessonRecord{true, 2}));
}

TEST_F(PlayedLesson, ALessonClosedBeforeItsLastStepIsNotDone) {
  LessonHanderl& h = play();
  next(h);
  h.ClickOnTrueBoutton();
  h.UnloadLesson();
  EXPECT_EQ(LessonProgress::of(0, 0), LessonRecord{});
  EXPECT_FALSE(std::filesystem::exists(data_ / LessonProgress::FileName));
}

}  // namespace
