#pragma once
// What the parent's corner shows of each letter, computed from the lesson progress and the answer
// history: its lesson's stars, whether it is known, the last day it was played and the items
// missed most; and the words of a row, in Arabic or English.

#include <optional>
#include <string>
#include <vector>

// A question of a lesson, by its name ("u1l2p7s1", a connect pair or tracing stroke adding its part
// ":2") and its kind as the progress file names it ("tf", "choice", "picture", "complete",
// "connect", "trace").
struct MissedItem {
  std::string item;
  std::string kind;
  friend bool operator==(const MissedItem&, const MissedItem&) = default;
};

struct LetterFigures {
  std::string letter;      // "ب"
  std::string lessonName;  // "حرف الباء"
  int stars = 0;           // the best of the lessons that teach it
  bool known = false;
  std::optional<int> lastDay;
  std::vector<MissedItem> missed;  // most first
};

// The items a row names as missed most.
inline constexpr std::size_t MissedShown = 3;

// Every letter of the catalog, in its order (a lesson whose name holds no letter is left out).
std::vector<LetterFigures> letterFigures();

// The words of one letter's row.
struct LetterRowWords {
  std::string name;    // "حرف الباء", "Ba"
  std::string status;  // the stars, known or not, the last day played
  std::string missed;  // the items missed most
};
LetterRowWords rowWords(const LetterFigures& figures, bool english);

// "2026-12-30" for a day counted from 1970-01-01 (in Arabic-Indic digits for Arabic).
std::string dayText(int day, bool english);
// An item by its lesson, step and kind: "lesson 2, step 7.1, choice".
std::string itemText(const MissedItem& missed, bool english);
