#pragma once
// The persistent data folder, the app's only writable place. Whole files are replaced atomically:
// the new content goes to a temporary file in the same folder, which is then renamed over the old
// one, so a crash leaves either the old or the new content, never a mix.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/engine/Result.h"

namespace engine {

class DataFolder {
 public:
  // $XDG_DATA_HOME/huroof, or ~/.local/share/huroof.
  static std::filesystem::path defaultPath();
  static void setPath(std::filesystem::path folder);
  static const std::filesystem::path& path();

  // Names are plain file names inside the folder; anything else is refused.
  static bool exists(std::string_view name);
  // What the app keeps is small; a file larger than `maxBytes` is refused unread.
  static constexpr std::size_t MaxFileBytes = 1 << 20;
  static Result<std::string> read(std::string_view name, std::size_t maxBytes = MaxFileBytes);
  static Result<void> write(std::string_view name, std::string_view content);
  static Result<void> append(std::string_view name, std::string_view content);

  // An exclusive lock on a file of the folder (made when missing), held while the value lives:
  // copies of the app that share the folder take turns at reading, changing and writing a file.
  class Lock {
   public:
    explicit Lock(std::string_view name);
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();
    bool held() const { return fd_ >= 0; }

   private:
    int fd_ = -1;
  };
};

}  // namespace engine
