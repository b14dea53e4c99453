#pragma once
// The settings file: the command line's options, one "name=value" a line (a flag "name=true"),
// read after the command line, which wins. A value its option refuses is traced and skipped, and
// so is a line naming no option; a file that cannot be read (missing, not a regular file, larger
// than MaxSettingsBytes) is skipped whole, so the app always opens.

#include <CLI/CLI.hpp>
#include <cstddef>
#include <filesystem>
#include <string>

namespace app {

inline constexpr std::size_t MaxSettingsBytes = 64 * 1024;

// Applies the settings of a file's text to the options of `cli` not given on the command line.
void applySettings(CLI::App& cli, const std::string& text);
// The same for the file, when it can be read.
void applySettingsFile(CLI::App& cli, const std::filesystem::path& file);

}  // namespace app
