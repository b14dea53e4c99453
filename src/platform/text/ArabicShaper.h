#pragma once
// Arabic shaping for a left-to-right renderer that knows nothing of letter joining or of the
// bidirectional algorithm: the text comes back with every Arabic letter in its contextual form
// from the Presentation Forms blocks and every line in visual order, so that drawing it from
// left to right reads correctly.

#include <string>
#include <string_view>

namespace text {

struct ShapeOptions {
  // Keep the Arabic diacritic marks (harakat, shadda, sukun, Quranic marks); each kept mark
  // follows its base letter in the result, as combining marks must for the renderer.
  bool keepMarks = true;
  // Write the digits 0-9 as the Arabic-Indic digits U+0660..U+0669. Numbers keep the reading
  // order they have as Western digits.
  bool arabicDigits = false;
};

// Shapes UTF-8 text in logical order. Each line ("\n", "\r\n" or "\r" end a line, and stay in
// the result as they were) is a right-to-left paragraph of its own: Arabic runs are reversed,
// while Latin words and numbers inside them keep their own left-to-right order, and the lines
// stay in their top-to-bottom order. Lam followed by an alef becomes one ligature even when
// marks stand between them; the marks then follow the ligature. Malformed UTF-8 is read safely
// but not repaired: its bytes may come back as U+FFFD or as unrelated characters.
std::string shapeArabic(std::string_view logical, ShapeOptions options = {});

}  // namespace text
