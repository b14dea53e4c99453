#include "platform/engine/Module.h"

#include <dlfcn.h>

#include <system_error>

namespace engine {

Module::Module(std::vector<std::filesystem::path> candidates)
    : candidates_(std::move(candidates)) {}

void Module::load() {
  std::error_code ignored;
  for (const auto& file : candidates_) {
    if (!std::filesystem::exists(file, ignored)) continue;
    // Every name resolved now: a module that cannot work fails here, not in the middle of a video.
    handle_ = dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) error_ = dlerror();
    return;
  }
  error_ = "no codecs module: none of";
  for (const auto& file : candidates_) error_ += " " + file.string();
}

Result<void*> Module::symbol(const char* name) {
  std::call_once(loaded_, [this] { load(); });
  if (!handle_) return Failure(error_);
  void* found = dlsym(handle_, name);
  if (!found) return Failure(std::string("the codecs module has no ") + name);
  return found;
}

Module& codecsModule() {
  // Never destroyed: the exit must not unload its libraries under a thread still decoding.
  static Module& module = *new Module([] {
    std::vector<std::filesystem::path> candidates;
    std::error_code error;
    const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) candidates.push_back(program.parent_path() / HUROOF_INSTALLED_CODECS);
    candidates.push_back(HUROOF_BUILT_CODECS);
    return candidates;
  }());
  return module;
}

}  // namespace engine
