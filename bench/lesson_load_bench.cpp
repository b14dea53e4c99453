// Cost of starting a lesson of 10, 100 or 1,000 paragraphs of five sub-texts (StrartLesson: read,
// parse, load the model with its traces and shuffles, look for every picture, show the first
// step), beside the cost of parsing the same file with pugixml alone; and what a session of 200
// openings, each walking the lesson to its end, costs in time and memory; and a multiple-choice
// answer of 40,000 parts; and the first lesson as packaged (its pictures among it), beside its
// file parsed and its first step's pictures decoded plainly. Nothing clears the on-screen trace
// between openings, as nothing does in the app, so its growth counts.

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <png.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"
#include "scenes/LessonPanel.h"

namespace {

std::string bigLesson(int paragraphs) {
  const char* kinds[] = {"NRL", "TF", "MCQ", "COM", "NRL"};
  std::string xml = "<?xml version=\"1.0\" encoding=\"utf-8\"?><Lesson>";
  for (int p = 0; p < paragraphs; ++p) {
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

std::filesystem::path lessonFile(const std::filesystem::path& root) {
  return root / "AppData/xml0/units/unit1/lesson1/data.xml";
}

struct Setup {
  std::filesystem::path root;
  std::string xml = bigLesson(200);
  engine::HeadlessBackend backend{1280, 720, 60};
  Setup() {
    engine::FrameLoop::setBackend(&backend);
    engine::installUiSystems();
    char pattern[] = "/tmp/lesson-bench-XXXXXX";
    root = ::mkdtemp(pattern);
    std::filesystem::create_directories(lessonFile(root).parent_path());
    writeLesson(xml);
    engine::Resources::setRoot(root);
    engine::setTraceFile(root / "trace.log");
    engine::keepTraceHistory(false);  // as the app runs without a script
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
  void writeLesson(const std::string& text) { std::ofstream(lessonFile(root)) << text; }
};

// Made on first use and taken down by main() before the engine's own statics go.
std::unique_ptr<Setup>& theSetup() {
  static std::unique_ptr<Setup> s;
  return s;
}

Setup& setup() {
  if (!theSetup()) theSetup() = std::make_unique<Setup>();
  return *theSetup();
}

void tearDown() {
  if (!theSetup()) return;
  engine::SceneManager::unload();
  engine::Mixer::close();
  engine::FrameLoop::clearSystems();
  engine::FrameLoop::setBackend(nullptr);
  std::filesystem::remove_all(theSetup()->root);
  theSetup().reset();
}

LessonHanderl& handler() {
  return *engine::SceneManager::current()->findComponent<LessonHanderl>();
}

void BM_StrartLesson(benchmark::State& state, bool screenTrace) {
  Setup& s = setup();
  const std::string xml = bigLesson(static_cast<int>(state.range(0)));
  s.writeLesson(xml);
  LessonHanderl* h = &handler();
  engine::Text* trace = h->TraceTXT;
  if (!screenTrace) h->TraceTXT = nullptr;
  for (auto _ : state) {
    h->StrartLesson("Unit", "Lesson");
    state.PauseTiming();
    h->UnloadLesson();
    state.ResumeTiming();
  }
  h->TraceTXT = trace;
  s.writeLesson(s.xml);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(xml.size()));
}
BENCHMARK_CAPTURE(BM_StrartLesson, with_screen_trace, true)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrartLesson, without_screen_trace, false)
    ->Arg(10)
    ->Arg(100)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// A lesson of one multiple-choice or connect step whose answer has this many parts: a shuffle of
// them once took 43 s at 40,000 parts (every draw searched the parts drawn so far).
void BM_StrartLessonManyParts(benchmark::State& state, const char* kind) {
  Setup& s = setup();
  std::string answer = "0";
  for (int k = 1; k < state.range(0); ++k) answer += "_SBR_" + std::to_string(k);
  s.writeLesson(
      std::string("<Lesson><Paragraph><Type>") + kind +
      "</Type><Header>h</Header><HeaderAnimation>NULLTEXT"
      "</HeaderAnimation><CulculateAns>NO</CulculateAns><Text1>q</Text1><TextAnimation1>NULLTEXT"
      "</TextAnimation1><Ans1>" +
      answer + "</Ans1></Paragraph></Lesson>");
  LessonHanderl& h = handler();
  for (auto _ : state) {
    h.StrartLesson("Unit", "Lesson");
    state.PauseTiming();
    h.UnloadLesson();
    h.TraceTXT->setText("");
    engine::clearTraceHistory();
    state.ResumeTiming();
  }
  s.writeLesson(s.xml);
}
BENCHMARK_CAPTURE(BM_StrartLessonManyParts, choice, "MCQ")
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StrartLessonManyParts, connect, "MCH")
    ->Arg(40000)
    ->Unit(benchmark::kMillisecond);

// A session as a learner makes it: 200 openings of a lesson of 10 paragraphs, each walked to its
// last step, one frame a step, and closed, with nothing clearing the trace in between. Reported:
// the mean time of openings 1 to 14 and of openings 113 to 200, how much more heap is in use after
// them all, and the on-screen trace's length.
void BM_Session200Openings(benchmark::State& state) {
  Setup& s = setup();
  s.writeLesson(bigLesson(10));
  LessonHanderl& h = handler();
  using Clock = std::chrono::steady_clock;
  double early = 0, late = 0, heapGrowth = 0;
  auto heapInUse = [] {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);  // large blocks are mapped apart
  };
  for (auto _ : state) {
    // One opening first, so that what stays for the process (caches, the first pictures'
    // textures) is not counted as growth.
    h.StrartLesson("Unit", "Lesson");
    h.UnloadLesson();
    h.TraceTXT->setText("");
    const double heapBefore = heapInUse();
    for (int opening = 1; opening <= 200; ++opening) {
      const auto start = Clock::now();
      h.StrartLesson("Unit", "Lesson");
      for (int step = 1; step < h.TotalSteps; ++step) {
        h.canGoNextOrPrevLesson = true;
        h.NextParagraph();
        engine::FrameLoop::runFrame();
      }
      h.UnloadLesson();
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      if (opening <= 14) early += ms / 14;
      if (opening >= 113) late += ms / 88;
    }
    heapGrowth = heapInUse() - heapBefore;
  }
  const double runs = static_cast<double>(state.iterations());
  state.counters["ms_per_opening_1_14"] = early / runs;
  state.counters["ms_per_opening_113_200"] = late / runs;
  state.counters["heap_growth_MB_after_200"] = heapGrowth / (1024.0 * 1024.0);
  state.counters["screen_trace_KB"] = static_cast<double>(h.TraceTXT->text().size()) / 1024.0;
  s.writeLesson(s.xml);
}
BENCHMARK(BM_Session200Openings)->Unit(benchmark::kMillisecond)->Iterations(1);

