/*
 * Draws a round in three passes over the due items: shuffle and sort by urgency, group by letter,
 * then deal one item per letter in turns. The passes depend on their order, since both the letters
 * and each letter's list take over the sorted order.
 */
#include "lessons/ReviewRound.h"

#include <algorithm>
#include <map>
#include <random>
#include <set>

namespace lessons {

std::string questionOf(const ItemKey& key) { return key.item.substr(0, key.item.find(':')); }

std::vector<ItemKey> drawReviewRound(const AnswerHistory& history, int today, std::uint32_t seed,
                                     std::size_t count) {
  std::vector<ItemKey> due = history.dueItems(today);
  std::mt19937 random(seed);
  std::shuffle(due.begin(), due.end(), random);
  auto urgency = [&](const ItemKey& key) {
    // Counts on each key from dueItems having a record in the same history.
    const ItemRecord& record = *history.item(key);
    return std::pair(record.box, record.lastDay);
  };
  // Stable, so items equal in box and day keep their shuffled order; that is where the seed shows.
  std::stable_sort(due.begin(), due.end(),
                   [&](const ItemKey& a, const ItemKey& b) { return urgency(a) < urgency(b); });
  // Each letter's items in urgency order, the letters in the order of their most urgent item.
  std::vector<std::string> letters;
  std::map<std::string, std::vector<ItemKey>> byLetter;
  for (const ItemKey& key : due) {
    auto& list = byLetter[key.letter];
    if (list.empty()) letters.push_back(key.letter);
    list.push_back(key);
  }
  std::vector<ItemKey> round;
  std::set<std::string> questions;
  // With A holding a1, a2 and B holding b1, the deal is a1, b1, a2. A repeated question uses up
  // its letter's turn, and a turn that finds no list long enough ends a short round.
  for (std::size_t turn = 0; round.size() < count; ++turn) {
    bool any = false;
    for (const std::string& letter : letters) {
      const auto& list = byLetter[letter];
      if (turn >= list.size()) continue;
      any = true;
      if (round.size() < count && questions.insert(questionOf(list[turn])).second)
        round.push_back(list[turn]);
    }
    if (!any) break;
  }
  return round;
}

}  // namespace lessons
