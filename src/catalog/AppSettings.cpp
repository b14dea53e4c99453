/*
 * Builds the default settings with the built-in catalog, and lets a scope put another value in
 * force. The constructor fills the catalog tables through two small helpers; the scope swaps whole
 * values in and out of the one static object that current() returns.
 */
#include "catalog/AppSettings.h"

#include <initializer_list>
#include <utility>

namespace {

// Part lists of one unit, every entry "t", from the number of parts of each lesson.
std::vector<std::vector<std::string>> unitParts(std::initializer_list<int> partsPerLesson) {
  std::vector<std::vector<std::string>> unit;
  // Constructs a list of that many "t" strings: 3 gives {"t", "t", "t"}.
  for (int parts : partsPerLesson) unit.emplace_back(parts, "t");
  return unit;
}

std::vector<Color32> threeTimes(std::initializer_list<Color32> colours) {
  std::vector<Color32> out;
  // Seven colours become 21, which is also the most lessons parseCatalog accepts in a unit under
  // these defaults.
  for (int i = 0; i < 3; ++i) out.insert(out.end(), colours);
  return out;
}

}  // namespace

AppSettings AppSettings::current_;

AppSettings::AppSettings()
    : units{"حروف الهجاء 1"},
      lessonsNames{{
          "حرف الألف",
          "حرف الباء",
          "حرف التاء",
          "حرف الثاء",
          "حرف الجيم",
          "حرف الحاء",
          "حرف الخاء",
          "حرف الدال",
          "حرف الذال",
          "حرف الراء",
          "حرف الزاي",
          "حرف السين",
          "حرف الشين",
          "حرف الصاد",
      }},
      lessonsVedioURLS{
          unitParts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
          unitParts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
          unitParts({5, 4, 4, 3}),
          unitParts({7, 7, 7, 2}),
          unitParts({4, 4}),
          unitParts({4, 4, 4, 3}),
          unitParts({4, 4, 4, 2, 3, 2}),
          unitParts({2, 2, 2, 2}),
      },
      LessonButtonColeres(threeTimes({
          {251, 214, 22, 255},
          {46, 188, 142, 255},
          {237, 93, 84, 255},
          {25, 178, 235, 255},
          {150, 54, 250, 255},
          {254, 103, 0, 255},
          {153, 153, 103, 255},
      })) {}

// The static object is assigned to, not replaced, so references to it stay valid. Nested scopes
// must end in reverse order, or an older value overwrites a newer one.
AppSettingsScope::AppSettingsScope(AppSettings settings)
    : previous_(std::exchange(AppSettings::current(), std::move(settings))) {}

AppSettingsScope::~AppSettingsScope() { AppSettings::current() = std::move(previous_); }
