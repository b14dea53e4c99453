// What is typed into the book's go-to field.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "ebook/Ebook.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  (void)parsePageNumber(std::string_view(reinterpret_cast<const char*>(data), size));
  return 0;
}
