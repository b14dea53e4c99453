#pragma once
// Where the lesson screen puts a step's header, sub-text, picture and answers, for the space the
// screen really has: the window's shape, less the strip a banner ad keeps free at the bottom. The
// component lays the screen out again whenever that space changes (a window resized, ads switched
// on or off), and has the lesson screen fit its current step to the new places. Runs before the
// layout pass.

#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

class LessonHanderl;

namespace engine {
class Text;
}

namespace scenes {

namespace lessonScreen {

// The top bar, the header and the navigation bar on the bottom edge are the same in every shape;
// the sub-text, the picture and the answers share what lies between. Controls are at least `Touch`
// (48 dp) on their short side and the main actions (the answers, the letter tiles, the next and
// previous step) 128 units (64 dp); see Canvas::pixelsPerDp.
inline constexpr float ColumnWidth = 680;  // fits a portrait phone; the answers' narrowest row
inline constexpr float Margin = 20;
inline constexpr float TopBar = 108;
inline constexpr float HeaderTop = 110, HeaderHeight = 50;
inline constexpr float SubTextTop = 162;
inline constexpr float RowGap = 8;
inline constexpr float NavHeight = 128 + 12;
// The navigation bar's row at its full width: the paragraph jumps at the ends, the next and
// previous step inside them, the step counter in the middle.
inline constexpr float NavButtonWidth = 136, NavCounterWidth = 140;
inline constexpr int ChoiceCount = 4;
// The places of a connect question's two rows, as tall as this where the screen has the room.
inline constexpr float ConnectItemHeight = 124;
// The praise after a right answer, at its full size.
inline constexpr engine::Vec2 PraiseSize = {420, 120};
// A plain step's text under its picture on a tall screen, larger than its own size by this.
inline constexpr float TextUnderPictureScale = 1.8f;

// The places of one shape of screen, in canvas units. A top centre is measured from the screen's
// top centre, y downwards.
struct StepLayout {
  float headerLeft, headerRight;  // the header's insets from the screen's sides
  float column;                   // the sub-text's width
  float subTextX, subTextHeight;
  float pictureHeight;  // its largest width is 4/3 of that (the packaged pictures are 4:3)
  float pictureBottom;  // from the top of the screen
  float pictureX;       // its centre, from the screen's centre
  engine::Vec2 questionSize;
  engine::Vec2 questionTop;  // the top centre of the answers
  bool answersBeside;        // the answers stand beside the picture, their rows in the middle
  bool tilesBesideField;     // the letter tiles in one row with the field, not under it
  // The connect question's insets from the screen's sides and top (it reaches down to the
  // navigation bar).
  float connectLeft, connectRight, connectTop;
  // A plain step on a wide screen: its text beside its picture, both as tall as the room under
  // the header, the picture on the right (where the answers' steps have it too, so that it stays
  // put from step to step, and where a right-to-left reader begins: a child who cannot read yet
  // looks at it first and hears the text as its caption). Centres from the screen's centre; no
  // width where the screen has no room for the two, and the text stands over the picture.
  struct SideBySide {
    float width = 0;  // the row, which the text or the picture takes alone
    float text = 0, textX = 0;
    engine::Vec2 picture{};  // the largest: its side of the row
    float pictureX = 0;
    float top = 0, height = 0;
  } beside{};
  // A plain step on a tall screen: its text under its picture, larger, the two in the middle of
  // the room under the header; no column where the room is too short for more than the picture
  // and a band of text, and the text stands over the picture.
  struct UnderPicture {
    float column = 0;
    float picture = 0, text = 0;  // their heights
    float top = 0;                // the picture's, from the screen's top
    float roomTop = 0, room = 0;  // what the two share, which either has alone
  } under{};
};

StepLayout stepLayoutFor(engine::Vec2 screen);

}  // namespace lessonScreen

// The answers follow the size of their area, which a step without a picture grows; the lesson's
// title stands on one line in its bar, made smaller where the bar's controls leave it too little
// room.
class LessonScreenLayout : public engine::CloneableComponent<LessonScreenLayout> {
 public:
  void update() override;
  // Places the widgets of the LessonHanderl on this object for a screen of this size.
  void apply(engine::Vec2 screen);

 private:
  void placeAnswers(LessonHanderl& h, engine::Vec2 area);
  void fitTitle(LessonHanderl& h);
  void fitCaptions(LessonHanderl& h);

  // A text on one line in a width, at the largest size up to a bound (never under its own size's
  // bound), fitted again when its words, its width or its bound change.
  struct OneLine {
    int ownSize = 0;  // its own size, taken when first fitted
    std::string fitted;
    float fittedWidth = -1;
    int fittedLargest = 0;
    void fit(engine::Text* text, float width, int largest);
  };

  engine::Vec2 laidOutFor_{};
  lessonScreen::StepLayout layout_{};
  engine::Vec2 answersFor_{};
  engine::Vec2 truthSize_{}, choiceSize_{};  // a true/false button's and a text choice's
  OneLine title_;
  std::vector<OneLine> captions_;  // true, false and the text choices
};

}  // namespace scenes
