// A settings file as the app applies it over its command line: options of each kind (a flag, a
// bounded number, a checked text, a choice); what is refused is traced and skipped, never thrown.
#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/SettingsFile.h"
#include "platform/engine/Trace.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const bool quiet =
      (engine::keepTraceHistory(false), engine::setTraceFile("/dev/null"), true);
  (void)quiet;
  CLI::App cli;
  bool headless = false;
  int fps = 60;
  std::string platform, server;
  cli.add_flag("--headless", headless);
  cli.add_option("--fps", fps)->check(CLI::Range(1, 1000));
  cli.add_option("--platform", platform)->check(CLI::IsMember({"android", "ios", "other"}));
  cli.add_option("--content-server", server)->check([](const std::string& url) {
    return url.starts_with("http://") ? std::string{} : std::string("an http address is needed");
  });
  cli.parse(std::vector<std::string>{});
  app::applySettings(cli, std::string(reinterpret_cast<const char*>(data), size));
  return 0;
}
