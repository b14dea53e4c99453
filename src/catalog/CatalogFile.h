#pragma once
// The catalog file of the packaged resources: the units and their lessons the main screen lists,
// read at start over the built-in catalog. Without the file the built-in catalog stays.
//
//   <Catalog>
//     <Unit name="حروف الهجاء 1">
//       <Lesson name="حرف الألف" parts="1"/>
//       ...

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace catalog {

inline constexpr std::string_view CatalogFilePath = "AppData/catalog";
// Far above what the app ships (two units of 14 lessons), so that a damaged or hostile file is
// refused before it costs memory or time.
inline constexpr std::size_t MaxCatalogFileBytes = 1 << 20;
inline constexpr std::size_t MaxCatalogUnits = 100;

struct CatalogUnit {
  std::string name;
  std::vector<std::string> lessons;
  std::vector<int> parts;  // video parts per lesson
};

// The units of a catalog file's text; fails on malformed XML, a unit without name or lessons, a
// lesson without name, a part count outside 1 to 9, a unit with more lessons than there are
// lesson button colours, or more than MaxCatalogUnits units.
engine::Result<std::vector<CatalogUnit>> parseCatalog(const std::string& text);

// Reads the packaged catalog file, if there is one, into iStaticVars: its units, lesson names and
// video parts replace those of the built-in catalog (units the file does not list keep their video
// parts). A damaged file leaves the built-in catalog and traces why. True when the file was used.
bool loadPackagedCatalog();

}  // namespace catalog
