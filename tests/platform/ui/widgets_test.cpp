// Interactive widgets driven through the pointer and typed text: the input field takes the text
// typed while it is selected, the toggle flips on a click, the slider follows the pointer.

#include <gtest/gtest.h>

#include <string>

#include "platform/backend/HeadlessBackend.h"
#include "platform/engine/FrameLoop.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class Widgets : public testing_support::EngineFixture {
 protected:
  // An input field at canvas (100, 500) 300 x 50, a toggle at (100, 400) 50 x 50, a slider at
  // (100, 300) 400 x 20 from 0 to 10; window pixels equal canvas units with y flipped.
  void SetUp() override {
    EngineFixture::SetUp();
    sceneFrom([this](Scene& scene) {
      SceneObject& canvas = scene.root().addChild("Canvas");
      canvas.addComponent<Canvas>();
      canvas.addComponent<LayoutRect>();
      auto element = [&](const char* name, Rect r) -> SceneObject& {
        SceneObject& o = canvas.addChild(name);
        o.addComponent<LayoutRect>().place({0, 0}, {r.width, r.height}, {r.x, r.y});
        o.addComponent<Image>();
        return o;
      };
      SceneObject& field = element("Field", {100, 500, 300, 50});
      input = &field.addComponent<InputField>();
      SceneObject& label = field.addChild("Text");
      label.addComponent<LayoutRect>().stretch();
      input->textComponent = &label.addComponent<Text>();
      SceneObject& hint = field.addChild("Placeholder");
      hint.addComponent<LayoutRect>().stretch();
      input->placeholder = &hint.addComponent<Text>();
      input->onValueChanged.addListener([](const std::string& t) { trace("changed " + t); });
      input->onEndEdit.addListener([](const std::string& t) { trace("ended " + t); });

      SceneObject& box = element("Toggle", {100, 400, 50, 50});
      toggle = &box.addComponent<Toggle>();
      SceneObject& mark = box.addChild("Mark");
      mark.addComponent<LayoutRect>().stretch();
      toggle->graphic = &mark.addComponent<Image>();
      toggle->onValueChanged.addListener([](bool on) { trace(cat("toggle ", on)); });

      slider = &element("Slider", {100, 300, 400, 20}).addComponent<Slider>();
      slider->maxValue = 10;
    });
  }
  void click(float x, float y) {
    Input::pressPointer({x, 720 - y});
    Input::releasePointer({x, 720 - y});
    frames(1);
  }
  void type(const std::string& s) {
    Input::addTypedText(s);
    frames(1);
  }

  InputField* input = nullptr;
  Toggle* toggle = nullptr;
  Slider* slider = nullptr;
};

TEST_F(Widgets, TypedTextGoesOnlyToTheSelectedInputField) {
  type("lost");
  EXPECT_EQ(input->text(), "");
  EXPECT_TRUE(input->placeholder->object().activeSelf());
  click(200, 520);
  type("ab");
  type("\xD8\xA8\xD8\xAA");  // two Arabic letters, as an input method sends them
  EXPECT_EQ(input->text(), "ab\xD8\xA8\xD8\xAA");
  EXPECT_EQ(input->textComponent->text(), input->text());
  EXPECT_FALSE(input->placeholder->object().activeSelf());
  EXPECT_TRUE(traceContains("changed ab"));
  type("\b");  // one character, two bytes
  EXPECT_EQ(input->text(), "ab\xD8\xA8");
  type("c\n");
  EXPECT_TRUE(
      traceContains("ended ab\xD8\xA8"
                    "c"));
  type("more");  // the edit has ended: nothing is selected
  EXPECT_EQ(input->text(),
            "ab\xD8\xA8"
            "c");
  click(600, 100);  // elsewhere
  type("x");
  EXPECT_EQ(input->text(),
            "ab\xD8\xA8"
            "c");
}

TEST_F(Widgets, TheCharacterLimitCountsCharacters) {
  input->characterLimit = 3;
  click(200, 520);
  type("\xD8\xA7\xD8\xA8\xD8\xAA\xD8\xAB");  // four letters
  EXPECT_EQ(input->text(), "\xD8\xA7\xD8\xA8\xD8\xAA");
}

