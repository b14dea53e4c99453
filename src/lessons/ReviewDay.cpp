/*
 * Gives days as plain whole numbers, so that they can be compared and subtracted. today() first
 * offers the settings' text to dayOfDate and falls back to the clock when that gives nothing; both
 * routes end in dayOf.
 */
#include "lessons/ReviewDay.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <string>

#include "catalog/AppSettings.h"

namespace lessons {

namespace {

int dayOf(int year, unsigned month, unsigned day) {
  const std::chrono::sys_days days{std::chrono::year{year} / month / day};
  return static_cast<int>(days.time_since_epoch().count());
}

}  // namespace

std::optional<int> dayOfDate(std::string_view date) {
  int year = 0;
  unsigned month = 0, day = 0;
  int used = 0;
  const std::string text(date);
  // The whole text must be used up: "2027-01-3x" has ten characters and yields three numbers, but
  // reading stops after nine.
  if (text.size() != 10 ||
      std::sscanf(text.c_str(), "%4d-%2u-%2u%n", &year, &month, &day, &used) != 3 || used != 10)
    return std::nullopt;
  const std::chrono::year_month_day ymd{std::chrono::year{year} / month / day};
  // Refuses dates such as 2027-02-30.
  if (!ymd.ok() || year < 1970) return std::nullopt;
  return dayOf(year, month, day);
}

int today() {
  if (auto set = dayOfDate(AppSettings::current().Today)) return *set;
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return dayOf(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1),
               static_cast<unsigned>(local.tm_mday));
}

}  // namespace lessons
