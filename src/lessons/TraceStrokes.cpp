/*
 * Reads a step's stroke text by splitting it three times: into strokes, checkpoints and
 * coordinates. It is all or nothing: one bad piece refuses the whole text, so callers never get
 * part of a letter.
 */
#include "lessons/TraceStrokes.h"

#include <charconv>
#include <string>

#include "platform/text/Split.h"

namespace lessons {

namespace {

// A fraction of the picture: from_chars also reads "nan", "inf" and 1e30, which no checkpoint is.
std::optional<float> number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Reading stops at the first character that does not fit, so "0.5x" is caught by the end check
  // alone.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  // Written as a negation because every comparison with NaN is false.
  if (!(value >= 0.f && value <= 1.f)) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<TracePath>> parseTraceStrokes(std::string_view text) {
  std::vector<TracePath> strokes;
  for (const std::string& strokeText : text::splitAt(text, ";")) {
    // Checked before adding: the sixteenth stroke is accepted, a seventeenth refuses the text.
    if (strokes.size() == MaxTraceStrokes) return std::nullopt;
    TracePath& stroke = strokes.emplace_back();
    for (const std::string& point : text::splitAt(strokeText, " ")) {
      if (point.empty()) continue;  // blanks around the separators
      if (stroke.size() == MaxTracePoints) return std::nullopt;
      const std::vector<std::string> xy = text::splitAt(point, ",");
      if (xy.size() != 2) return std::nullopt;
      const std::optional<float> x = number(xy[0]), y = number(xy[1]);
      if (!x || !y) return std::nullopt;
      stroke.push_back({*x, *y});
    }
    // A stroke of nothing but blanks has no start point.
    if (stroke.empty()) return std::nullopt;
  }
  return strokes;
}

}  // namespace lessons
