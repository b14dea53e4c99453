// A stored progress file as the app reads it at start: parsed into records and a history, which
// are written back and read again unchanged.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "lessons/LessonProgress.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using lessons::LessonProgress;
  auto records = LessonProgress::parse(std::string(reinterpret_cast<const char*>(data), size));
  if (!records) return 0;
  auto again = LessonProgress::parse(LessonProgress::serialize(*records));
  if (!again || again->lessons != records->lessons ||
      LessonProgress::serialize(*again) != LessonProgress::serialize(*records))
    std::abort();
  return 0;
}
