// huroof: the app's entry point. Parses the command line, chooses the backend, opens the first
// scene and runs the frame loop, or an automation script that drives it.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/Bindings.h"
#include "app/ScriptRunner.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/backend/Backends.h"
#include "platform/engine/Application.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/media/Mixer.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "platform/ui/UiSystems.h"
#include "scenes/Scenes.h"

#ifndef HUROOF_DEFAULT_RESOURCES
#define HUROOF_DEFAULT_RESOURCES "assets"
#endif

int main(int argc, char** argv) {
  CLI::App cli{"Huroof: the letters of the Arabic alphabet, for children and beginners"};
  engine::BackendOptions backendOptions;
  std::string script, traceFile, platform;
  std::string resources = HUROOF_DEFAULT_RESOURCES;
  std::string data = engine::DataFolder::defaultPath().string();
  std::string sceneName = "Main";
  cli.add_flag("--headless", backendOptions.headless,
               "No window: fixed-step time, offscreen drawing");
  cli.add_option("--script", script, "Run an automation script, then quit")
      ->check(CLI::ExistingFile);
  cli.add_option("--trace", traceFile,
                 "Write the trace log to this file instead of standard error");
  cli.add_option("--resources", resources, "Folder of the packaged resources")
      ->check(CLI::ExistingDirectory);
  cli.add_option("--data", data, "Persistent data folder");
  cli.add_option("--platform", platform, "Act as this platform")
      ->check(CLI::IsMember({"android", "ios", "other"}));
  cli.add_option("--fps", backendOptions.framesPerSecond, "Frames per second of the headless clock")
      ->check(CLI::Range(1, 1000));
  cli.add_option("--scene", sceneName, "The scene to open first");
  cli.add_option("--width", backendOptions.width, "Window width in pixels")
      ->check(CLI::Range(160, 8192));
  cli.add_option("--height", backendOptions.height, "Window height in pixels")
      ->check(CLI::Range(120, 8192));
  CLI11_PARSE(cli, argc, argv);

  if (!traceFile.empty()) engine::setTraceFile(traceFile);
  if (!platform.empty()) engine::Application::setPlatform(platform);
  engine::Resources::setRoot(resources);
  engine::DataFolder::setPath(data);

  auto made = engine::makeBackend(backendOptions);
  if (!made) {
    std::cerr << "huroof: " << made.error() << '\n';
    return 1;
  }
  std::unique_ptr<engine::Backend> backend = std::move(made).take();
  engine::FrameLoop::setBackend(backend.get());
  engine::installUiSystems();
  // No ad SDK runs on the desktop: the simulated network stands in for it.
  ads::SimulatedAdNetwork::install();
  engine::Mixer::open(!backendOptions.headless);
  app::registerBindings();
  scenes::registerScenes();
  if (!engine::SceneManager::hasScene(sceneName)) {
    std::cerr << "huroof: no scene named \"" << sceneName << "\"\n";
    return 1;
  }
  engine::SceneManager::loadSceneNow(sceneName);

  int status = 0;
  if (!script.empty()) {
    app::ScriptRunner runner(std::cout);
    if (auto run = runner.runFile(script); !run) {
      std::cerr << run.error() << '\n';
      status = 1;
    }
  } else {
    engine::FrameLoop::run();
  }
  engine::SceneManager::unload();
  ads::AdSdk::install(nullptr);
  engine::Mixer::close();
  return status;
}
