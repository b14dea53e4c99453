/*
 * Reads and writes files of one folder by plain name. Names go through fileFor(), which refuses
 * paths and tries to create the folder. write() renames a finished temporary file over the old
 * one, append() extends the file in place, and both call dataFolderChanged() only after success.
 * Neither takes a Lock; that is left to the caller.
 */
#include "platform/store/DataFolder.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "platform/engine/Trace.h"
#include "platform/store/DataFolderSync.h"
#include "platform/store/Resources.h"

namespace engine {
namespace {

// The default is worked out on first use, so later changes to the environment have no effect;
// setPath() replaces the value.
std::filesystem::path& folderPath() {
  static std::filesystem::path folder = DataFolder::defaultPath();
  return folder;
}

// A name that is not a plain file name is a caller's mistake, written to the trace log too.
Result<std::filesystem::path> fileFor(std::string_view name) {
  std::filesystem::path file{std::string(name)};
  // has_parent_path() catches "a/b" and "/a", while "." and ".." have no parent part and are
  // tested by name.
  if (name.empty() || file.has_parent_path() || name == "." || name == "..") {
    std::string line = cat("data folder: refused file name \"", name, "\"");
    traceError(line);
    return Failure(std::move(line));
  }
  std::error_code ec;
  // An error is not reported here; it shows when the caller's own file operation fails.
  std::filesystem::create_directories(folderPath(), ec);
  return folderPath() / file;
}

bool writeAll(int fd, std::string_view content) {
  while (!content.empty()) {
    // write() may take only part of the content: if it takes 4 of 10 bytes, the loop goes on with
    // the other 6.
    ssize_t n = ::write(fd, content.data(), content.size());
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    content.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::filesystem::path DataFolder::defaultPath() {
  // An empty variable counts as unset.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "huroof";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local" / "share" / "huroof";
}

void DataFolder::setPath(std::filesystem::path folder) { folderPath() = std::move(folder); }
const std::filesystem::path& DataFolder::path() { return folderPath(); }

bool DataFolder::exists(std::string_view name) {
  auto file = fileFor(name);
  std::error_code ec;
  return file && std::filesystem::is_regular_file(*file, ec);
}

Result<std::string> DataFolder::read(std::string_view name, std::size_t maxBytes) {
  return readWholeFile(TRY(fileFor(name)), maxBytes);
}

Result<void> DataFolder::write(std::string_view name, std::string_view content) {
  const std::filesystem::path file = TRY(fileFor(name));
  std::string temp = file.string() + ".XXXXXX";
  int fd = ::mkstemp(temp.data());
  if (fd < 0)
    return Failure(cat("data folder: cannot write ", file.string(), ": ", std::strerror(errno)));
  // mkstemp makes the file private; the file it replaces is an ordinary one.
  bool ok = ::fchmod(fd, 0644) == 0 && writeAll(fd, content) && ::fsync(fd) == 0;
  // close() stands first so that an earlier failure cannot skip it. The data was synced before the
  // rename, so the new name does not appear ahead of its content.
  ok = (::close(fd) == 0) && ok;
  if (ok) ok = std::rename(temp.c_str(), file.c_str()) == 0;
  if (!ok) {
    // Saved first, since std::remove may change errno.
    const int why = errno;
    std::remove(temp.c_str());
    return Failure(cat("data folder: cannot write ", file.string(), ": ", std::strerror(why)));
  }
  dataFolderChanged();
  return {};
}

// Unlike write(), a failure midway can leave part of the content in the file.
Result<void> DataFolder::append(std::string_view name, std::string_view content) {
  const std::filesystem::path file = TRY(fileFor(name));
  int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0 && writeAll(fd, content);
  const int why = errno;
  if (fd >= 0) ok = (::close(fd) == 0) && ok;
  if (!ok)
    return Failure(cat("data folder: cannot append to ", file.string(), ": ", std::strerror(why)));
  dataFolderChanged();
  return {};
}

// Blocks until the lock is free. A refused name or a failed call leaves fd_ at -1, so callers
// check held().
DataFolder::Lock::Lock(std::string_view name) {
  auto file = fileFor(name);
  if (!file) return;
  fd_ = ::open(file->c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd_ < 0) return;
  int locked;
  // A signal can interrupt the wait, which is then started again.
  do locked = ::flock(fd_, LOCK_EX);
  while (locked != 0 && errno == EINTR);
  if (locked != 0) {
    ::close(fd_);
    fd_ = -1;
  }
}

DataFolder::Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace engine
