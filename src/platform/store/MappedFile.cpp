/*
 * Opens a file, measures it and maps it whole; the object then owns the mapping, and its
 * destructor unmaps it.
 */
#include "platform/store/MappedFile.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

std::shared_ptr<const MappedFile> MappedFile::open(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat info {};
  void* data = MAP_FAILED;
  // mmap refuses a length of zero, so an empty file leaves `data` at MAP_FAILED and gives null.
  if (fstat(fd, &info) == 0 && info.st_size > 0)
    data = mmap(nullptr, static_cast<std::size_t>(info.st_size), PROT_READ, MAP_PRIVATE, fd, 0);
  close(fd);  // the mapping keeps the file
  if (data == MAP_FAILED) return nullptr;
  return std::shared_ptr<const MappedFile>(
      new MappedFile(data, static_cast<std::size_t>(info.st_size)));
}

MappedFile::~MappedFile() { munmap(data_, size_); }

}  // namespace engine
