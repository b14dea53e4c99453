#pragma once
// The parent's corner: per letter its stars, known or not, the last day played and the items
// missed most, read from the progress file; the reset of one letter or of all; the settings that
// are a parent's (the list's language, the video quality, the sound volume, ads for the run).
// Each change is traced ("Parent's corner: letter ب reset") and the settings are saved at once.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class Button;
class SceneObject;
class Text;
}  // namespace engine

class ParentsCorner : public engine::CloneableComponent<ParentsCorner> {
 public:
  // One row of the list, as the scene builds it.
  struct Row {
    std::string letter;
    engine::Text* name = nullptr;
    engine::Text* status = nullptr;
    engine::Text* missed = nullptr;
  };
  std::vector<Row> rows;
  engine::Text* title = nullptr;
  engine::Text* languageLabel = nullptr;
  engine::Text* qualityLabel = nullptr;
  engine::Text* volumeLabel = nullptr;
  engine::Text* volumeValue = nullptr;
  engine::Text* adsLabel = nullptr;
  engine::Text* resetAllLabel = nullptr;
  std::vector<engine::Button*> qualityButtons;
  engine::Button* adsButton = nullptr;

  static constexpr int VolumeStep = 10;

  void start() override;
  void update() override;

  void ResetLetter(std::string letter);
  void ResetAll();
  void SwitchLanguage();
  void SetQuality(int quality);
  void ChangeVolume(int delta);
  void SwitchAdsOff();
  void BackToMain();
  // Shows the figures and settings as they are now, in the list's language.
  void Refresh();

  static void bind(engine::ClassBinder<ParentsCorner>& b);
};