// The first packaged lesson opened as the app opens it, with its pictures (15 of its steps have
// one; its first step shows one of them).
void BM_StrartPackagedLesson(benchmark::State& state) {
  setup();
  engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  LessonHanderl& h = handler();
  for (auto _ : state) {
    h.StrartLesson("Unit", "Lesson");
    state.PauseTiming();
    h.UnloadLesson();
    h.TraceTXT->setText("");
    state.ResumeTiming();
  }
  engine::Resources::setRoot(setup().root);
}
BENCHMARK(BM_StrartPackagedLesson)->Unit(benchmark::kMillisecond);

// The walk through that lesson, a frame a step: the longest of the steps' frames (going on to
// the step and the frame that shows it), by the clock, over every walk of the run.
void BM_WalkPackagedLesson(benchmark::State& state) {
  setup();
  engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  LessonHanderl& h = handler();
  using Clock = std::chrono::steady_clock;
  double longest = 0;
  for (auto _ : state) {
    h.StrartLesson("Unit", "Lesson");
    engine::FrameLoop::runFrame();
    for (int step = 1; step < h.TotalSteps; ++step) {
      const auto start = Clock::now();
      h.canGoNextOrPrevLesson = true;
      h.NextParagraph();
      engine::FrameLoop::runFrame();
      longest = std::max(longest,
                         std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    state.PauseTiming();
    h.UnloadLesson();
    h.TraceTXT->setText("");
    state.ResumeTiming();
  }
  state.counters["longest_step_frame_ms"] = longest;
  engine::Resources::setRoot(setup().root);
}
BENCHMARK(BM_WalkPackagedLesson)->Unit(benchmark::kMillisecond);

void BM_PugixmlParseOnly(benchmark::State& state) {
  const std::string xml = bigLesson(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(xml.data(), xml.size()));
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                          static_cast<int64_t>(xml.size()));
}
BENCHMARK(BM_PugixmlParseOnly)->Arg(10)->Arg(100)->Arg(1000)->Unit(benchmark::kMillisecond);

const std::filesystem::path Packaged = std::filesystem::path(HUROOF_SOURCE_DIR) / "assets";

// What showing that lesson's first step needs, done plainly: its file read and parsed by
// pugixml, and the first step's pictures (P_1_*.png) read and decoded to RGBA by libpng.
void BM_PackagedLessonParsedWithFirstPictures(benchmark::State& state) {
  const auto folder = lessonFile(Packaged).parent_path();
  std::vector<std::filesystem::path> pictures;
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().starts_with("P_1_") && entry.path().extension() == ".png")
      pictures.push_back(entry.path());
  const auto read = [](const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  };
  for (auto _ : state) {
    const std::string xml = read(lessonFile(Packaged));
    pugi::xml_document document;
    benchmark::DoNotOptimize(document.load_buffer(xml.data(), xml.size()));
    for (const auto& file : pictures) {
      const std::string bytes = read(file);
      png_image image{};
      image.version = PNG_IMAGE_VERSION;
      if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) continue;
      image.format = PNG_FORMAT_RGBA;
      std::vector<unsigned char> pixels(PNG_IMAGE_SIZE(image));
      png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
      benchmark::DoNotOptimize(pixels.data());
    }
  }
  state.counters["pictures"] = static_cast<double>(pictures.size());
}
BENCHMARK(BM_PackagedLessonParsedWithFirstPictures)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  tearDown();
}
