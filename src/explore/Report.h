#pragma once
// The explorer's report as text: what was walked, then each finding with its path of moves.

#include <string>

#include "explore/Explorer.h"

namespace explore {

std::string formatReport(const ExploreReport& report);

}  // namespace explore
