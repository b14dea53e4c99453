/*
 * Finds the letter by comparing the last word of a lesson's name with a fixed table of letter
 * names, byte for byte, so a different spelling or an added vowel mark finds nothing.
 */
#include "catalog/LessonLetter.h"

#include <utility>

namespace {

constexpr std::pair<std::string_view, std::string_view> LetterNames[] = {
    {"الألف", "ا"}, {"الباء", "ب"}, {"التاء", "ت"}, {"الثاء", "ث"}, {"الجيم", "ج"}, {"الحاء", "ح"},
    {"الخاء", "خ"}, {"الدال", "د"}, {"الذال", "ذ"}, {"الراء", "ر"}, {"الزاي", "ز"}, {"السين", "س"},
    {"الشين", "ش"}, {"الصاد", "ص"}, {"الضاد", "ض"}, {"الطاء", "ط"}, {"الظاء", "ظ"}, {"العين", "ع"},
    {"الغين", "غ"}, {"الفاء", "ف"}, {"القاف", "ق"}, {"الكاف", "ك"}, {"اللام", "ل"}, {"الميم", "م"},
    {"النون", "ن"}, {"الهاء", "ه"}, {"الواو", "و"}, {"الياء", "ي"}};

}  // namespace

std::string letterOfLesson(std::string_view lessonName) {
  const auto blank = lessonName.find_last_of(' ');
  // Without a blank the whole name is the word; after a trailing blank the word is empty and
  // matches no entry.
  const std::string_view last =
      blank == std::string_view::npos ? lessonName : lessonName.substr(blank + 1);
  for (const auto& [name, letter] : LetterNames)
    if (last == name) return std::string(letter);
  return {};
}
