#pragma once
// The settings a parent changes in the parent's corner, kept in a small file of the data folder
// so that they survive a restart: {"version": 1, "language": "ar", "volume": 50, "quality": 2}.
// The values live in AppSettings; this file only reads and writes them. A missing file leaves the
// defaults; a damaged one writes an error line and leaves them too; a value out of its range is
// brought into it.

#include <string>

#include "catalog/AppSettings.h"
#include "platform/engine/Result.h"

class ParentSettings {
 public:
  static constexpr const char* FileName = "parent-settings.json";
  static constexpr int Version = 1;
  static constexpr int Qualities = 3;

  // Reads the file into the current settings and gives the mixer its volume.
  static void load();
  // Writes the current settings (atomically) and gives the mixer its volume.
  static void save();

  static std::string serialize(const AppSettings& settings);
  // `content` read over a copy of `settings`.
  static engine::Result<AppSettings> parse(const std::string& content, AppSettings settings);
};
