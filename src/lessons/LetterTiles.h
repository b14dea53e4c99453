#pragma once
// The letters a complete-the-answer step offers on its keyboard of tiles, so that a child who has
// no keyboard, or cannot find the letter on one, spells the answer by tapping.

#include <string>
#include <string_view>
#include <vector>

namespace lessons {

// The twenty-eight letters of the alphabet, alone (isolated) as a child learns them.
const std::vector<std::string>& alphabetLetters();

// `count` tiles in a random order (lessons::randomBelow): every letter of `answer` once, blanks
// left out, and letters of the alphabet that no accepted answer holds (so that no other tile is
// also right) until there are `count`. Empty when `answer` has more letters than `count`: the
// tiles could not spell it.
std::vector<std::string> tileLetters(std::string_view answer,
                                     const std::vector<std::string>& accepted, int count);

}  // namespace lessons
