#pragma once
// The random source of the lesson shuffles. One engine for the process, seeded from the system at
// start; tests and scripts fix the seed to get the same shuffles every run.

#include <random>

namespace lessons {

std::mt19937& randomEngine();
void seedRandom(unsigned seed);
// A uniformly random integer in 0 ... count - 1 (count > 0).
int randomBelow(int count);

}  // namespace lessons
