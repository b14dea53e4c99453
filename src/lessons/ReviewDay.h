#pragma once
// The day answers are recorded on and reviews fall due by: days since 1970-01-01 on the local
// calendar, so a review due "tomorrow" is due after the child's midnight. Tests and scripts set
// the day instead (the app settings' Today, `--today`), so runs spread over days take no waiting.

#include <optional>
#include <string_view>

namespace lessons {

int today();
// "2027-01-03" as a day; nothing for any other text or an impossible date.
std::optional<int> dayOfDate(std::string_view date);

}  // namespace lessons
