#pragma once
// A shared module of the engine, opened at run time. The media and network codecs (ffmpeg and
// libcurl, with the hundred-odd libraries they bring) live in one: linked into the program they
// made its start several times slower, though no first frame decodes a sound or fetches an
// address. It is opened when something first needs one of its functions (a video's decoding
// thread, a sound's decoding, a download), on that thread; a start that plays and fetches nothing
// never loads it. Whoever needs it while another thread opens it waits for that load.
//
//   auto entry = engine::codecsModule().symbol("huroof_media_codecs");
//   if (!entry) return Failure(entry.error());

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "platform/engine/Result.h"

namespace engine {

class Module {
 public:
  // The first of `candidates` that exists is opened.
  explicit Module(std::vector<std::filesystem::path> candidates);
  Module(const Module&) = delete;
  Module& operator=(const Module&) = delete;

  // An exported function or object by its name, once the module is open (this call opens it, or
  // waits for the thread that does). Fails when the module cannot be opened or has no such name.
  Result<void*> symbol(const char* name);

 private:
  void load();

  std::vector<std::filesystem::path> candidates_;
  std::once_flag loaded_;
  void* handle_ = nullptr;
  std::string error_;
};

// The module of ffmpeg and libcurl: installed beside the program (lib/huroof of its prefix), or
// where the build tree made it.
Module& codecsModule();

}  // namespace engine
