/*
 * Reads a tracing step's text by splitting it into strokes, then points, then coordinates, and
 * gives up on the whole text at the first bad part, so a caller never gets half a letter.
 */
#include "lessons/TraceStrokes.h"

#include <charconv>
#include <string>

#include "platform/text/Split.h"

namespace lessons {

namespace {

std::optional<float> number(std::string_view text) {
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be consumed: "0.5x" parses as 0.5 but stops at the x and is refused.
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace

std::optional<std::vector<TracePath>> parseTraceStrokes(std::string_view text) {
  std::vector<TracePath> strokes;
  for (const std::string& strokeText : text::splitAt(text, ";")) {
    TracePath& stroke = strokes.emplace_back();
    for (const std::string& point : text::splitAt(strokeText, " ")) {
      if (point.empty()) continue;  // blanks around the separators
      const std::vector<std::string> xy = text::splitAt(point, ",");
      if (xy.size() != 2) return std::nullopt;
      const std::optional<float> x = number(xy[0]), y = number(xy[1]);
      if (!x || !y) return std::nullopt;
      stroke.push_back({*x, *y});
    }
    if (stroke.empty()) return std::nullopt;
  }
  return strokes;
}

}  // namespace lessons
