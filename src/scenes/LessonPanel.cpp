#include "scenes/LessonPanel.h"

#include "lessons/LessonHanderl.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRect.h"

namespace scenes {

using namespace engine;

SceneObject& buildLessonPanel(SceneObject& parent) {
  SceneObject& panel = parent.addChild("AllLessonsPannel");
  panel.addComponent<LayoutRect>().stretch();
  panel.addComponent<LessonHanderl>();
  panel.setActive(false);
  return panel;
}

}  // namespace scenes
