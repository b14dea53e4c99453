// A packaged catalog file as the app reads it at start: every unit it accepts fits the main
// screen (a colour per lesson button, part counts the player takes).
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "catalog/CatalogFile.h"
#include "catalog/iStaticVars.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  auto units = catalog::parseCatalog(std::string(reinterpret_cast<const char*>(data), size));
  if (!units) return 0;
  if (units->empty() || units->size() > catalog::MaxCatalogUnits) std::abort();
  for (const catalog::CatalogUnit& unit : *units) {
    if (unit.lessons.empty() || unit.lessons.size() > iStaticVars::LessonButtonColeres.size() ||
        unit.parts.size() != unit.lessons.size())
      std::abort();
    for (int parts : unit.parts)
      if (parts < 1 || parts > 9) std::abort();
  }
  return 0;
}
