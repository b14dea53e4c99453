/*
 * Converts colours between RGB, HSV and hexadecimal text and compares them by luminance. Hue is a
 * fraction of a full turn, cut into six sectors that toHsv and toColor number alike. The choice of
 * the more contrasting colour rests on contrastRatio, which in turn compares relative luminances.
 */
#include "platform/ui/ColorSpace.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/engine/Trace.h"

namespace engine {

Hsv toHsv(Color c) {
  float high = std::max({c.r, c.g, c.b}), low = std::min({c.r, c.g, c.b});
  float range = high - low;
  Hsv out{0, high > 0 ? range / high : 0, high, c.a};
  if (range <= 0) return out;
  float h;
  if (high == c.r)
    h = (c.g - c.b) / range;
  else if (high == c.g)
    h = 2 + (c.b - c.r) / range;
  else
    h = 4 + (c.r - c.g) / range;
  h /= 6;
  // Reds that lean to blue come out negative: (1, 0, 0.5) gives -0.5 / 6, which wraps to about
  // 0.917.
  out.h = h < 0 ? h + 1 : h;
  return out;
}

Color toColor(Hsv hsv) {
  float h = hsv.h - std::floor(hsv.h);
  float s = std::clamp(hsv.s, 0.f, 1.f), v = std::clamp(hsv.v, 0.f, 1.f);
  float sector = h * 6;
  // The remainder catches a hue such as -1e-10, which the wrap above rounds to 1: sector 6 becomes
  // 0, red again.
  int i = static_cast<int>(sector) % 6;
  float f = sector - std::floor(sector);
  // For hue 0.25 at full saturation and value, sector 1.5 gives i = 1 and f = 0.5, hence q = 0.5
  // and the colour (0.5, 1, 0).
  float p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0:
      return {v, t, p, hsv.a};
    case 1:
      return {q, v, p, hsv.a};
    case 2:
      return {p, v, t, hsv.a};
    case 3:
      return {p, q, v, hsv.a};
    case 4:
      return {t, p, v, hsv.a};
    default:
      return {v, p, q, hsv.a};
  }
}

std::string toHex(Color c, bool withAlpha) {
  const char* digits = "0123456789ABCDEF";
  std::string out;
  auto add = [&](float channel) {
    int byte = static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255));
    out += digits[byte / 16];
    out += digits[byte % 16];
  };
  add(c.r);
  add(c.g);
  add(c.b);
  if (withAlpha) add(c.a);
  return out;
}

std::string textOf(Color c) { return cat("RGBA(", c.r, ", ", c.g, ", ", c.b, ", ", c.a, ")"); }

std::optional<Color> fromHex(std::string_view text) {
  if (!text.empty() && text.front() == '#') text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  unsigned bytes[4] = {0, 0, 0, 255};  // unsigned, so that "-1" is no number
  for (std::size_t i = 0; i < text.size() / 2; ++i) {
    const char* first = text.data() + 2 * i;
    auto [end, ec] = std::from_chars(first, first + 2, bytes[i], 16);
    // from_chars stops without an error at a later bad character, so "1G" is caught by the end
    // pointer alone.
    if (ec != std::errc{} || end != first + 2) return std::nullopt;
  }
  return Color::fromBytes(static_cast<int>(bytes[0]), static_cast<int>(bytes[1]),
                          static_cast<int>(bytes[2]), static_cast<int>(bytes[3]));
}

float relativeLuminance(Color c) {
  auto linear = [](float v) {
    return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(c.r) + 0.7152f * linear(c.g) + 0.0722f * linear(c.b);
}

float contrastRatio(Color a, Color b) {
  float la = relativeLuminance(a), lb = relativeLuminance(b);
  // The 0.05 keeps the divisor above zero for black: white on black gives 1.05 / 0.05 = 21, equal
  // colours give 1.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color moreContrasting(Color background, Color a, Color b) {
  return contrastRatio(background, a) >= contrastRatio(background, b) ? a : b;
}

}  // namespace engine
