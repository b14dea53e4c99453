#pragma once
// The letters a complete-the-answer step offers on its keyboard of tiles, so that a child who has
// no keyboard, or cannot find the letter on one, spells the answer by tapping.

#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// The twenty-eight letters of the alphabet, alone (isolated) as a child learns them.
const std::vector<std::string>& alphabetLetters();

// The letter whose name `name` is, vowel marks left aside ("بَاء" is ب, "أَلِف" is ا); empty when
// it names none.
std::string letterNamed(std::string_view name);

// `count` tiles in a random order (lessons::randomBelow): every letter of `answer` once, blanks
// left out, then others until there are `count`: first those of `preferred` (the letters the
// lesson itself names, which are the ones it teaches apart), then any of the alphabet. A letter
// that is on its own an accepted answer is never one of the others, so no second tile is also
// right. Empty when `answer` has more letters than `count`: the tiles could not spell it.
std::vector<std::string> tileLetters(std::string_view answer,
                                     const std::vector<std::string>& accepted, int count,
                                     const std::vector<std::string>& preferred = {});

}  // namespace lessons
