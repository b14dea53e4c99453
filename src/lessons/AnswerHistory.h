#pragma once
// What the child knows, letter by letter: every first answer (true/false, choice, picture choice,
// complete with tiles, connect pair, tracing stroke) with its letter, its kind, the item it was
// about, right or wrong, and the day. Each item moves through spaced boxes: a wrong first answer
// sends it back to the first, a right one moves it one box on; a box is due a number of days
// after the item's last answer (0, 1, 3, 7, 14). A letter is known after right first answers on
// three different days.
//
// The history keeps the newest answers in full and folds older ones into each item's counts, so
// it stays small however long a child plays. It is a plain value: the progress file stores it,
// the review round and the parent's corner read it.

#include <array>
#include <compare>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace lessons {

enum class AnswerKind { TrueFalse, Choice, PictureChoice, Complete, Connect, Trace };

// The kind's name in the file: "tf", "choice", "picture", "complete", "connect", "trace".
std::string_view kindName(AnswerKind kind);
std::optional<AnswerKind> kindNamed(std::string_view name);

// An item is one question of one lesson, named by the lesson's place and the step's: "u1l2p7s1";
// a connect pair or a tracing stroke adds its own part ("u1l2p8s1:2").
struct ItemKey {
  std::string letter;
  AnswerKind kind = AnswerKind::TrueFalse;
  std::string item;
  // Spelled out: a library whose std::string has no <=> still orders keys by their members' <.
  friend std::strong_ordering operator<=>(const ItemKey&, const ItemKey&) = default;
};

struct Answer {
  ItemKey key;
  bool right = false;  // at the first try
  int day = 0;         // days since 1970-01-01, local time
};

struct ItemRecord {
  int box = 0;      // 0 to 4
  int lastDay = 0;  // day of its last first answer
  int right = 0;    // first answers ever, newest and folded alike
  int wrong = 0;
};

class AnswerHistory {
 public:
  static constexpr std::array<int, 5> BoxDays = {0, 1, 3, 7, 14};
  // Answers kept in full; older ones live on in their items' counts alone.
  static constexpr std::size_t KeptAnswers = 2000;
  static constexpr int KnownAfterDays = 3;

  void record(const Answer& answer);

  // The item's record, or nothing when it was never answered.
  const ItemRecord* item(const ItemKey& key) const;
  const std::map<ItemKey, ItemRecord>& items() const { return items_; }
  const std::vector<Answer>& answers() const { return answers_; }

  bool due(const ItemKey& key, int today) const;
  std::vector<ItemKey> dueItems(int today) const;

  bool played(const std::string& letter) const;
  bool known(const std::string& letter) const;
  // The day the letter was last answered, or nothing.
  std::optional<int> lastDay(const std::string& letter) const;
  // The letter's items by wrong first answers, most first; only items missed at least once.
  std::vector<ItemKey> missedMost(const std::string& letter, std::size_t count) const;

  void forget(const std::string& letter);
  void clear();

  nlohmann::json toJson() const;
  static engine::Result<AnswerHistory> fromJson(const nlohmann::json& value);

 private:
  std::map<ItemKey, ItemRecord> items_;
  std::vector<Answer> answers_;
  // Per letter, the distinct days it had a right first answer, the first KnownAfterDays of them.
  std::map<std::string, std::vector<int>, std::less<>> rightDays_;
};

}  // namespace lessons
