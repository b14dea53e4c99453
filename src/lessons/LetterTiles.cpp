#include "lessons/LetterTiles.h"

#include <algorithm>

#include "lessons/LessonRandom.h"
#include "platform/text/Utf8.h"

namespace lessons {
namespace {

// The code points of a text as separate strings, each once, in their first order.
std::vector<std::string> distinctLetters(std::string_view text) {
  std::vector<std::string> letters;
  for (char32_t cp : engine::utf8Decode(text)) {
    if (cp == U' ') continue;
    std::string letter = engine::utf8Encode(std::u32string(1, cp));
    if (std::find(letters.begin(), letters.end(), letter) == letters.end())
      letters.push_back(std::move(letter));
  }
  return letters;
}

}  // namespace

const std::vector<std::string>& alphabetLetters() {
  static const std::vector<std::string> letters = {"ا", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر",
                                                   "ز", "س", "ش", "ص", "ض", "ط", "ظ", "ع", "غ", "ف",
                                                   "ق", "ك", "ل", "م", "ن", "ه", "و", "ي"};
  return letters;
}

std::vector<std::string> tileLetters(std::string_view answer,
                                     const std::vector<std::string>& accepted, int count) {
  std::vector<std::string> tiles = distinctLetters(answer);
  if (static_cast<int>(tiles.size()) > count) return {};
  std::vector<std::string> others;
  for (const std::string& letter : alphabetLetters()) {
    const bool inAnAnswer = std::any_of(accepted.begin(), accepted.end(), [&](const auto& a) {
      return a.find(letter) != std::string::npos;
    });
    if (!inAnAnswer && std::find(tiles.begin(), tiles.end(), letter) == tiles.end())
      others.push_back(letter);
  }
  while (static_cast<int>(tiles.size()) < count && !others.empty()) {
    const int at = randomBelow(static_cast<int>(others.size()));
    tiles.push_back(others[at]);
    others.erase(others.begin() + at);
  }
  // The answer's letters are not always the first tiles.
  for (int k = static_cast<int>(tiles.size()) - 1; k > 0; --k)
    std::swap(tiles[k], tiles[randomBelow(k + 1)]);
  return tiles;
}

}  // namespace lessons
