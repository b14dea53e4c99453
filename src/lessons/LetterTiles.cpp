/*
 * Builds a shuffled set of letter tiles around an answer, and maps letter names to letters through
 * the same table that supplies the alphabet. tileLetters starts from the answer's distinct
 * letters, fills up from the preferred letters and then from the alphabet, and shuffles last. Its
 * draws all go through randomBelow, so a fixed seed repeats the tiles.
 */
#include "lessons/LetterTiles.h"

#include <algorithm>
#include <array>
#include <utility>

#include "lessons/LessonRandom.h"
#include "platform/text/Utf8.h"

namespace lessons {
namespace {

// The letters and their names, as the lessons write them without marks.
constexpr std::array<std::pair<std::string_view, std::string_view>, 28> Names = {{
    {"ا", "ألف"}, {"ب", "باء"}, {"ت", "تاء"}, {"ث", "ثاء"}, {"ج", "جيم"}, {"ح", "حاء"},
    {"خ", "خاء"}, {"د", "دال"}, {"ذ", "ذال"}, {"ر", "راء"}, {"ز", "زاي"}, {"س", "سين"},
    {"ش", "شين"}, {"ص", "صاد"}, {"ض", "ضاد"}, {"ط", "طاء"}, {"ظ", "ظاء"}, {"ع", "عين"},
    {"غ", "غين"}, {"ف", "فاء"}, {"ق", "قاف"}, {"ك", "كاف"}, {"ل", "لام"}, {"م", "ميم"},
    {"ن", "نون"}, {"ه", "هاء"}, {"و", "واو"}, {"ي", "ياء"},
}};

// The vowel marks, tanween, shadda, sukun and the dagger alef.
bool isMark(char32_t cp) { return (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670; }

// The code points of a text as separate strings, each once, in their first order.
std::vector<std::string> distinctLetters(std::string_view text) {
  // A repeated letter is kept once: "باب" gives ب and ا.
  std::vector<std::string> letters;
  for (char32_t cp : engine::utf8Decode(text)) {
    if (cp == U' ') continue;
    std::string letter = engine::utf8Encode(std::u32string(1, cp));
    if (std::find(letters.begin(), letters.end(), letter) == letters.end())
      letters.push_back(std::move(letter));
  }
  return letters;
}

bool holds(const std::vector<std::string>& list, const std::string& item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

}  // namespace

const std::vector<std::string>& alphabetLetters() {
  static const std::vector<std::string> letters = [] {
    std::vector<std::string> all;
    for (const auto& [letter, name] : Names) all.emplace_back(letter);
    return all;
  }();
  return letters;
}

std::string letterNamed(std::string_view name) {
  std::u32string bare = engine::utf8Decode(name);
  // The table's names carry no marks, so the marks must go before the comparison, which needs an
  // exact match of the rest.
  std::erase_if(bare, isMark);
  const std::string plain = engine::utf8Encode(bare);
  for (const auto& [letter, letterName] : Names)
    if (plain == letterName) return std::string(letter);
  return {};
}

std::vector<std::string> tileLetters(std::string_view answer,
                                     const std::vector<std::string>& accepted, int count,
                                     const std::vector<std::string>& preferred) {
  std::vector<std::string> tiles = distinctLetters(answer);
  if (static_cast<int>(tiles.size()) > count) return {};
  // Adds random letters of one pool until there are count tiles or the pool runs out. Letters are
  // compared as whole strings, so an accepted answer of several letters excludes none of its
  // letters.
  auto drawFrom = [&](const std::vector<std::string>& pool) {
    std::vector<std::string> others;
    for (const std::string& letter : pool)
      if (!holds(accepted, letter) && !holds(tiles, letter) && !holds(others, letter))
        others.push_back(letter);
    while (static_cast<int>(tiles.size()) < count && !others.empty()) {
      const int at = randomBelow(static_cast<int>(others.size()));
      tiles.push_back(others[at]);
      // Erasing the drawn letter keeps it from being drawn twice.
      others.erase(others.begin() + at);
    }
  };
  // The order gives the preferred letters priority. For "باب", count 4 and preferred ب and ت, the
  // answer gives two tiles, ت is the third, and the alphabet supplies the fourth.
  drawFrom(preferred);
  drawFrom(alphabetLetters());
  // The answer's letters are not always the first tiles.
  for (int k = static_cast<int>(tiles.size()) - 1; k > 0; --k)
    std::swap(tiles[k], tiles[randomBelow(k + 1)]);
  // There are fewer than count tiles when both pools run out first.
  return tiles;
}

}  // namespace lessons
