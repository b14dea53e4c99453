// A shown text of a lesson: cleaned, unescaped, then laid out as Arabic.
#include <cstddef>
#include <cstdint>
#include <string>

#include "arabic/Unescape.h"
#include "lessons/LessonText.h"
#include "platform/text/ArabicRun.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  const std::string shown = lessons::regexUnescape(lessons::removeExtraSpaces(text)).value_or(text);
  const std::string shaped = text::shapeArabic(shown);
  (void)text::logicalArabicRun(engine::utf8Decode(shaped));
  return 0;
}
