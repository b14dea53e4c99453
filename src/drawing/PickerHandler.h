/*
 * Holds the picker's open state, the scene parts it switches and the last colour read from the
 * fill image.
 */
#pragma once
// Opens and closes the colour picker's detail parts and hands the picked colour to the board.

#include "platform/engine/Component.h"
#include "platform/engine/CopyMap.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/UiValues.h"

namespace engine {
class Image;
}  // namespace engine

class PickerHandler : public engine::CloneableComponent<PickerHandler> {
 public:
  // Flipped by OpenCloseColoerPicker(), which start() calls once after setting this to true.
  bool OpenCase = false;
  // Read in start(), so a later change does not show or hide the field.
  bool ShowHexIputColer = false;
  engine::Handle<engine::SceneObject> ColorLabel_GO;
  engine::Handle<engine::SceneObject> InputHexColerField_GO;
  engine::Handle<engine::SceneObject> HSVField_GO;
  engine::Handle<engine::SceneObject> Sliders_GO;
  engine::Handle<engine::SceneObject> Presets_GO;
  engine::Handle<engine::Image> ColorPicer_BG;
  engine::Handle<engine::Image> FillColoer_IMG;
  // A copy, as fresh as the last UpdateCurrentColor(); call that before reading it.
  engine::Color CurrentActiveColor{1, 1, 1, 1};

  void start() override;
  void OpenCloseColoerPicker();
  void UpdateCurrentColor();

  void remapReferences(const engine::CopyMap& map) override;
  static void bind(engine::ClassBinder<PickerHandler>& b);
};
