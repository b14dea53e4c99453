// Shaping cost of a long Arabic text, the size of a full page of lesson text or more, beside ICU
// doing the same work: joined forms by u_shapeArabic, then visual order by its bidi algorithm,
// UTF-8 in and out. ICU is linked into this benchmark only; the app shapes with fribidi.

#include <benchmark/benchmark.h>
#include <unicode/ubidi.h>
#include <unicode/ushape.h>
#include <unicode/ustring.h>

#include <array>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/text/ArabicShaper.h"

namespace {

// Words drawn from a vocabulary with every joining case: lam-alef, non-joining letters, marks,
// digits and a Latin word; one paragraph, or lines of 13 words.
std::string words(std::size_t count, bool linesOf13) {
  const std::array<const char*, 10> vocabulary = {"السلام", "عليكم", "مدرسة",  "كَتَبَ",  "الولد",
                                                  "الدرس",  "2024",  "Huroof", "قلوب", "لأن"};
  std::string text;
  for (std::size_t i = 0; i < count; ++i) {
    if (i > 0) text += linesOf13 && i % 13 == 0 ? "\n" : " ";
    text += vocabulary[i % vocabulary.size()];
  }
  return text;
}

void check(UErrorCode status) {
  if (U_FAILURE(status)) throw std::runtime_error(u_errorName(status));
}

// What shapeArabic does, the ICU way: every line a right-to-left paragraph (ubidi splits the
// text at its line breaks), lam-alef as one ligature, mirrored brackets, marks after their base.
std::string icuShapeArabic(std::string_view logical) {
  UErrorCode status = U_ZERO_ERROR;
  // UTF-16 never needs more units than UTF-8 has bytes.
  const auto capacity = static_cast<int32_t>(logical.size()) + 1;
  std::u16string source(static_cast<std::size_t>(capacity), u'\0');
  int32_t length = 0;
  u_strFromUTF8(source.data(), capacity, &length, logical.data(),
                static_cast<int32_t>(logical.size()), &status);
  std::u16string shaped(static_cast<std::size_t>(capacity), u'\0');
  length = u_shapeArabic(
      source.data(), length, shaped.data(), capacity,
      U_SHAPE_LETTERS_SHAPE | U_SHAPE_LENGTH_GROW_SHRINK | U_SHAPE_TEXT_DIRECTION_LOGICAL, &status);
  check(status);
  std::unique_ptr<UBiDi, decltype(&ubidi_close)> bidi(ubidi_openSized(length, 0, &status),
                                                      ubidi_close);
  std::unique_ptr<UBiDi, decltype(&ubidi_close)> line(ubidi_openSized(length, 0, &status),
                                                      ubidi_close);
  ubidi_setPara(bidi.get(), shaped.data(), length, UBIDI_RTL, nullptr, &status);
  check(status);
  // Each paragraph is reordered as a line of its own, its break left at its end, as the lines of
  // shapeArabic are: reordered together, the paragraphs would trade places too.
  std::u16string visual(static_cast<std::size_t>(length), u'\0');
  int32_t written = 0;
  for (int32_t i = 0, count = ubidi_countParagraphs(bidi.get()); i < count; ++i) {
    int32_t start = 0, limit = 0;
    ubidi_getParagraphByIndex(bidi.get(), i, &start, &limit, nullptr, &status);
    int32_t end = limit;
    while (end > start && (shaped[end - 1] == u'\n' || shaped[end - 1] == u'\r')) --end;
    if (end > start) {
      ubidi_setLine(bidi.get(), start, end, line.get(), &status);
      written += ubidi_writeReordered(line.get(), visual.data() + written, length - written,
                                      UBIDI_DO_MIRRORING | UBIDI_KEEP_BASE_COMBINING, &status);
    }
    for (int32_t k = end; k < limit; ++k) visual[static_cast<std::size_t>(written++)] = shaped[k];
  }
  check(status);
  length = written;
  std::string out(static_cast<std::size_t>(length) * 3 + 1, '\0');
  int32_t bytes = 0;
  u_strToUTF8(out.data(), static_cast<int32_t>(out.size()), &bytes, visual.data(), length, &status);
  check(status);
  out.resize(static_cast<std::size_t>(bytes));
  return out;
}

template <class Shape>
void shapeWords(benchmark::State& state, bool linesOf13, Shape shape) {
  const std::string text = words(static_cast<std::size_t>(state.range(0)), linesOf13);
  for (auto _ : state) benchmark::DoNotOptimize(shape(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

const auto huroof = [](const std::string& text) { return text::shapeArabic(text); };
const auto icu = [](const std::string& text) { return icuShapeArabic(text); };
const auto huroofDropMarksArabicDigits = [](const std::string& text) {
  return text::shapeArabic(text, {.keepMarks = false, .arabicDigits = true});
};

BENCHMARK_CAPTURE(shapeWords, oneLine, false, huroof)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(shapeWords, linesOf13, true, huroof)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(shapeWords, oneLineDropMarksArabicDigits, false, huroofDropMarksArabicDigits)
    ->Arg(1000);
BENCHMARK_CAPTURE(shapeWords, icuOneLine, false, icu)->Arg(1000)->Arg(10000);
BENCHMARK_CAPTURE(shapeWords, icuLinesOf13, true, icu)->Arg(1000)->Arg(10000);

}  // namespace

BENCHMARK_MAIN();
