#pragma once
// A clean engine (with the simulated ad network as the ad SDK) and a scene holding one ad
// controller with its status line and frame-rate meter.

#include "ads/GoogleAdMobController.h"
#include "catalog/iStaticVars.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Application.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "support/EngineFixture.h"

namespace testing_support {

class AdsFixture : public EngineFixture {
 protected:
  GoogleAdMobController& startController() {
    engine::Scene& scene = sceneFrom([](engine::Scene& scene) {
      engine::SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<engine::Canvas>();
      canvas.addComponent<engine::LayoutRect>();
      auto& controller = canvas.addComponent<GoogleAdMobController>();
      engine::SceneObject& status = canvas.addChild("statusText");
      status.addComponent<engine::LayoutRect>().place({0, 0}, {600, 40});
      controller.statusText = &status.addComponent<engine::Text>();
      engine::SceneObject& meter = canvas.addChild("fpsMeter");
      meter.addComponent<engine::LayoutRect>().place({0, 1}, {200, 40});
      controller.fpsMeter = &meter.addComponent<engine::Text>();
    });
    return *scene.findComponent<GoogleAdMobController>();
  }

  std::string status(GoogleAdMobController& c) { return c.statusText->text(); }

  // Frames until the network's answer to a request made now has come (its latency and one).
  void answered() { frames(static_cast<int>(ads::SimulatedAdNetwork::loadSeconds * 60) + 1); }
};

}  // namespace testing_support
