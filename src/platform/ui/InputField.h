#pragma once
// A one-line text entry. While it is the selected widget (the last one pressed), the text typed
// each frame goes into it: "\b" deletes the last character, "\n" or "\r" ends the edit. Its text
// widget shows the text, the placeholder shows while the text is empty, and a blinking caret
// (a child "Caret" of the text widget, made at start-up) follows the last character.

#include <string>

#include "platform/engine/CopyMap.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Text;
class Image;

class InputField : public CloneableComponent<InputField, Selectable> {
 public:
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<InputField>& b);  // its references
  Handle<Text> textComponent;
  Handle<Graphic> placeholder;
  int characterLimit = 0;  // in characters; 0 for none
  Color caretColor{0.1f, 0.1f, 0.1f, 1};
  float caretWidth = 2;          // layout units
  float caretBlinkRate = 0.85f;  // blinks per second
  Event<std::string> onValueChanged;
  Event<std::string> onEndEdit;

  const std::string& text() const { return text_; }
  void setText(std::string text, bool notify = true);
  bool isFocused() const;

  void start() override;
  void update() override;
  // Takes text as if it were typed ("\b" deletes), within the character limit: the keyboard's
  // text each frame, and what an on-screen keyboard types.
  void typeText(const std::string& typed);

 private:
  void placeCaret();
  std::string text_;
  Handle<Image> caret_;
  double focusedSince_ = 0;
  bool wasFocused_ = false;
};

}  // namespace engine
