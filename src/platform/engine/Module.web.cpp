// In the browser there is no dlopen: the codecs are linked into the program, and a module's
// names are found in this table of their entry points (platform/codecs/ModuleEntry.cpp).

#include "platform/engine/Module.h"

#include <cstring>

// The entry points' wasm signatures are all of pointers; their C++ types are the codecs'.
extern "C" const void* huroof_media_codecs(const void* host);
extern "C" const void* huroof_http_transfer();

namespace engine {
namespace {

struct Entry {
  const char* name;
  void* function;
};

const Entry entries[] = {
    {"huroof_media_codecs", reinterpret_cast<void*>(&huroof_media_codecs)},
    {"huroof_http_transfer", reinterpret_cast<void*>(&huroof_http_transfer)},
};

}  // namespace

Module::Module(std::vector<std::filesystem::path> candidates)
    : candidates_(std::move(candidates)) {}

void Module::load() {}

Result<void*> Module::symbol(const char* name) {
  for (const Entry& entry : entries)
    if (std::strcmp(entry.name, name) == 0) return entry.function;
  return Failure(std::string("the codecs module has no ") + name);
}

Module& codecsModule() {
  static Module& module = *new Module({});
  return module;
}

}  // namespace engine
