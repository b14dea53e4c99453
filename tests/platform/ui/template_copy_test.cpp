// Copies of object templates: a widget's references to parts of the template point at the
// matching parts of the copy, and references to anything outside stay as they were.

#include <gtest/gtest.h>

#include "platform/engine/SceneObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace {

using namespace engine;

TEST(TemplateCopy, ReferencesIntoTheTemplateFollowTheCopy) {
  SceneObject outside("Outside");
  Graphic& shared = outside.addComponent<Image>();

  SceneObject templ("Field");
  auto& field = templ.addComponent<InputField>();
  SceneObject& label = templ.addChild("Text");
  field.textComponent = &label.addComponent<Text>();
  field.placeholder = &templ.addChild("Placeholder").addComponent<Text>();
  field.targetGraphic = &shared;
  auto& toggle = templ.addChild("Toggle").addComponent<Toggle>();
  toggle.graphic = &templ.child(2).addChild("Check").addComponent<Image>();
  auto& slider = templ.addChild("Slider").addComponent<Slider>();
  slider.fillRect = &templ.child(3).addChild("Fill").addComponent<LayoutRect>();

  auto copy = templ.copy();
  auto* copiedField = copy->getComponent<InputField>();
  ASSERT_NE(copiedField, nullptr);
  EXPECT_EQ(copiedField->textComponent, copy->findPath("Text")->getComponent<Text>());
  EXPECT_EQ(copiedField->placeholder, copy->findPath("Placeholder")->getComponent<Text>());
  EXPECT_EQ(copiedField->targetGraphic, &shared);  // outside the template: kept
  EXPECT_EQ(copy->findPath("Toggle")->getComponent<Toggle>()->graphic,
            copy->findPath("Toggle/Check")->getComponent<Image>());
  EXPECT_EQ(copy->findPath("Slider")->getComponent<Slider>()->fillRect,
            copy->findPath("Slider/Fill")->getComponent<LayoutRect>());
  // The template keeps its own.
  EXPECT_EQ(field.textComponent, label.getComponent<Text>());
}

}  // namespace
