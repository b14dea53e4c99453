/*
 * Hands the user interface's component classes to the registry, one line for each, in a single
 * function. The lines only name the classes: what a class has to bind stands in its own static
 * bind function, as Toggle's does for its graphic. A new widget therefore needs its header
 * included above and a line in the list below.
 */
#include "platform/ui/UiClasses.h"

#include "platform/engine/Registry.h"
#include "platform/ui/AspectRatioFitter.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/GridLayout.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Outline.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/RenderCache.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Scrollbar.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/ShapeArrangement.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine {

void registerUiClasses() {
  ENGINE_BIND_COMPONENT(LayoutRect);
  ENGINE_BIND_COMPONENT(Canvas);
  ENGINE_BIND_COMPONENT(Camera);
  ENGINE_BIND_COMPONENT(AspectRatioFitter);
  ENGINE_BIND_COMPONENT(GridLayout);
  ENGINE_BIND_COMPONENT(BoxLayout);
  // BoxItem, like RawImage and Button further down, has no include named after it and arrives
  // through another header, so dropping an include can break a line that does not seem to use it.
  ENGINE_BIND_COMPONENT(BoxItem);
  ENGINE_BIND_COMPONENT(ShapeArrangement);
  ENGINE_BIND_COMPONENT(RectMask);
  ENGINE_BIND_COMPONENT(RenderCache);
  ENGINE_BIND_COMPONENT(Outline);
  ENGINE_BIND_COMPONENT(Graphic);
  ENGINE_BIND_COMPONENT(Text);
  ENGINE_BIND_COMPONENT(Image);
  ENGINE_BIND_COMPONENT(RawImage);
  ENGINE_BIND_COMPONENT(LineWidget);
  ENGINE_BIND_COMPONENT(CircleWidget);
  // Controls: the references of a base class are checked on every control made from it.
  ENGINE_BIND_COMPONENT(Selectable);
  ENGINE_BIND_COMPONENT(Button);
  // Toggle::bind names only the toggle's own graphic; the references it takes from Selectable rest
  // on that class's line above.
  ENGINE_BIND_COMPONENT(Toggle);
  ENGINE_BIND_COMPONENT(Slider);
  ENGINE_BIND_COMPONENT(Scrollbar);
  ENGINE_BIND_COMPONENT(ScrollView);
  ENGINE_BIND_COMPONENT(InputField);
  ENGINE_BIND_COMPONENT(ColorPicker);
  ENGINE_BIND_COMPONENT(ColorPickerPart);
  ENGINE_BIND_COMPONENT(HsvArea);
  ENGINE_BIND_COMPONENT(ColorSlider);
  ENGINE_BIND_COMPONENT(ColorPresets);
  ENGINE_BIND_COMPONENT(HexColorField);
}

}  // namespace engine
