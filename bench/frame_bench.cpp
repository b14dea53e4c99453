// One headless frame at 1280 x 720: the frame loop with layout and drawing by the software
// renderer, for the widget gallery beside an empty scene, and the gallery again with every text
// rasterized anew (the cost the text cache saves).

#include <benchmark/benchmark.h>

#include "platform/backend/FontMeasure.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"
#include "scenes/GalleryScene.h"

namespace {

using namespace engine;

void markTexts(SceneObject& o) {
  if (auto* text = o.getComponent<Text>()) text->setText(text->text() + " ");
  for (const auto& child : o.children()) markTexts(*child);
}

void runFrames(benchmark::State& state, void (*build)(Scene&), bool changeTexts) {
  installFontMeasure();
  HeadlessBackend backend(1280, 720, 60);
  FrameLoop::clearSystems();
  FrameLoop::setBackend(&backend);
  installUiSystems();
  SceneManager::registerScene("Bench", build);
  SceneManager::loadSceneNow("Bench");
  Scene& scene = *SceneManager::current();
  FrameLoop::runFrame();
  backend.draw(scene);  // fonts opened and glyphs cached before timing
  for (auto _ : state) {
    if (changeTexts) markTexts(scene.root());
    FrameLoop::runFrame();
    benchmark::DoNotOptimize(backend.draw(scene));
  }
  SceneManager::unload();
  FrameLoop::clearSystems();
  FrameLoop::setBackend(nullptr);
}

void emptyScene(Scene& scene) { scene.root().addChild("Nothing"); }

void BM_EmptyFrame(benchmark::State& state) { runFrames(state, emptyScene, false); }
void BM_GalleryFrame(benchmark::State& state) {
  runFrames(state, scenes::buildGalleryScene, false);
}
void BM_GalleryFrameTextsChanged(benchmark::State& state) {
  runFrames(state, scenes::buildGalleryScene, true);
}

BENCHMARK(BM_EmptyFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GalleryFrame)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GalleryFrameTextsChanged)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
