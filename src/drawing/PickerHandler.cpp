/*
 * Opens and closes the parts of a colour picker and copies the picked colour from an image. One
 * flag, OpenCase, drives the parts and the backdrop's alpha, and both start() and the label's
 * button change it through the same toggle. CurrentActiveColor is a copy, refreshed when
 * UpdateCurrentColor() runs, not whenever the image changes.
 */
#include "drawing/PickerHandler.h"

#include "platform/engine/Trace.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"

void PickerHandler::start() {
  // The toggle flips the flag before using it, so the value stored in the scene does not matter.
  OpenCase = true;
  OpenCloseColoerPicker();  // so the picker starts closed
  if (InputHexColerField_GO) InputHexColerField_GO->setActive(ShowHexIputColer);
  if (ColorLabel_GO)
    if (auto* button = ColorLabel_GO->getComponent<engine::Button>())
      button->onClick.addListener(this, [this] { OpenCloseColoerPicker(); });
  UpdateCurrentColor();
}

void PickerHandler::OpenCloseColoerPicker() {
  OpenCase = !OpenCase;
  for (engine::SceneObject* part : {HSVField_GO.get(), Sliders_GO.get(), Presets_GO.get()})
    if (part) part->setActive(OpenCase);
  // The backdrop stays active and only turns clear: its alpha is 100/255, about 0.39, when open
  // and 0 when closed.
  if (ColorPicer_BG) ColorPicer_BG->color = {1, 1, 225 / 255.f, OpenCase ? 100 / 255.f : 0.f};
}

void PickerHandler::UpdateCurrentColor() {
  // Without the image the last colour is kept and traced again.
  if (FillColoer_IMG) CurrentActiveColor = FillColoer_IMG->color;
  engine::trace(engine::cat("CurrentActiveColor: ", engine::textOf(CurrentActiveColor)));
}

void PickerHandler::remapReferences(const engine::CopyMap& map) {
  map.remap(ColorLabel_GO);
  map.remap(InputHexColerField_GO);
  map.remap(HSVField_GO);
  map.remap(Sliders_GO);
  map.remap(Presets_GO);
  map.remap(ColorPicer_BG);
  map.remap(FillColoer_IMG);
}

void PickerHandler::bind(engine::ClassBinder<PickerHandler>& b) {
  b.method("OpenCloseColoerPicker", &PickerHandler::OpenCloseColoerPicker)
      .method("UpdateCurrentColor", &PickerHandler::UpdateCurrentColor)
      .field("OpenCase", &PickerHandler::OpenCase)
      .field("ShowHexIputColer", &PickerHandler::ShowHexIputColer)
      .field("ColorLabel_GO", &PickerHandler::ColorLabel_GO)
      .field("InputHexColerField_GO", &PickerHandler::InputHexColerField_GO)
      .field("HSVField_GO", &PickerHandler::HSVField_GO)
      .field("Sliders_GO", &PickerHandler::Sliders_GO)
      .field("Presets_GO", &PickerHandler::Presets_GO)
      .field("ColorPicer_BG", &PickerHandler::ColorPicer_BG)
      .field("FillColoer_IMG", &PickerHandler::FillColoer_IMG)
      .field("CurrentActiveColor", &PickerHandler::CurrentActiveColor);
}
