/*
 * Turns a relative name without extension into a file under one process-wide root, lists such
 * names, and reads files within a size bound. Lookup and listing share one path check and one
 * extension table, so a listed name can be handed back to find with the same kind. Text loading
 * joins find to readWholeFile, which itself takes a path as given, without the root.
 */
#include "platform/store/Resources.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>

#include "platform/engine/Trace.h"

namespace engine {
namespace {

// A function-local static is built on first use, so code that runs before main can already set or
// read the root.
std::filesystem::path& rootPath() {
  static std::filesystem::path root = "assets";
  return root;
}

// Judges the spelling alone: "a/../b" is refused although it would end inside the root, and so is
// an empty name.
bool staysInside(const std::filesystem::path& relative) {
  if (relative.empty() || relative.is_absolute() || relative.has_root_name()) return false;
  for (const auto& part : relative)
    if (part == "..") return false;
  return true;
}

}  // namespace

void Resources::setRoot(std::filesystem::path root) { rootPath() = std::move(root); }
const std::filesystem::path& Resources::root() { return rootPath(); }
std::filesystem::path Resources::streamingAssetsPath() { return rootPath() / "StreamingAssets"; }

std::span<const std::string_view> Resources::extensions(ResourceKind kind) {
  // Static storage keeps the returned spans valid after the call; find tries the extensions in
  // array order.
  static constexpr std::array<std::string_view, 3> text{".xml", ".txt", ".bytes"};
  static constexpr std::array<std::string_view, 3> picture{".png", ".jpg", ".jpeg"};
  static constexpr std::array<std::string_view, 3> audio{".ogg", ".wav", ".mp3"};
  static constexpr std::array<std::string_view, 4> video{".mp4", ".webm", ".mkv", ".mov"};
  switch (kind) {
    case ResourceKind::Text:
      return text;
    case ResourceKind::Picture:
      return picture;
    case ResourceKind::AudioClip:
      return audio;
    case ResourceKind::VideoClip:
      return video;
  }
  return {};
}

std::optional<std::filesystem::path> Resources::find(std::string_view relativePath,
                                                     ResourceKind kind) {
  std::filesystem::path relative{std::string(relativePath)};
  if (!staysInside(relative)) return std::nullopt;
  const std::filesystem::path base = rootPath() / relative;
  std::error_code ec;
  for (std::string_view ext : extensions(kind)) {
    std::filesystem::path candidate = base;
    // Appended, not replaced, so a dot in the name survives: "unit1.2" becomes "unit1.2.png", not
    // "unit1.png".
    candidate += ext;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return std::nullopt;
}

std::vector<std::string> Resources::list(std::string_view relativeFolder, ResourceKind kind) {
  std::vector<std::string> found;
  std::filesystem::path relative{std::string(relativeFolder)};
  if (!staysInside(relative)) return found;
  std::error_code ec;
  const std::filesystem::path folder = rootPath() / relative;
  const auto known = extensions(kind);
  // A missing folder sets `ec` at once and the loop never runs; an error while stepping ends the
  // walk with the names gathered so far.
  for (std::filesystem::recursive_directory_iterator it(folder, ec), end; !ec && it != end;
       it.increment(ec)) {
    if (!it->is_regular_file(ec)) continue;
    const std::string ext = it->path().extension().string();
    if (std::find(known.begin(), known.end(), ext) == known.end()) continue;
    std::filesystem::path name = it->path().lexically_relative(rootPath());
    found.push_back(name.replace_extension().generic_string());
  }
  std::sort(found.begin(), found.end());
  // pic.png and pic.jpg both give "pic"; unique drops only equal neighbours, hence the sort first.
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

Result<std::string> Resources::loadText(std::string_view relativePath, std::size_t maxBytes) {
  auto file = find(relativePath, ResourceKind::Text);
  if (!file) return Failure(cat("no text resource \"", relativePath, "\""));
  return readWholeFile(*file, maxBytes);
}

Result<std::string> readWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
  // Opened without blocking, so that a FIFO or a device put in the file's place is refused
  // rather than waited on.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return Failure(cat("cannot open ", file.string(), ": ", std::strerror(errno)));
  struct stat status {};
  std::string content;
  std::string failure;
  // Asked of the open descriptor, not the path, so the file measured is the one read below.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
    failure = cat("cannot open ", file.string(), ": not a regular file");
  } else if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
    failure = cat(file.string(), " is larger than ", maxBytes, " bytes");
  } else {
    // Read up to one byte past the bound, in case the file grew since it was measured.
    content.resize(static_cast<std::size_t>(status.st_size) + 1);
    std::size_t got = 0;
    // One read may deliver less than asked, so the loop goes on until a read returns 0. A 10-byte
    // file gets an 11-byte buffer, which leaves room for that last read.
    while (got < content.size()) {
      const ssize_t n = ::read(fd, content.data() + got, content.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) failure = cat("cannot read ", file.string(), ": ", std::strerror(errno));
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
      if (got == content.size() && got <= maxBytes) content.resize(std::min(got * 2, maxBytes + 1));
    }
    content.resize(got);
    if (failure.empty() && got > maxBytes)
      failure = cat(file.string(), " is larger than ", maxBytes, " bytes");
  }
  ::close(fd);
  if (!failure.empty()) return Failure(std::move(failure));
  return content;
}

}  // namespace engine
