/*
 * Keeps a child's answers and works out from them what is due, known or often missed. One call,
 * record, feeds three stores together: a record per item, the list of newest answers, and the days
 * each letter was answered right. The questions about a letter read either the item map, relying
 * on its order by letter, or the days. The JSON functions write out and rebuild the same three
 * stores, and reading gives up at the first damaged entry.
 */
#include "lessons/AnswerHistory.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "platform/engine/Trace.h"

namespace lessons {

using engine::cat;
using engine::Failure;
using nlohmann::json;

namespace {

// These names are what the saved history holds, so changing one makes entries saved under the old
// name fail to load.
constexpr std::array<std::pair<AnswerKind, std::string_view>, 6> KindNames = {{
    {AnswerKind::TrueFalse, "tf"},
    {AnswerKind::Choice, "choice"},
    {AnswerKind::PictureChoice, "picture"},
    {AnswerKind::Complete, "complete"},
    {AnswerKind::Connect, "connect"},
    {AnswerKind::Trace, "trace"},
}};

constexpr int LastBox = static_cast<int>(AnswerHistory::BoxDays.size()) - 1;

json keyJson(const ItemKey& key) {
  return {{"letter", key.letter}, {"kind", kindName(key.kind)}, {"item", key.item}};
}

// Reads the key of an entry; false when a part is missing or of the wrong type.
bool readKey(const json& entry, ItemKey& key) {
  if (!entry.is_object()) return false;
  auto letter = entry.find("letter"), kind = entry.find("kind"), item = entry.find("item");
  if (letter == entry.end() || !letter->is_string() || kind == entry.end() || !kind->is_string() ||
      item == entry.end() || !item->is_string())
    return false;
  auto named = kindNamed(kind->get<std::string>());
  if (!named) return false;
  key = {letter->get<std::string>(), *named, item->get<std::string>()};
  return true;
}

// An integer of an entry within [low, high], or nothing.
std::optional<int> integer(const json& entry, const char* name, int low, int high) {
  auto it = entry.find(name);
  if (it == entry.end() || !it->is_number_integer()) return std::nullopt;
  // Compared at full width before it is narrowed, so 5000000000 is refused and does not wrap into
  // the range.
  const auto value = it->get<long long>();
  if (value < low || value > high) return std::nullopt;
  return static_cast<int>(value);
}

constexpr int MaxDay = 1'000'000;  // some 2700 years on: anything beyond is damage
constexpr int MaxCount = 1'000'000'000;

}  // namespace

std::string_view kindName(AnswerKind kind) {
  for (const auto& [k, name] : KindNames)
    if (k == kind) return name;
  return {};
}

std::optional<AnswerKind> kindNamed(std::string_view name) {
  for (const auto& [kind, n] : KindNames)
    if (n == name) return kind;
  return std::nullopt;
}

void AnswerHistory::record(const Answer& answer) {
  // A new item starts in box 0. A right first answer puts it in box 1, due the next day; a wrong
  // one leaves it in box 0, due the same day.
  ItemRecord& item = items_[answer.key];
  item.box = answer.right ? std::min(item.box + 1, LastBox) : 0;
  item.lastDay = answer.day;
  ++(answer.right ? item.right : item.wrong);
  if (answer.right) {
    std::vector<int>& days = rightDays_[answer.key.letter];
    // Three distinct days are enough, so no more are stored, and a second right answer on the same
    // day adds nothing. A wrong answer takes no day away, so a known letter stays known until
    // forget or clear.
    if (days.size() < KnownAfterDays &&
        std::find(days.begin(), days.end(), answer.day) == days.end())
      days.push_back(answer.day);
  }
  answers_.push_back(answer);
  // Drops from the front, where the oldest answers stand; their counts are already in the item
  // records.
  if (answers_.size() > KeptAnswers)
    answers_.erase(answers_.begin(),
                   answers_.begin() + static_cast<std::ptrdiff_t>(answers_.size() - KeptAnswers));
}

const ItemRecord* AnswerHistory::item(const ItemKey& key) const {
  auto it = items_.find(key);
  return it == items_.end() ? nullptr : &it->second;
}

bool AnswerHistory::due(const ItemKey& key, int today) const {
  const ItemRecord* record = item(key);
  // An item never answered is not due. One in box 2 last answered on day 100 waits 3 days and is
  // due from day 103 on.
  return record && today >= record->lastDay + BoxDays[static_cast<std::size_t>(record->box)];
}

std::vector<ItemKey> AnswerHistory::dueItems(int today) const {
  std::vector<ItemKey> out;
  for (const auto& [key, record] : items_)
    if (due(key, today)) out.push_back(key);
  return out;
}

bool AnswerHistory::played(const std::string& letter) const {
  // Keys sort by letter, then kind, then item, so a letter's items lie side by side. The search
  // starts at TrueFalse, the first kind; a kind put ahead of it in the enum would be passed over.
  auto it = items_.lower_bound(ItemKey{letter, AnswerKind::TrueFalse, ""});
  return it != items_.end() && it->first.letter == letter;
}

bool AnswerHistory::known(const std::string& letter) const {
  auto it = rightDays_.find(letter);
  return it != rightDays_.end() && it->second.size() >= KnownAfterDays;
}

std::optional<int> AnswerHistory::lastDay(const std::string& letter) const {
  std::optional<int> last;
  for (auto it = items_.lower_bound(ItemKey{letter, AnswerKind::TrueFalse, ""});
       it != items_.end() && it->first.letter == letter; ++it)
    last = std::max(last.value_or(it->second.lastDay), it->second.lastDay);
  return last;
}

std::vector<ItemKey> AnswerHistory::missedMost(const std::string& letter, std::size_t count) const {
  std::vector<std::pair<int, ItemKey>> missed;
  for (auto it = items_.lower_bound(ItemKey{letter, AnswerKind::TrueFalse, ""});
       it != items_.end() && it->first.letter == letter; ++it)
    if (it->second.wrong > 0) missed.emplace_back(it->second.wrong, it->first);
  // Stable, so items missed equally often keep the map's order and the same history gives the same
  // list.
  std::stable_sort(missed.begin(), missed.end(),
                   [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<ItemKey> out;
  for (std::size_t i = 0; i < missed.size() && i < count; ++i) out.push_back(missed[i].second);
  return out;
}

void AnswerHistory::forget(const std::string& letter) {
  // All three stores must lose the letter: days left behind would keep it known with no items.
  std::erase_if(items_, [&](const auto& entry) { return entry.first.letter == letter; });
  std::erase_if(answers_, [&](const Answer& a) { return a.key.letter == letter; });
  rightDays_.erase(letter);
}

void AnswerHistory::clear() { *this = AnswerHistory{}; }

json AnswerHistory::toJson() const {
  // Made as empty arrays and an object because a default json value is null, which fromJson would
  // refuse for a history with no answers.
  json items = json::array(), answers = json::array(), days = json::object();
  for (const auto& [key, record] : items_) {
    json entry = keyJson(key);
    entry.update({{"box", record.box},
                  {"last", record.lastDay},
                  {"right", record.right},
                  {"wrong", record.wrong}});
    items.push_back(std::move(entry));
  }
  for (const Answer& answer : answers_) {
    json entry = keyJson(answer.key);
    entry.update({{"right", answer.right}, {"day", answer.day}});
    answers.push_back(std::move(entry));
  }
  for (const auto& [letter, list] : rightDays_) days[letter] = list;
  return {{"items", items}, {"answers", answers}, {"rightDays", days}};
}

engine::Result<AnswerHistory> AnswerHistory::fromJson(const json& value) {
  if (!value.is_object()) return Failure("the history is not an object");
  auto items = value.find("items"), answers = value.find("answers"), days = value.find("rightDays");
  if (items == value.end() || !items->is_array() || answers == value.end() ||
      !answers->is_array() || days == value.end() || !days->is_object())
    return Failure("the history lacks its items, answers or days");
  AnswerHistory out;
  std::size_t at = 0;
  for (const json& entry : *items) {
    ItemKey key;
    // Each read runs only if the one before it gave a value, so checking the last, wrong, covers
    // the key and all four numbers.
    auto box = readKey(entry, key) ? integer(entry, "box", 0, LastBox) : std::nullopt;
    auto last = box ? integer(entry, "last", 0, MaxDay) : std::nullopt;
    auto right = last ? integer(entry, "right", 0, MaxCount) : std::nullopt;
    auto wrong = right ? integer(entry, "wrong", 0, MaxCount) : std::nullopt;
    if (!wrong) return Failure(cat("history item ", at + 1, " is damaged"));
    out.items_[key] = {*box, *last, *right, *wrong};
    ++at;
  }
  at = 0;
  for (const json& entry : *answers) {
    Answer answer;
    auto day = readKey(entry, answer.key) ? integer(entry, "day", 0, MaxDay) : std::nullopt;
    auto right = entry.is_object() ? entry.find("right") : entry.end();
    // More than 2000 answers counts as damage too, since record never keeps more.
    if (!day || right == entry.end() || !right->is_boolean() || out.answers_.size() >= KeptAnswers)
      return Failure(cat("history answer ", at + 1, " is damaged"));
    answer.day = *day;
    answer.right = right->get<bool>();
    out.answers_.push_back(std::move(answer));
    ++at;
  }
  for (const auto& [letter, list] : days->items()) {
    if (!list.is_array() || list.size() > KnownAfterDays)
      return Failure("the days of a letter are damaged");
    std::vector<int>& kept = out.rightDays_[letter];
    for (const json& day : list) {
      if (!day.is_number_integer() || day.get<long long>() < 0 || day.get<long long>() > MaxDay)
        return Failure("the days of a letter are damaged");
      kept.push_back(day.get<int>());
    }
  }
  return out;
}

}  // namespace lessons
