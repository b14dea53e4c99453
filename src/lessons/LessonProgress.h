#pragma once
// What a learner has done, kept between runs: for each lesson whether it was finished and its best
// stars (0 to 3: none without an answer, else from the answers right at the first try), and the
// history of first answers letter by letter (AnswerHistory). It lives in a small versioned file
// of the persistent data folder, replaced atomically on every change, made to what the file holds
// then (another copy of the app may have written it meanwhile). A file of the first version reads
// with an empty history; a damaged or unknown file is reported in one error line and the progress
// starts afresh; nothing else is kept.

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
  static constexpr int Version = 2;

  // Reads the file of the data folder (no file: nothing done yet).
  static void load();
  // The record of a lesson, by the catalog's unit and lesson indexes (from 0).
  static LessonRecord of(int unit, int lesson);
  // A finished lesson with the stars of this run; the best stars are kept. Written at once, into
  // the lessons the file holds by then.
  static void finish(int unit, int lesson, int stars);
  // Forgets every lesson and every answer, and writes the empty progress.
  static void reset();

  // The first answers so far, and one more, written at once.
  static const AnswerHistory& history();
  static void recordAnswer(const Answer& answer);
  // Forgets the answers about one letter (its lessons' stars stay).
  static void forgetLetter(const std::string& letter);
  // Moves on at every load and change, so a screen that shows the progress knows to show it anew.
  static int changes();

  // Stars for `firstTry` answers right at the first try out of `questions`: 3 for all, 2 for two
  // thirds or more, 1 otherwise; none when no question was answered (`answered`), so a lesson
  // skipped to its end, or one without questions, is done without a star.
  static int starsFor(int firstTry, int answered, int questions);
  // Three stars, the earned ones filled: "★★☆".
  static std::string starsText(int stars);

  // The file's content for a set of records and a history, and what a content holds.
  using Records = std::map<std::pair<int, int>, LessonRecord>;
  struct Contents {
    Records lessons;
    AnswerHistory history;
  };
  static std::string serialize(const Contents& contents);
  static engine::Result<Contents> parse(const std::string& content);

 private:
  // Takes what the file holds now, under the lock the caller holds.
  static void reread();
  static void save();
  static Contents& contents();
  static int& changeCount();
};

}  // namespace lessons
