#pragma once
// The way back from the shaper's output to text a font shaper can work on. The Arabic layout
// hands the renderer joined presentation forms in visual order, which a left-to-right renderer
// can draw glyph by glyph; placing the vowel marks with the font's own anchors needs the letters
// in logical order instead, as HarfBuzz shapes them. A run is a stretch of one Arabic word: its
// letters and marks, without blanks, digits or punctuation.

#include <string>
#include <string_view>

namespace text {

// True for the letters, presentation forms, tatweel and marks that make up an Arabic run.
bool isArabicRunChar(char32_t c);

// The logical letters of a run given in visual order, as produced by shapeArabic: each
// presentation form becomes its letter and each lam-alef ligature lam and alef again, with every
// mark after its own letter. A zero-width joiner stands at an end where the run's first or last
// letter was shaped joined to a neighbour the run does not hold, so the font shaper picks the
// same forms.
std::u32string logicalArabicRun(std::u32string_view visual);

}  // namespace text
