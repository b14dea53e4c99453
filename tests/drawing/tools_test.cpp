// The drawing tool controls: the size and transparency readouts, the pointer-over flag, and the
// colour picker control with its colour conversions.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "BoardFixture.h"
#include "platform/engine/Trace.h"
#include "platform/ui/ColorPicker.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using namespace drawing_test;
using engine::Color;

TEST_F(BoardFixture, SizeHandelerTurnsTheScrollbarIntoAWholeNumberFromItsLowestToTen) {
  auto* size = board->_SizeHandeler.get();
  // The board's controls stop at 1: no slider position makes drawing invisible.
  EXPECT_EQ(size->LowestSize, 1);
  EXPECT_EQ(board->_AlphaHandeler->LowestSize, 1);
  struct Case {
    int lowest;
    float value;
    int size;
  };
  // Fractions are dropped, not rounded: 0.95 reads 9 and 0.09 reads 0. The nearest float to 0.9
  // lies just below it, yet it must still read 9. A lowest size of 1 lifts the bottom end to 1,
  // while 0.5 reads 5 with either lowest size.
  for (Case c : {Case{0, 1, 10},
                 {0, 0.95f, 9},
                 {0, 0.9f, 9},
                 {0, 0.5f, 5},
                 {0, 0.09f, 0},
                 {0, 0, 0},
                 {1, 0.09f, 1},
                 {1, 0, 1},
                 {1, 0.5f, 5}}) {
    SCOPED_TRACE(testing::Message() << c.value << " from " << c.lowest);
    size->LowestSize = c.lowest;
    // Passing false goes with the explicit UpdateValue call that follows. The check after the loop
    // leaves both out, so there setValue alone has to refresh the readout, with the lowest size
    // still 1 from the last case.
    size->_scrollbar->setValue(c.value, false);
    size->UpdateValue();
    EXPECT_EQ(size->CurrentSize, c.size);
    EXPECT_EQ(size->ValText->text(), std::to_string(c.size));
  }
  // The scene shows each change at once.
  size->_scrollbar->setValue(0.3f);
  EXPECT_EQ(size->ValText->text(), "3");
}

TEST_F(BoardFixture, MouseOverDetectorFollowsThePointerOnAndOffTheBoard) {
  move(600, 300);
  EXPECT_TRUE(board->_MouseOverDetector->isOver);
  move(1150, 300);  // the tools
  EXPECT_FALSE(board->_MouseOverDetector->isOver);
  move(600, 300);
  EXPECT_TRUE(board->_MouseOverDetector->isOver);
  // The three moves go on, off and on again, which makes two enters and one exit. The exact counts
  // also need the pointer to start off the board.
  int enters = 0, exits = 0;
  for (const auto& line : engine::traceHistory()) {
    enters += line == "Mouse enter";
    exits += line == "Mouse exit";
  }
  EXPECT_EQ(enters, 2);
  EXPECT_EQ(exits, 1);
}

TEST_F(BoardFixture, ThePickersPartsSetTheColourItShowsOnTheLabel) {
  auto* handler = engine::SceneManager::current()->findComponent<PickerHandler>();
  auto* picker = engine::SceneManager::current()->findComponent<engine::ColorPicker>();
  tap(1150, 168);
  // worldRect has y going up while taps take window pixels with y going down, hence the 720 minus
  // y.
  auto centre = [&](const char* name) {
    engine::Rect r = find(name)->getComponent<engine::LayoutRect>()->worldRect();
    return engine::Vec2{r.center().x, 720 - r.center().y};
  };
  // A preset.
  engine::Vec2 p = centre("Preset3");
  tap(p.x, p.y);
  EXPECT_EQ(bytes(handler->FillColoer_IMG->color), (Rgb{46, 188, 142}));
  handler->UpdateCurrentColor();
  EXPECT_EQ(bytes(handler->CurrentActiveColor), (Rgb{46, 188, 142}));
  EXPECT_TRUE(engine::traceContains("CurrentActiveColor: RGBA(" +
                                    engine::textOf(handler->CurrentActiveColor.r) + ", " +
                                    engine::textOf(handler->CurrentActiveColor.g) + ", " +
                                    engine::textOf(handler->CurrentActiveColor.b) + ", 1)"));
  // The area: its top-right corner is the hue at full strength.
  engine::Rect area = find("HSVField")->getComponent<engine::LayoutRect>()->worldRect();
  tap(area.right(), 720 - area.top());
  EXPECT_NEAR(picker->hsv().s, 1, 0.01);
  EXPECT_NEAR(picker->hsv().v, 1, 0.01);
  // The hue slider at its start is red.
  engine::Rect hue = find("HueSlider")->getComponent<engine::LayoutRect>()->worldRect();
  // This builds on the corner tap before it. With saturation and value full, hue 0 gives (255, 0,
  // 0); straight from the preset (46, 188, 142) it would give (188, 46, 46).
  tap(hue.x, 720 - hue.center().y);
  EXPECT_EQ(bytes(handler->FillColoer_IMG->color), (Rgb{255, 0, 0}));
  // A typed code.
  p = centre("InputHexColerField");
  tap(p.x, p.y);
  // Six backspaces remove the six digits shown, and the newline submits the new ones. The
  // lower-case entry is expected back in upper case.
  engine::Input::addTypedText("\b\b\b\b\b\b0000ff\n");
  frames(1);
  EXPECT_EQ(bytes(handler->FillColoer_IMG->color), (Rgb{0, 0, 255}));
  EXPECT_EQ(find("InputHexColerField")->getComponent<engine::InputField>()->text(), "0000FF");
  // A bad code changes nothing and shows the colour's code again.
  tap(p.x, p.y);
  // The edit aims at 0000FZ, which has the right length but a character that is no hex digit.
  engine::Input::addTypedText("\bZ\n");
  frames(1);
  EXPECT_EQ(bytes(handler->FillColoer_IMG->color), (Rgb{0, 0, 255}));
  EXPECT_EQ(find("InputHexColerField")->getComponent<engine::InputField>()->text(), "0000FF");
}

