#pragma once
// Numbers as a child who reads Arabic sees them: the Arabic-Indic digits ٠ to ٩.

#include <string>
#include <string_view>

namespace arabic {

// `text` with every digit 0 to 9 replaced by its Arabic-Indic digit; everything else unchanged.
std::string arabicIndicDigits(std::string_view text);
std::string arabicIndicDigits(long long number);

// "٢ من ١٥": step or page `current` of `total`.
std::string countOf(int current, int total);

}  // namespace arabic
