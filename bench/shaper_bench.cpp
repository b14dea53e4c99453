// Shaping cost of a long Arabic text, the size of a full page of lesson text or more.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "platform/text/ArabicShaper.h"

namespace {

// 1,000 words drawn from a vocabulary with every joining case: lam-alef, non-joining letters,
// marks, digits and a Latin word; one paragraph, or lines of 13 words.
std::string thousandWords(bool linesOf13) {
  const std::array<const char*, 10> words = {"السلام", "عليكم", "مدرسة",  "كَتَبَ",  "الولد",
                                             "الدرس",  "2024",  "Huroof", "قلوب", "لأن"};
  std::string text;
  for (int i = 0; i < 1000; ++i) {
    if (i > 0) text += linesOf13 && i % 13 == 0 ? "\n" : " ";
    text += words[static_cast<size_t>(i) % words.size()];
  }
  return text;
}

void shapeThousandWords(benchmark::State& state, bool linesOf13, text::ShapeOptions options) {
  const std::string text = thousandWords(linesOf13);
  for (auto _ : state) benchmark::DoNotOptimize(text::shapeArabic(text, options));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(text.size()));
}

BENCHMARK_CAPTURE(shapeThousandWords, oneLine, false, text::ShapeOptions{});
BENCHMARK_CAPTURE(shapeThousandWords, linesOf13, true, text::ShapeOptions{});
BENCHMARK_CAPTURE(shapeThousandWords, oneLineDropMarksArabicDigits, false,
                  text::ShapeOptions{.keepMarks = false, .arabicDigits = true});

}  // namespace

BENCHMARK_MAIN();
