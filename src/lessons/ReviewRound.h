#pragma once
// A review round: a few of the items due today, drawn from the letters the child has played, the
// most urgent first (the lowest box, then the oldest answer), one letter after another so that a
// round is not all one letter, and never the same question twice (a connect step's pairs are one
// question). The same history, day and seed always draw the same round.

#include <cstdint>
#include <string>
#include <vector>

#include "lessons/AnswerHistory.h"

namespace lessons {

// About two minutes of questions.
inline constexpr std::size_t ReviewRoundItems = 8;

// The question an item belongs to: its name without the part of a pair or a stroke.
std::string questionOf(const ItemKey& key);

std::vector<ItemKey> drawReviewRound(const AnswerHistory& history, int today, std::uint32_t seed,
                                     std::size_t count = ReviewRoundItems);

}  // namespace lessons
