#pragma once
// Colour conversions of the colour picker: hue, saturation and value (each 0 to 1) to and from
// red, green and blue, the hexadecimal form "RRGGBB" (or "RRGGBBAA") of a colour, and its text
// form, and the contrast between two colours.

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Geometry.h"

namespace engine {

struct Hsv {
  float h = 0, s = 0, v = 1, a = 1;
  friend bool operator==(const Hsv&, const Hsv&) = default;
};

Hsv toHsv(Color c);
Color toColor(Hsv hsv);

// Upper-case hexadecimal digits, two per channel, without a leading "#"; alpha only when asked.
std::string toHex(Color c, bool withAlpha = false);
// The text form of a colour in the trace log: "RGBA(1, 0.5, 0, 1)".
std::string textOf(Color c);

// The contrast of two opaque colours as the web's accessibility guidelines define it: (L1 + 0.05) /
// (L2 + 0.05) of their relative luminances, lighter over darker, from 1 to 21.
float relativeLuminance(Color c);
float contrastRatio(Color a, Color b);
// Of two text colours, the one with more contrast on `background`.
Color moreContrasting(Color background, Color a, Color b);

// "RRGGBB" or "RRGGBBAA", with or without a leading "#", in either case; nothing for anything else.
std::optional<Color> fromHex(std::string_view text);

}  // namespace engine
