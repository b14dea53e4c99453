#pragma once
// The settings a parent changes in the parent's corner, kept in a small file of the data folder
// so that they survive a restart: {"version": 1, "language": "ar", "volume": 50, "quality": 2}.
// The values in force live in AppSettings; this file only reads and writes them. A missing file
// leaves the defaults; a damaged one writes an error line and leaves them too; a value out of its
// range is brought into it.

#include <string>

#include "platform/engine/Result.h"

// What the file holds.
struct ParentChoices {
  std::string language;  // "ar" or "en"
  int volume = 100;      // 0 to 100
  int quality = 2;       // 0 to 2
};

class ParentSettings {
 public:
  static constexpr const char* FileName = "parent-settings.json";
  static constexpr int Version = 1;
  static constexpr int Qualities = 3;

  // Reads the file into the current settings and gives the mixer its volume.
  static void load();
  // Writes the current settings (atomically) and gives the mixer its volume.
  static void save();

  static std::string serialize(const ParentChoices& choices);
  static engine::Result<ParentChoices> parse(const std::string& content);
};
