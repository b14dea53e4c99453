/*
 * Gathers the learner's results per letter and words them for display in English or Arabic.
 * letterFigures() walks the lesson catalog and joins it with the stars and the answer history of
 * LessonProgress; rowWords() then turns one such record into texts, using itemText() for each
 * missed item and dayText() for the date. Nothing is cached here, so fresh figures need a new
 * call.
 */
#include "shell/LetterFigures.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>

#include "arabic/ArabicDigits.h"
#include "catalog/LessonLetter.h"
#include "catalog/iStaticVars.h"
#include "lessons/AnswerHistory.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Trace.h"

using engine::cat;
using lessons::AnswerKind;
using lessons::LessonProgress;

namespace {

// The letters' names as an English reader says them.
const std::map<std::string, std::string, std::less<>> EnglishNames = {
    {"ا", "Alif"},  {"ب", "Ba"},  {"ت", "Ta"},   {"ث", "Tha"}, {"ج", "Jim"}, {"ح", "Ḥa"},
    {"خ", "Kha"},   {"د", "Dal"}, {"ذ", "Dhal"}, {"ر", "Ra"},  {"ز", "Zay"}, {"س", "Sin"},
    {"ش", "Shin"},  {"ص", "Ṣad"}, {"ض", "Ḍad"},  {"ط", "Ṭa"},  {"ظ", "Ẓa"},  {"ع", "ʿAyn"},
    {"غ", "Ghayn"}, {"ف", "Fa"},  {"ق", "Qaf"},  {"ك", "Kaf"}, {"ل", "Lam"}, {"م", "Mim"},
    {"ن", "Nun"},   {"ه", "Ha"},  {"و", "Waw"},  {"ي", "Ya"}};

// A kind the file does not name reads as true/false; the history refuses such kinds anyway.
const char* kindWords(std::string_view kindName, bool english) {
  switch (lessons::kindNamed(kindName).value_or(AnswerKind::TrueFalse)) {
    case AnswerKind::TrueFalse:
      return english ? "true or false" : "صح أو خطأ";
    case AnswerKind::Choice:
      return english ? "choice" : "اختيار";
    case AnswerKind::PictureChoice:
      return english ? "picture choice" : "اختيار صورة";
    case AnswerKind::Complete:
      return english ? "complete" : "إكمال";
    case AnswerKind::Connect:
      return english ? "connect" : "توصيل";
    case AnswerKind::Trace:
      return english ? "tracing" : "كتابة الحرف";
  }
  // The switch has no default, so a compiler can warn when a kind is added without its words.
  return "";
}

// Callers pass the finished text, so in Arabic every digit in it is converted at once, including
// those of an item name shown as it is.
std::string digits(std::string text, bool english) {
  return english ? text : arabic::arabicIndicDigits(text);
}

}  // namespace

std::vector<LetterFigures> letterFigures() {
  std::vector<LetterFigures> out;
  const lessons::AnswerHistory& history = LessonProgress::history();
  for (std::size_t u = 0; u < iStaticVars::lessonsNames.size(); ++u)
    for (std::size_t l = 0; l < iStaticVars::lessonsNames[u].size(); ++l) {
      const std::string& name = iStaticVars::lessonsNames[u][l];
      std::string letter = letterOfLesson(name);
      // A lesson that yields no letter gets no row.
      if (letter.empty()) continue;
      const int stars = LessonProgress::of(static_cast<int>(u), static_cast<int>(l)).stars;
      auto same = std::find_if(out.begin(), out.end(),
                               [&](const LetterFigures& f) { return f.letter == letter; });
      if (same != out.end()) {
        // Lessons sharing a letter share a row: with 1 and 3 stars it shows 3, under the name of
        // the first lesson. The history figures need no merging, as they are looked up by letter.
        same->stars = std::max(same->stars, stars);
        continue;
      }
      std::vector<MissedItem> missed;
      // The kind is kept by name; kindWords() turns it back into a kind when the row is worded.
      for (const lessons::ItemKey& key : history.missedMost(letter, MissedShown))
        missed.push_back({key.item, std::string(lessons::kindName(key.kind))});
      out.push_back(
          {letter, name, stars, history.known(letter), history.lastDay(letter), std::move(missed)});
    }
  return out;
}

std::string dayText(int day, bool english) {
  // `day` counts from 1970-01-01, so 0 gives that date and 31 gives 1970-02-01.
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
  return digits(text, english);
}

std::string itemText(const MissedItem& key, bool english) {
  int unit = 0, lesson = 0, paragraph = 0, sub = 0, part = 0;
  // The count of fields read tells the forms apart: "u1l5p3s2:4" fills five and becomes "lesson 5,
  // step 3.2 (part 4)", while "u1l5p3s2" fills four and has no part. The unit is read only to
  // reach what follows it.
  const int read =
      std::sscanf(key.item.c_str(), "u%dl%dp%ds%d:%d", &unit, &lesson, &paragraph, &sub, &part);
  std::string where;
  if (read < 4)
    where = key.item;  // a name of another form is shown as it is
  else if (english)
    where = cat("lesson ", lesson, ", step ", paragraph, ".", sub);
  else
    where = cat("الدرس ", lesson, "، الخطوة ", paragraph, "٫", sub);
  if (read == 5) where += cat(english ? " (part " : " (الجزء ", part, ")");
  return digits(where + (english ? ", " : "، ") + kindWords(key.kind, english), english);
}

LetterRowWords rowWords(const LetterFigures& f, bool english) {
  LetterRowWords words;
  if (english) {
    auto name = EnglishNames.find(f.letter);
    // A letter missing from the table is shown as itself.
    words.name = name != EnglishNames.end() ? name->second : f.letter;
  } else {
    words.name = f.lessonName;
  }
  words.status = LessonProgress::starsText(f.stars) + "  ";
  // Without a last day, `known` is not consulted.
  if (!f.lastDay)
    words.status += english ? "not played yet" : "لم يُلعب بعد";
  else
    words.status +=
        (f.known ? (english ? "known" : "يعرفه") : (english ? "not known yet" : "لا يعرفه بعد")) +
        std::string(english ? ", last played " : "، آخر لعب ") + dayText(*f.lastDay, english);
  if (f.missed.empty()) {
    words.missed = english ? "nothing missed" : "لا أخطاء";
  } else {
    words.missed = english ? "missed most: " : "أكثر ما أخطأ فيه: ";
    // Semicolons part the items because itemText() already puts commas inside each one.
    for (std::size_t i = 0; i < f.missed.size(); ++i)
      words.missed += (i ? (english ? "; " : "؛ ") : "") + itemText(f.missed[i], english);
  }
  return words;
}
