#include "platform/backend/Fonts.h"

#include <algorithm>
#include <filesystem>

#include "platform/engine/Trace.h"
#include "platform/store/MappedFile.h"
#include "platform/store/Resources.h"
#include "platform/text/ArabicRun.h"
#include "platform/text/Utf8.h"

namespace engine {
namespace {

struct ChainEntry {
  const char* regular;
  const char* bold;
  bool shapesArabic = false;  // the font Arabic words are shaped in
};

// Latin first. Naskh is the school hand the letters are taught in, and Noto Naskh Arabic draws
// it plainly: open counters, no stacked ligatures beyond lam-alef, and vowel marks large and
// clear of the letters, with anchors for every mark on every letter and ligature component.
constexpr ChainEntry kChain[] = {
    {"NotoSans-Regular.ttf", "NotoSans-Bold.ttf"},
    {"NotoNaskhArabic-Regular.ttf", "NotoNaskhArabic-Bold.ttf", true},
    {"NotoSansArabic-Regular.ttf", "NotoSansArabic-Bold.ttf"},
    {"DejaVuSans.ttf", "DejaVuSans-Bold.ttf"},
};
// Line metrics come from the Latin and the main Arabic font; the later fallbacks serve single
// glyphs and would only make every line taller.
constexpr std::size_t kMetricFonts = 2;

// The folder "fonts" of the packaged resources first, where an installed app carries the few
// fonts it draws with; then Debian's font packages.
std::string findFont(const char* file) {
  const std::filesystem::path folders[] = {Resources::root() / "fonts",
                                           "/usr/share/fonts/truetype/noto",
                                           "/usr/share/fonts/truetype/dejavu"};
  std::error_code error;
  for (const auto& folder : folders)
    if (std::filesystem::exists(folder / file, error)) return (folder / file).string();
  return {};
}

}  // namespace

Fonts::Fonts() {
  if (!TTF_WasInit() && TTF_Init() != 0) {
    traceError(cat("fonts: ", TTF_GetError()));
    return;
  }
  for (const ChainEntry& entry : kChain) {
    std::string regular = findFont(entry.regular), bold = findFont(entry.bold);
    if (regular.empty()) continue;
    std::string boldOrRegular = bold.empty() ? regular : bold;
    if (entry.shapesArabic && !shaping_) shaping_ = regular_.size();
    regular_.push_back({regular, MappedFile::open(regular), {}});
    bold_.push_back({boldOrRegular,
                     bold.empty() ? regular_.back().bytes : MappedFile::open(boldOrRegular),
                     {}});
    files_.push_back(regular);
  }
  if (regular_.empty()) traceError("fonts: none of the Noto or DejaVu fonts is installed");
}

Fonts::~Fonts() {
  for (auto& [key, g] : glyphs_) SDL_FreeSurface(g.surface);
  for (auto& [key, run] : runs_) SDL_FreeSurface(run.surface);
  for (auto* faces : {&regular_, &bold_})
    for (Face& face : *faces)
      for (auto& [size, font] : face.bySize) TTF_CloseFont(font);
}

TTF_Font* Fonts::open(const Face& face, int pixelSize) const {
  auto [it, added] = face.bySize.try_emplace(pixelSize, nullptr);
  if (added) {
    // From memory: FreeType reads the face through the stream, a seek and a read per table or
    // glyph when it is a file.
    SDL_RWops* stream =
        face.bytes ? SDL_RWFromConstMem(face.bytes->data(), static_cast<int>(face.bytes->size()))
                   : nullptr;
    it->second = stream ? TTF_OpenFontRW(stream, 1, pixelSize) : nullptr;
    if (!it->second)
      traceError(cat("fonts: ", face.file, ": ", stream ? TTF_GetError() : "cannot be read"));
  }
  return it->second;
}

template <class Call>
auto Fonts::shapedRightToLeft(TTF_Font* font, Call&& call) const {
  TTF_SetFontDirection(font, TTF_DIRECTION_RTL);
  TTF_SetFontScriptName(font, "Arab");
  auto result = call();
  TTF_SetFontDirection(font, TTF_DIRECTION_LTR);
  TTF_SetFontScriptName(font, "Zzzz");  // unknown, as the font was opened
  return result;
}

TTF_Font* Fonts::fontFor(char32_t codePoint, int pixelSize, bool bold) const {
  const auto& faces = bold ? bold_ : regular_;
  for (const Face& face : faces)
    if (TTF_Font* font = open(face, pixelSize); font && TTF_GlyphIsProvided32(font, codePoint))
      return font;
  return faces.empty() ? nullptr : open(faces.front(), pixelSize);  // its missing-glyph box
}

const Glyph& Fonts::glyph(char32_t codePoint, int pixelSize, bool bold) const {
  auto [it, added] = glyphs_.try_emplace({codePoint, pixelSize, bold});
  if (!added) return it->second;
  Glyph& g = it->second;
  TTF_Font* font = fontFor(codePoint, pixelSize, bold);
  if (!font) return g;
  int minX = 0, maxX = 0, minY = 0, maxY = 0;
  TTF_GlyphMetrics32(font, codePoint, &minX, &maxX, &minY, &maxY, &g.advance);
  g.xOffset = std::min(0, minX);
  g.yOffset = ascent(pixelSize) - TTF_FontAscent(font);
  if (codePoint != U' ' && codePoint != U'\t') {
    g.font = font;
    g.codePoint = codePoint;
  }
  return g;
}

std::size_t Fonts::arabicRunEnd(std::u32string_view codePoints, std::size_t start) const {
  std::size_t end = start;
  if (!shaping_) return end;
  while (end < codePoints.size() && text::isArabicRunChar(codePoints[end])) ++end;
  return end;
}

const ShapedRun& Fonts::arabicRun(std::u32string_view visualRun, int pixelSize, bool bold) const {
  auto [it, added] = runs_.try_emplace({std::u32string(visualRun), pixelSize, bold});
  ShapedRun& run = it->second;
  if (!added || !shaping_) return run;
  TTF_Font* font = open((bold ? bold_ : regular_)[*shaping_], pixelSize);
  if (!font) return run;
  run.logical = utf8Encode(text::logicalArabicRun(visualRun));
  int height = 0;
  shapedRightToLeft(font,
                    [&] { return TTF_SizeUTF8(font, run.logical.c_str(), &run.advance, &height); });
  run.font = font;
  run.yOffset = ascent(pixelSize) - TTF_FontAscent(font);
  return run;
}

SDL_Surface* Fonts::picture(const Glyph& g) const {
  if (!g.rendered && g.font)
    g.surface = TTF_RenderGlyph32_Blended(g.font, g.codePoint, SDL_Color{255, 255, 255, 255});
  g.rendered = true;
  return g.surface;
}

SDL_Surface* Fonts::picture(const ShapedRun& run) const {
  if (!run.rendered && run.font)
    run.surface = shapedRightToLeft(run.font, [&] {
      return TTF_RenderUTF8_Blended(run.font, run.logical.c_str(), SDL_Color{255, 255, 255, 255});
    });
  run.rendered = true;
  return run.surface;
}

int Fonts::width(std::u32string_view codePoints, int pixelSize, bool bold) const {
  int total = 0;
  forEachPiece(
      codePoints, pixelSize, bold, [&](const Glyph& g) { total += g.advance; },
      [&](const ShapedRun& run) { total += run.advance; });
  return total;
}

int Fonts::ascent(int pixelSize) const {
  int best = 0;
  for (std::size_t i = 0; i < regular_.size() && i < kMetricFonts; ++i)
    if (TTF_Font* font = open(regular_[i], pixelSize)) best = std::max(best, TTF_FontAscent(font));
  return best;
}

int Fonts::lineHeight(int pixelSize) const {
  TTF_Font* latin = regular_.empty() ? nullptr : open(regular_.front(), pixelSize);
  return ascent(pixelSize) + (latin ? -TTF_FontDescent(latin) : 0);
}

int Fonts::extraDescent(int pixelSize) const {
  int deepest = 0;
  for (std::size_t i = 0; i < regular_.size() && i < kMetricFonts; ++i)
    if (TTF_Font* font = open(regular_[i], pixelSize))
      deepest = std::max(deepest, -TTF_FontDescent(font));
  return std::max(0, ascent(pixelSize) + deepest - lineHeight(pixelSize));
}

std::shared_ptr<Fonts> sharedFonts() {
  static std::shared_ptr<Fonts> fonts = std::make_shared<Fonts>();
  return fonts;
}

}  // namespace engine