TEST_F(Widgets, AToggleFlipsOnEachClickAndFadesItsGraphic) {
  EXPECT_TRUE(toggle->isOn());
  click(125, 425);
  EXPECT_FALSE(toggle->isOn());
  EXPECT_TRUE(traceContains("toggle False"));
  frames(30);
  EXPECT_FLOAT_EQ(toggle->graphic->fadeAlpha(), 0);
  toggle->setInteractable(false);
  click(125, 425);
  EXPECT_FALSE(toggle->isOn());
}

// Listens to the toggle with itself as the owner, capturing `this`.
class ToggleWatcher : public CloneableComponent<ToggleWatcher> {
 public:
  void watch(Toggle& toggle) {
    toggle.onValueChanged.addListener(
        this, [this](bool on) { trace(cat(object().name(), " saw ", on)); });
  }
};

TEST_F(Widgets, AListenerIsDroppedWithItsOwner) {
  SceneObject& root = SceneManager::current()->root();
  for (const char* name : {"Kept", "Freed"})
    root.addChild(name).addComponent<ToggleWatcher>().watch(*toggle);
  EXPECT_EQ(toggle->onValueChanged.listenerCount(), 3u);  // the scene's own and two watchers
  root.findPath("Freed")->destroy();
  frames(1);
  clearTraceHistory();
  click(125, 425);
  EXPECT_TRUE(traceContains("toggle False"));
  EXPECT_TRUE(traceContains("Kept saw False"));
  EXPECT_FALSE(traceContains("Freed saw False"));
  EXPECT_EQ(toggle->onValueChanged.listenerCount(), 2u);
}

TEST_F(Widgets, ASliderFollowsThePressAndTheDrag) {
  Input::pressPointer({200, 720 - 310});  // a quarter along
  frames(1);
  EXPECT_NEAR(slider->value(), 2.5f, 1e-4);
  Input::movePointer({600, 720 - 310});  // past the end
  frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 10);
  slider->wholeNumbers = true;
  Input::movePointer({233, 720 - 310});
  frames(1);
  EXPECT_FLOAT_EQ(slider->value(), 3);
  Input::releasePointer({233, 720 - 310});
  frames(1);
}

// The tint system runs every frame over every selectable; a target graphic freed with its object
// must not be tinted afterwards.
TEST_F(Widgets, ATargetGraphicFreedWithItsObjectIsNoLongerTinted) {
  SceneObject& knob = toggle->object().addChild("Knob");
  toggle->targetGraphic = &knob.addComponent<Image>();
  frames(1);
  knob.destroy();
  frames(2);
  EXPECT_EQ(toggle->targetGraphic, nullptr);
  EXPECT_EQ(toggle->tintTarget(), toggle->getComponent<Graphic>());
}

TEST_F(Widgets, AWidgetHiddenUnderThePointerIsNoLongerHighlighted) {
  Input::movePointer({125, 720 - 425});
  frames(1);
  EXPECT_EQ(toggle->state(), Selectable::State::Highlighted);
  toggle->object().setActive(false);
  frames(1);
  toggle->object().setActive(true);
  Input::movePointer({900, 100});
  frames(1);
  EXPECT_EQ(toggle->state(), Selectable::State::Normal);
}

// The easing of a tint must arrive: a colour that keeps creeping by a fraction of a step would
// make a screen at rest differ from its last frame forever, and so be drawn again every frame.
// Where the easing stalls depends on the frame time, so at several rates.
TEST_F(Widgets, AHoverTintArrivesAtItsColourAndStaysThere) {
  auto* box = toggle->getComponent<Graphic>();
  const Color hovered =
      box->color * (toggle->colors.highlightedColor * toggle->colors.colorMultiplier);
  for (int fps : {30, 50, 60, 144}) {
    SCOPED_TRACE(fps);
    HeadlessBackend rate(1280, 720, fps);
    FrameLoop::setBackend(&rate);
    Input::movePointer({900, 100});
    frames(fps);
    Input::movePointer({125, 720 - 425});
    frames(fps);
    EXPECT_EQ(box->drawColor(), hovered);
    frames(fps);
    EXPECT_EQ(box->drawColor(), hovered);
    FrameLoop::setBackend(backend_.get());
  }
}

}  // namespace
