#pragma once
// What a learner has done, kept between runs: for each lesson whether it was finished and its best
// stars (0 to 3: none without an answer, else from the answers right at the first try). It lives
// in a small versioned file of the persistent data folder, replaced atomically on every change,
// made to what the file holds then (another copy of the app may have written it meanwhile). A
// damaged or unknown file is reported in one error line and the progress starts afresh; nothing
// else is kept.

#include <map>
#include <string>
#include <utility>

#include "lessons/AnswerHistory.h"
#include "platform/engine/Result.h"

namespace lessons {

struct LessonRecord {
  bool done = false;
  int stars = 0;
  friend bool operator==(const LessonRecord&, const LessonRecord&) = default;
};

class LessonProgress {
 public:
  static constexpr const char* FileName = "progress.json";
  // Held by a copy of the app while it changes the file.
  static constexpr const char* LockName = "progress.lock";
  static constexpr int Version = 1;

  // Reads the file of the data folder (no file: nothing done yet).
  static void load();
  // The record of a lesson, by the catalog's unit and lesson indexes (from 0).
  static LessonRecord of(int unit, int lesson);
  // A finished lesson with the stars of this run; the best stars are kept. Written at once, into
  // the lessons the file holds by then.
  static void finish(int unit, int lesson, int stars);
  // Forgets every lesson and writes the empty progress.
  static void reset();
  // The answers given, letter by letter, as the file holds them.
  static const AnswerHistory& history();
  // Forgets the answers about one letter, and writes the file.
  static void forgetLetter(const std::string& letter);

  // Stars for `firstTry` answers right at the first try out of `questions`: 3 for all, 2 for two
  // thirds or more, 1 otherwise; none when no question was answered (`answered`), so a lesson
  // skipped to its end, or one without questions, is done without a star.
  static int starsFor(int firstTry, int answered, int questions);
  // Three stars, the earned ones filled: "★★☆".
  static std::string starsText(int stars);

  // The file's content for a set of records, and the records a content holds.
  using Records = std::map<std::pair<int, int>, LessonRecord>;
  static std::string serialize(const Records& records);
  static engine::Result<Records> parse(const std::string& content);

 private:
  static void save();
  static Records& records();
  static AnswerHistory& kept();
  // Reads what the file holds now into the records and the history; false when it cannot.
  static bool reread();
};

}  // namespace lessons
