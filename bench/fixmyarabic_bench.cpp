// FixMe on a long Arabic text in a box that wraps by measured width, beside the shaper alone on
// the same text: what the layout adds to shaping. Text is measured by the engine's estimate (half
// the font size a character), so the figures do not depend on the fonts installed.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "arabic/FixMyArabic.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

namespace {

// 1,000 words of lesson-like text in one paragraph: lam-alef, non-joining letters, marks, digits.
std::string thousandWords() {
  const std::array<const char*, 8> words = {"السلام", "عليكم", "مدرسة", "كَتَبَ",
                                            "الولد",  "الدرس", "2024",  "لأن"};
  std::string text;
  for (std::size_t i = 0; i < 1000; ++i) text += (i ? " " : "") + std::string(words[i % 8]);
  return text;
}

struct Box {
  engine::SceneObject canvas{"Canvas"};
  engine::Text* text = nullptr;
  arabic::FixMyArabic* fix = nullptr;

  explicit Box(bool manualNewLine) {
    canvas.addComponent<engine::Canvas>();
    canvas.addComponent<engine::LayoutRect>();
    engine::SceneObject& label = canvas.addChild("Label");
    label.addComponent<engine::LayoutRect>().place({0.5f, 0.5f}, {600, 400});
    text = &label.addComponent<engine::Text>();
    fix = &label.addComponent<arabic::FixMyArabic>();
    fix->ManualNewLine = manualNewLine;
    fix->start();
  }
};

void fixMe(benchmark::State& state, bool manualNewLine) {
  const std::string raw = thousandWords();
  Box box(manualNewLine);
  for (auto _ : state) {
    box.text->setText(raw);
    box.fix->FixMe();
    engine::RoutineScheduler::resumeEndOfFrame();  // the layout routine's last step
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(raw.size()));
  state.counters["lines"] = static_cast<double>(box.text->updateLayout().size());
}

void shaperAlone(benchmark::State& state) {
  const std::string raw = thousandWords();
  for (auto _ : state)
    benchmark::DoNotOptimize(text::shapeArabic(raw, {.keepMarks = true, .arabicDigits = true}));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(raw.size()));
}

BENCHMARK_CAPTURE(fixMe, measuredWrapping, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fixMe, wordCountWrapping, true)->Unit(benchmark::kMicrosecond);
BENCHMARK(shaperAlone)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
