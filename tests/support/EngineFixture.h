#pragma once
// A fresh engine context and app settings for each test, made with the fixture and destroyed with
// it: fixed-step headless time, empty input, no routines, no scene, an empty trace history, the
// built-in catalog. Beside them a fresh simulated ad network as the ad SDK, as the program has, an
// empty persistent data folder of its own (never the user's), and the codecs module open. Tests
// build their scenes with sceneFrom() and advance with frames().

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "catalog/AppSettings.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/Application.h"
#include "platform/engine/Component.h"
#include "platform/engine/Context.h"
#include "platform/engine/FrameLoop.h"
#include "platform/engine/Input.h"
#include "platform/engine/Module.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/Time.h"
#include "platform/engine/Trace.h"
#include "platform/media/MediaCodecs.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/UiSystems.h"
#include "support/RunApp.h"

namespace testing_support {

class EngineFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    backend_ = std::make_unique<engine::HeadlessBackend>(1280, 720, 60);
    engine::FrameLoop::setBackend(backend_.get());
    engine::installUiSystems();
    ads::SimulatedAdNetwork::resetSettings();
    adNetwork_ = ads::SimulatedAdNetwork::install();
    dataFolder_ = makeTempDir("huroof-test-data-");
    engine::DataFolder::setPath(dataFolder_);
    // Opened here, not by the first network check or sound that needs it: that load takes 30 ms
    // to far more on a busy machine, frames run on while a worker thread waits for it, and a
    // test that counts frames after a tap would count them too.
    ASSERT_TRUE(engine::codecsModule().symbol(engine::MediaCodecsEntry));
  }

  void TearDown() override {
    // The scene's ad controller goes before the network it talks to.
    engine::SceneManager::unload();
    adNetwork_.reset();
    ads::AdSdk::install(nullptr);
    ads::SimulatedAdNetwork::resetSettings();
    std::error_code ignored;
    std::filesystem::remove_all(dataFolder_, ignored);
  }

  // Registers a scene under a fresh name, loads it now and returns it.
  engine::Scene& sceneFrom(std::function<void(engine::Scene&)> build, std::string name = "Test") {
    engine::SceneManager::registerScene(name, std::move(build));
    engine::SceneManager::loadSceneNow(name);
    return *engine::SceneManager::current();
  }

  void frames(int n) {
    for (int i = 0; i < n; ++i) engine::FrameLoop::runFrame();
  }

  // For work that answers from another thread: frames, `pause` of real time apart, until
  // `reached` holds or 20 s of real time have passed; whether it holds.
  bool framesUntil(const std::function<bool()>& reached,
                   std::chrono::milliseconds pause = std::chrono::milliseconds(1)) {
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!reached() && std::chrono::steady_clock::now() < giveUp) {
      frames(1);
      std::this_thread::sleep_for(pause);
    }
    return reached();
  }

  // Members go in reverse: the context, with what is left of its scene, before the settings and
  // the backend that scene used.
  std::unique_ptr<engine::HeadlessBackend> backend_;
  AppSettingsScope settings_;
  engine::Context context_;
  std::shared_ptr<ads::SimulatedAdNetwork> adNetwork_;
  std::filesystem::path dataFolder_;
};

}  // namespace testing_support
