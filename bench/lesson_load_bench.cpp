// Cost of starting a lesson of 200 paragraphs of five sub-texts (StrartLesson: read, parse, load
// the model with its traces and shuffles, look for every picture, show the first step), beside
// the cost of parsing the same file with pugixml alone.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>

#include "lessons/LessonHanderl.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "scenes/LessonPanel.h"
#include "catalog/iStaticVars.h"

namespace {

std::string bigLesson() {
  const char* kinds[] = {"NRL", "TF", "MCQ", "COM", "NRL"};
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Lesson>";
  for (int p = 0; p < 200; ++p) {
    xml += std::string("<Paragraph><Type>") + kinds[p % 5] +
           "</Type><Header>عنوان الفقرة</Header><HeaderAnimation>NULLTEXT</HeaderAnimation>"
           "<CulculateAns>NO</CulculateAns>";
    for (int s = 1; s <= 5; ++s) {
      const std::string n = std::to_string(s);
      xml += "<Text" + n + ">هذا نص   الخطوة  رقم " + n + "</Text" + n + "><TextAnimation" + n +
             ">NULLTEXT</TextAnimation" + n + "><Ans" + n + ">بطة_SBR_جمل_SBR_زرافة</Ans" + n + ">";
    }
    xml += "</Paragraph>";
  }
  return xml + "</Lesson>";
}

struct Setup {
  std::filesystem::path root;
  std::string xml = bigLesson();
  Setup() {
    char pattern[] = "/tmp/lesson-bench-XXXXXX";
    root = ::mkdtemp(pattern);
    const auto folder = root / "AppData/xml0/units/unit1/lesson1";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "data.xml") << xml;
    engine::Resources::setRoot(root);
    engine::setTraceFile(root / "trace.log");
    engine::Mixer::open(false);
    iStaticVars::CurrentUnitID = 0;
    iStaticVars::CurrentLessonID = 0;
    engine::SceneManager::registerScene("Bench", [](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<engine::Canvas>();
      canvas.addComponent<engine::LayoutRect>();
      scenes::buildLessonPanel(canvas);
    });
    engine::SceneManager::loadSceneNow("Bench");
  }
};

Setup& setup() {
  static Setup s;
  return s;
}

void BM_StrartLesson(benchmark::State& state, bool screenTrace) {
  Setup& s = setup();
  auto* h = engine::SceneManager::current()->findComponent<LessonHanderl>();
  engine::Text* trace = h->TraceTXT;
  if (!screenTrace) h->TraceTXT = nullptr;
  for (auto _ : state) {
    h->StrartLesson("Unit", "Lesson");
    state.PauseTiming();
    h->UnloadLesson();
    if (trace) trace->setText("");
    engine::clearTraceHistory();
    state.ResumeTiming();
  }
  h->TraceTXT = trace;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(s.xml.size()));
}
BENCHMARK_CAPTURE(BM_StrartLesson, with_screen_trace, true)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrartLesson, without_screen_trace, false)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseOnly(benchmark::State& state) {
  const std::string& xml = setup().xml;
  for (auto _ : state) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(xml.data(), xml.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_PugixmlParseOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
