#pragma once
// Numbers as a child who reads Arabic sees them: the Arabic-Indic digits ٠ to ٩.

#include <string>
#include <string_view>

namespace arabic {

// `text` with every digit 0 to 9 replaced by its Arabic-Indic digit; everything else unchanged.
std::string arabicIndicDigits(std::string_view text);
std::string arabicIndicDigits(long long number);

// `text` with every Arabic-Indic digit (٠ to ٩, and the Persian ۰ to ۹ of some keyboards)
// replaced by 0 to 9, so that a number typed as the screen shows it reads as a number.
std::string westernDigits(std::string_view text);

// "٢ من ١٥": step or page `current` of `total`.
std::string countOf(int current, int total);

}  // namespace arabic
