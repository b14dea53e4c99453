/*
 * Turns the packaged XML catalog into the unit, lesson and video part lists of iStaticVars.
 * parseCatalog checks the text and builds a separate list without touching the settings;
 * loadPackagedCatalog copies that list over only once the whole file has passed. A failure at any
 * step therefore leaves the settings as they were.
 */
#include "catalog/CatalogFile.h"

#include <pugixml.hpp>

#include "catalog/iStaticVars.h"
#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"

using engine::cat;
using engine::Failure;

namespace catalog {

engine::Result<std::vector<CatalogUnit>> parseCatalog(const std::string& text) {
  pugi::xml_document document;
  pugi::xml_parse_result parsed = document.load_buffer(text.data(), text.size());
  if (!parsed) return Failure(cat("Catalog file is not well-formed XML: ", parsed.description()));
  pugi::xml_node root = document.child("Catalog");
  if (!root) return Failure("Catalog file has no Catalog element");
  std::vector<CatalogUnit> units;
  for (pugi::xml_node u : root.children("Unit")) {
    CatalogUnit unit{u.attribute("name").as_string(), {}, {}};
    if (unit.name.empty()) return Failure(cat("Catalog unit ", units.size() + 1, " has no name"));
    for (pugi::xml_node l : u.children("Lesson")) {
      std::string name = l.attribute("name").as_string();
      // A missing attribute counts as one part; a value that is no number reads as 0 and fails the
      // range check below.
      const int parts = l.attribute("parts").as_int(1);
      if (name.empty())
        return Failure(
            cat("Catalog unit ", unit.name, ": lesson ", unit.lessons.size() + 1, " has no name"));
      if (parts < 1 || parts > 9)
        return Failure(cat("Catalog lesson ", name, ": ", parts, " video parts"));
      // Names and part counts are pushed together, so the same index in both lists means the same
      // lesson.
      unit.lessons.push_back(std::move(name));
      unit.parts.push_back(parts);
    }
    if (unit.lessons.empty()) return Failure(cat("Catalog unit ", unit.name, " has no lesson"));
    // Each lesson button of a unit has a colour of its own.
    if (unit.lessons.size() > iStaticVars::LessonButtonColeres.size())
      return Failure(cat("Catalog unit ", unit.name, " has ", unit.lessons.size(),
                         " lessons, more than the ", iStaticVars::LessonButtonColeres.size(),
                         " lesson button colours"));
    // Tested before the push, so the 101st unit fails the file and the list stops at 100.
    if (units.size() == MaxCatalogUnits)
      return Failure(cat("Catalog file lists more than ", MaxCatalogUnits, " units"));
    units.push_back(std::move(unit));
  }
  if (units.empty()) return Failure("Catalog file lists no unit");
  return units;
}

bool loadPackagedCatalog() {
  // An absent file is a normal case and returns without a trace; only a file that is present but
  // unusable is reported.
  if (!engine::Resources::find(CatalogFilePath, engine::ResourceKind::Text)) return false;
  auto text = engine::Resources::loadText(CatalogFilePath, MaxCatalogFileBytes);
  // A load error is wrapped in the parser's result type, so both kinds of failure share the branch
  // below.
  auto units =
      text ? parseCatalog(*text) : engine::Result<std::vector<CatalogUnit>>(Failure(text.error()));
  if (!units) {
    engine::traceError(cat("Catalog file not used: ", units.error()));
    return false;
  }
  using V = iStaticVars;
  V::units.clear();
  V::lessonsNames.clear();
  for (std::size_t u = 0; u < units->size(); ++u) {
    const CatalogUnit& unit = (*units)[u];
    V::units.push_back(unit.name);
    V::lessonsNames.push_back(unit.lessons);
    // One added entry is enough, since u grows by one each round and earlier rounds filled the
    // lower indexes.
    if (V::lessonsVedioURLS.size() <= u) V::lessonsVedioURLS.emplace_back();
    auto& videos = V::lessonsVedioURLS[u];
    videos.clear();
    for (int parts : unit.parts) videos.emplace_back(parts, "t");
  }
  engine::trace(cat("Catalog file read: ", units->size(), " units"));
  return true;
}

}  // namespace catalog
