// The bar of draw modes: every mode a tap away, the picture shapes in a pop-out beside the bar
// that closes when one is picked, and never open at the same time as the colour picker.

#include <gtest/gtest.h>

#include <string>

#include "BoardFixture.h"
#include "scenes/SceneKit.h"

namespace {

using namespace drawing_test;

class ModeBar : public BoardFixture {
 protected:
  bool shapesOpen() { return find("ShapesPopout")->activeInHierarchy(); }
  Rgb buttonColour(const std::string& name) {
    return bytes(find(name)->getComponent<engine::Image>()->color);
  }
};

const Rgb Chosen = bytes(scenes::palette::Sun), Plain = bytes(scenes::palette::Card);

TEST_F(ModeBar, EveryModeOnTheBarIsATapAway) {
  EXPECT_EQ(buttonColour("ModeBTN0"), Chosen);
  for (int id : {13, 1, 2, 3, 4, 12, 0}) {
    SCOPED_TRACE(id);
    tapOn("ModeBTN" + std::to_string(id));
    EXPECT_EQ(board->DrawModID, id);
    EXPECT_TRUE(engine::traceContains("Change current draw mod: " + std::to_string(id)));
    EXPECT_EQ(buttonColour("ModeBTN" + std::to_string(id)), Chosen);
  }
  EXPECT_EQ(buttonColour("ModeBTN13"), Plain);
  EXPECT_FALSE(shapesOpen());
  EXPECT_TRUE(board->AllShapesList.empty());  // taps on the bar draw nothing
}

TEST_F(ModeBar, APictureShapeIsPickedFromThePopoutWhichThenCloses) {
  EXPECT_FALSE(shapesOpen());
  for (int id : {5, 6, 7, 8, 9, 10, 11, 14, 15}) {
    SCOPED_TRACE(id);
    tapOn("ShapesBTN");
    ASSERT_TRUE(shapesOpen());
    EXPECT_EQ(board->DrawModID, 0);  // opening the shapes changes nothing yet
    tapOn("ModeBTN" + std::to_string(id));
    EXPECT_EQ(board->DrawModID, id);
    EXPECT_FALSE(shapesOpen());
    // The bar's button stands for the shape now drawn with.
    EXPECT_EQ(buttonColour("ShapesBTN"), Chosen);
    auto icon = [&](const std::string& button) {
      return find(button)->find("Icon")->getComponent<engine::Image>()->sprite;
    };
    EXPECT_EQ(icon("ShapesBTN"), icon("ModeBTN" + std::to_string(id)));
    mode(0);
  }
  // A second tap on the button closes the shapes again; what lies under them draws.
  tapOn("ShapesBTN");
  tapOn("ShapesBTN");
  EXPECT_FALSE(shapesOpen());
  EXPECT_EQ(buttonColour("ShapesBTN"), Plain);
  mode(10);
  drag(300, 300, 400, 400);
  EXPECT_EQ(shapeNames(), (std::vector<std::string>{"Heart @ 0"}));
}

TEST_F(ModeBar, TheShapesAndTheColourPickerAreNeverOpenTogether) {
  auto* picker = engine::SceneManager::current()->findComponent<PickerHandler>();
  tapOn("ShapesBTN");
  tapOn("ColorLabel");
  EXPECT_TRUE(picker->OpenCase);
  EXPECT_FALSE(shapesOpen());
  tapOn("ShapesBTN");
  EXPECT_TRUE(shapesOpen());
  EXPECT_FALSE(picker->OpenCase);
  EXPECT_FALSE(find("Presets")->activeInHierarchy());
}

}  // namespace
