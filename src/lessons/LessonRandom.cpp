/*
 * Keeps one engine in a function-local static, built on first use, which seeding and drawing both
 * reach.
 */
#include "lessons/LessonRandom.h"

namespace lessons {

std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

void seedRandom(unsigned seed) { randomEngine().seed(seed); }

int randomBelow(int count) {
  return std::uniform_int_distribution<int>(0, count - 1)(randomEngine());
}

}  // namespace lessons
