#pragma once
// Makes the Arabic text of the text widget on the same scene object readable: shapes it (joined
// letter forms, visual order) and wraps it so that the lines read from top to bottom and each line
// from right to left. It watches the widget and lays the text out again, always from the raw
// text, when another component sets a new text, when the screen turns between portrait and
// landscape, or when the text box changes size. Nobody calls it; components just set the text.
//
// One line puts it on a widget, with the defaults fit for the app's titles and texts:
//   object.addComponent<arabic::FixMyArabic>();

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class LayoutRect;
class Text;
}  // namespace engine

namespace arabic {

class FixMyArabic : public engine::CloneableComponent<FixMyArabic> {
 public:
  engine::Handle<engine::Text> textTarget;
  bool ShowTashkeel = true;
  bool UseHinduNumbers = true;
  bool autoFix = true;
  bool fixNewLine = true;
  bool ManualNewLine = false;
  // Below 2 word-count wrapping takes 2: smaller counts would never end the line breaking.
  std::int32_t newLineAfterWordsCount = 13;
  bool CheckForOrintationChage = true;
  bool CheckForDimntionChage = true;
  bool prevOrintation = false;
  std::string StratedValue;
  std::string CachedTextForOrintaion;
  float OriginalTextWidth = 0;
  float OriginalTextHeight = 0;
  engine::Handle<engine::LayoutRect> TextRectTransform;
  float CurrentTextWidth = 0;
  float CurrentTextHeight = 0;

  void start() override;
  void update() override;

  void FixMe();
  static bool IsArabic(const std::string& aText);
  engine::Routine FixText();
  engine::Routine FixTextManualNewLine();
  std::vector<std::string> getArrayWithNewLine(engine::Text& myText);
  void GetOriginalTextBoxDim();
  void GetCurrentTextBoxDim();
  bool CurrentOrintaionIsPortrate() const;

  static void bind(engine::ClassBinder<FixMyArabic>& b);

 private:
  std::string shaped(const std::string& logical) const;

  // The last text found to hold no Arabic letter, which is left as it is: not searched again
  // every frame.
  std::string NoArabicIn;
};

}  // namespace arabic
