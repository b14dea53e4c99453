// FixMe on a long Arabic text in a box that wraps by measured width, with the real fonts, beside
// the shaper alone on the same text: what the layout adds to shaping. Three sizes, each ten times
// the last, so that growth faster than the text shows.

#include <benchmark/benchmark.h>

#include <array>
#include <string>

#include "arabic/FixMyArabic.h"
#include "platform/backend/FontMeasure.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

namespace {

// Lesson-like text in one paragraph: lam-alef, non-joining letters, marks, digits.
std::string words(std::size_t count) {
  const std::array<const char*, 8> vocabulary = {"السلام", "عليكم", "مدرسة", "كَتَبَ",
                                                 "الولد",  "الدرس", "2024",  "لأن"};
  std::string text;
  for (std::size_t i = 0; i < count; ++i) text += (i ? " " : "") + std::string(vocabulary[i % 8]);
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
  engine::installFontMeasure();
  const std::string raw = words(static_cast<std::size_t>(state.range(0)));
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
  const std::string raw = words(static_cast<std::size_t>(state.range(0)));
  for (auto _ : state)
    benchmark::DoNotOptimize(text::shapeArabic(raw, {.keepMarks = true, .arabicDigits = true}));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(raw.size()));
}

BENCHMARK_CAPTURE(fixMe, measuredWrapping, false)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(fixMe, wordCountWrapping, true)
    ->Arg(100)
    ->Arg(1000)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(shaperAlone)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