TEST(ColorSpace, HexCodesReadAndWrite) {
  struct Case {
    std::string text;
    std::optional<Rgb> colour;
    int alpha = 255;
  };
  // Six or eight digits are read, with or without a leading #, and the last two of eight are
  // alpha: 80 is 128. "#12345" is six characters but only five digits. "-10000" and "12 456" have
  // the right length, but a sign or a space is no digit.
  const Case cases[] = {
      {"FF0000", Rgb{255, 0, 0}}, {"#00ff00", Rgb{0, 255, 0}}, {"0000FF80", Rgb{0, 0, 255}, 128},
      {"", std::nullopt},         {"FFF", std::nullopt},       {"GG0000", std::nullopt},
      {"-10000", std::nullopt},   {"#12345", std::nullopt},    {"12 456", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    auto colour = engine::fromHex(c.text);
    ASSERT_EQ(colour.has_value(), c.colour.has_value());
    if (!colour) continue;
    EXPECT_EQ(bytes(*colour), *c.colour);
    EXPECT_EQ(std::lround(colour->a * 255), c.alpha);
  }
  // Alpha is written only when asked for, and each byte keeps its leading zero.
  EXPECT_EQ(engine::toHex(Color::fromBytes(237, 93, 84)), "ED5D54");
  EXPECT_EQ(engine::toHex(Color::fromBytes(1, 2, 3, 4), true), "01020304");
}

TEST(ColorSpace, HueSaturationAndValueRoundTrip) {
  struct Case {
    Color colour;
    engine::Hsv hsv;
  };
  // Hue is a fraction of a full turn, so green is 1/3. Magenta must come out as 5/6, not -1/6, and
  // red as 0, not 1, since the comparison does not wrap. Grey and black have no hue and expect 0.
  const Case cases[] = {
      {{1, 0, 0, 1}, {0, 1, 1, 1}},
      {{0, 1, 0, 1}, {1 / 3.f, 1, 1, 1}},
      {{0, 0, 1, 0.5f}, {2 / 3.f, 1, 1, 0.5f}},
      {{0.5f, 0.5f, 0.5f, 1}, {0, 0, 0.5f, 1}},
      {{1, 0, 1, 1}, {5 / 6.f, 1, 1, 1}},
      {{0, 0, 0, 1}, {0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    engine::Hsv hsv = engine::toHsv(c.colour);
    EXPECT_NEAR(hsv.h, c.hsv.h, 1e-5);
    EXPECT_NEAR(hsv.s, c.hsv.s, 1e-5);
    EXPECT_NEAR(hsv.v, c.hsv.v, 1e-5);
    EXPECT_EQ(hsv.a, c.hsv.a);
    EXPECT_EQ(bytes(engine::toColor(hsv)), bytes(c.colour));
  }
}

TEST(ColorPicker, AGreyKeepsTheHueItHad) {
  engine::ColorPicker picker;
  picker.setColor({0, 0, 1, 1});
  // On its own toHsv gives a grey hue 0, so the picker has to carry blue's 2/3 over itself.
  // Otherwise raising the saturation again would give red instead of blue.
  picker.setColor({0.5f, 0.5f, 0.5f, 1});
  EXPECT_NEAR(picker.hsv().h, 2 / 3.f, 1e-5);
  EXPECT_EQ(picker.hsv().s, 0);
}

}  // namespace
