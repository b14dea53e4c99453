// One headless frame of the drawing board at 1280 x 720 (the frame loop with pointer events,
// layout and drawing by the software renderer): the empty board beside the board holding 500
// freehand strokes of 200 segments each, drawn through the board's own press, move and release
// handling; and both again while a finger draws on over them, a step each frame. Also the heap
// those 100,000 segments take, per segment.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <cmath>

#include "drawing/DrawShape.h"
#include "drawing/MouseOverDetector.h"
#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"
#include "platform/ui/UiSystems.h"
#include "scenes/DrawBoardScene.h"

namespace {

using namespace engine;

// Strokes across the board, each a wave of short moves as a child's finger makes them.
void drawStrokes(DrawShape& board, int strokes, int segments) {
  board._MouseOverDetector->isOver = true;  // the pointer stays over the board
  auto step = [&](Point p, bool down, bool up) {
    Input::beginFrame();
    if (down)
      Input::pressPointer(p);
    else if (up)
      Input::releasePointer(p);
    else
      Input::movePointer(p);
    board.update();
  };
  for (int s = 0; s < strokes; ++s) {
    float y0 = 40 + (s % 64) * 10.f, x0 = 220 + (s / 64) * 8.f;
    step({x0, y0}, false, false);
    step({x0, y0}, true, false);
    for (int k = 1; k <= segments; ++k)
      step({x0 + k * 3.f, y0 + 20 * std::sin(k / 10.f)}, false, false);
    step({x0 + segments * 3.f, y0}, false, true);
  }
  Input::reset();
}

// What the pointer does before each timed frame: nothing, or a finger drawing on.
using Finger = void (*)(int frame);

void stillFinger(int) {}

// A finger drawing over the strokes: a step each frame, lifted and put down again every 200.
void drawingFinger(int frame) {
  int step = frame % 200;
  Point p{300 + step * 3.f, 100 + (frame / 200 % 50) * 11.f + 20 * std::sin(step / 10.f)};
  if (step == 0) {
    Input::movePointer(p);
    Input::pressPointer(p);
  } else if (step == 199) {
    Input::releasePointer(p);
  } else {
    Input::movePointer(p);
  }
}

void runFrames(benchmark::State& state, int strokes, bool drawn = true,
               Finger finger = stillFinger) {
  installFontMeasure();
  setTraceFile("/dev/null");
  Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  HeadlessBackend backend(1280, 720, 60);
  FrameLoop::clearSystems();
  FrameLoop::setBackend(&backend);
  installUiSystems();
  SceneManager::registerScene("DrawBoard", scenes::buildDrawBoardScene);
  SceneManager::loadSceneNow("DrawBoard");
  Scene& scene = *SceneManager::current();
  FrameLoop::runFrame();
  drawStrokes(*scene.findComponent<DrawShape>(), strokes, 200);
  clearTraceHistory();
  FrameLoop::runFrame();
  backend.draw(scene);  // pictures uploaded and glyphs cached before timing
  int frame = 0;
  for (auto _ : state) {
    finger(frame++);
    FrameLoop::runFrame();
    if (drawn) benchmark::DoNotOptimize(backend.draw(scene));
  }
  state.counters["shapes"] =
      static_cast<double>(scene.findComponent<DrawShape>()->AllShapesList.size());
  SceneManager::unload();
  FrameLoop::clearSystems();
  FrameLoop::setBackend(nullptr);
}

void BM_EmptyBoardFrame(benchmark::State& state) { runFrames(state, 0); }
void BM_BoardWith500StrokesFrame(benchmark::State& state) { runFrames(state, 500); }

void BM_BoardWith500StrokesWhileDrawing(benchmark::State& state) {
  runFrames(state, 500, true, drawingFinger);
}
void BM_EmptyBoardWhileDrawing(benchmark::State& state) {
  runFrames(state, 0, true, drawingFinger);
}

void BM_BoardWith500StrokesNotDrawn(benchmark::State& state) { runFrames(state, 500, false); }
// The heap in use after the 500 strokes beside before them, per segment; no trace lines are kept
// in memory, as in the app without a script.
void BM_BoardBytesPerSegment(benchmark::State& state) {
  installFontMeasure();
  setTraceFile("/dev/null");
  keepTraceHistory(false);
  Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  HeadlessBackend backend(1280, 720, 60);
  FrameLoop::clearSystems();
  FrameLoop::setBackend(&backend);
  installUiSystems();
  SceneManager::registerScene("DrawBoard", scenes::buildDrawBoardScene);
  auto heapInUse = [] {
    struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd);
  };
  constexpr int Strokes = 500, Segments = 200;
  double perSegment = 0;
  for (auto _ : state) {
    SceneManager::loadSceneNow("DrawBoard");
    Scene& scene = *SceneManager::current();
    FrameLoop::runFrame();
    const double before = heapInUse();
    drawStrokes(*scene.findComponent<DrawShape>(), Strokes, Segments);
    FrameLoop::runFrame();
    perSegment = (heapInUse() - before) / (Strokes * Segments);
    SceneManager::unload();
  }
  state.counters["bytes_per_segment"] = perSegment;
  keepTraceHistory(true);
  FrameLoop::clearSystems();
  FrameLoop::setBackend(nullptr);
}
BENCHMARK(BM_BoardBytesPerSegment)->Unit(benchmark::kMillisecond)->Iterations(1);

BENCHMARK(BM_BoardWith500StrokesNotDrawn)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyBoardFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardWith500StrokesFrame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EmptyBoardWhileDrawing)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BoardWith500StrokesWhileDrawing)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
