// A line of an automation script: its words, its command and a JSON value as `set` reads it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "app/ScriptCommands.h"
#include "app/ScriptRunner.h"
#include "platform/engine/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string line(reinterpret_cast<const char*>(data), size);
  if (auto words = app::splitWords(line); words && !words->empty()) {
    (void)app::findScriptCommand(words->front().text);
    (void)engine::parseJson(line.substr(words->back().begin));
  }
  if (auto value = engine::parseJson(line)) (void)engine::toJson(*value);
  return 0;
}
