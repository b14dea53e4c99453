/*
 * Parses the text with CLI11's INI reader and hands each item to the option of the same name, then
 * runs that option's callback so that its bound variable is set. The command line must be parsed
 * first, since an option's count shows whether it was given there.
 */
#include "app/SettingsFile.h"

#include <sstream>

#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"

namespace app {

using engine::cat;

void applySettings(CLI::App& cli, const std::string& text) {
  std::istringstream in(text);
  std::vector<CLI::ConfigItem> items;
  const CLI::ConfigINI format;
  try {
    items = format.from_config(in);
  } catch (const CLI::Error& error) {
    engine::traceError(cat("Settings not read: ", error.what()));
    return;
  }
  for (const CLI::ConfigItem& item : items) {
    if (item.name == "++" || item.name == "--") continue;  // a section's start and end
    // An item inside a section has parents and so matches no option.
    CLI::Option* option =
        item.parents.empty() ? cli.get_option_no_throw("--" + item.name) : nullptr;
    if (!option || !option->get_configurable() || option->get_name() == "--help" ||
        option->get_name() == "--settings") {
      engine::traceError(cat("Setting skipped: no setting named ", item.fullname()));
      continue;
    }
    if (option->count() > 0) continue;  // given on the command line
    try {
      // A flag expects no value, so its text is first turned into a flag value.
      if (option->get_expected_min() == 0)
        option->add_result(option->get_flag_value(item.name, format.to_flag(item)));
      else
        option->add_result(item.inputs);
      option->run_callback();
    } catch (const CLI::Error& error) {
      // Drops the refused value, so the option counts as not given.
      option->clear();
      engine::traceError(cat("Setting skipped: ", item.name, ": ", error.what()));
    }
  }
}

void applySettingsFile(CLI::App& cli, const std::filesystem::path& file) {
  std::error_code missing;
  if (!std::filesystem::exists(file, missing)) return;
  auto text = engine::readWholeFile(file, MaxSettingsBytes);
  if (!text) {
    engine::traceError(cat("Settings not read: ", text.error()));
    return;
  }
  applySettings(cli, *text);
}

}  // namespace app
