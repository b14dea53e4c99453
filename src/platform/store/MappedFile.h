#pragma once
// A read-only file mapped into memory, for readers that jump about in a file (a font's tables and
// glyphs): each read is a memory access instead of a seek and a read call, pages are read from
// disk only when touched, and every reader of the file shares them.

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class MappedFile {
 public:
  // Null when the file cannot be opened or mapped (or is empty).
  static std::shared_ptr<const MappedFile> open(const std::string& path);
  ~MappedFile();
  MappedFile(const MappedFile&) = delete;
  MappedFile& operator=(const MappedFile&) = delete;

  const void* data() const { return data_; }
  std::size_t size() const { return size_; }

 private:
  MappedFile(void* data, std::size_t size) : data_(data), size_(size) {}
  void* data_;
  std::size_t size_;
};

}  // namespace engine
