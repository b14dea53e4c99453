/*
 * Keeps an edited UTF-8 string in step with the widgets that show it. start fills those widgets
 * and finds or creates the caret; each update then notes when focus began, passes typed text to
 * typeText and positions the caret. Typed edits end in setText, which applies the limit, refreshes
 * the widgets and raises onValueChanged. Focus is derived from the EventSystem selection, so
 * ending an edit means clearing that selection.
 */
#include "platform/ui/InputField.h"

#include <cmath>

#include "platform/engine/Input.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Time.h"
#include "platform/text/Utf8.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"

namespace engine {
namespace {

// Removes the last code point of UTF-8 text.
void popCodePoint(std::string& s) {
  while (!s.empty()) {
    // Continuation bytes have the form 10xxxxxx, so popping goes on until a byte of another form
    // is removed. For C3 A9 it drops A9, then C3, and stops.
    bool lead = (static_cast<unsigned char>(s.back()) & 0xC0) != 0x80;
    s.pop_back();
    if (lead) return;
  }
}

}  // namespace

void InputField::setText(std::string text, bool notify) {
  if (characterLimit > 0) {
    // The limit counts code points, not bytes, so the cut can't split a multi-byte sequence.
    std::u32string cps = utf8Decode(text);
    if (cps.size() > static_cast<std::size_t>(characterLimit)) {
      cps.resize(characterLimit);
      text = utf8Encode(cps);
    }
  }
  // Compared after the cut, so typing past a full limit changes nothing and raises no event.
  if (text == text_) return;
  text_ = std::move(text);
  if (textComponent) textComponent->setText(text_);
  if (placeholder) placeholder->object().setActive(text_.empty());
  if (notify) onValueChanged.invoke(text_);
}

bool InputField::isFocused() const { return EventSystem::selected() == this && interactable(); }

void InputField::start() {
  if (textComponent) textComponent->setText(text_);
  if (placeholder) placeholder->object().setActive(text_.empty());
  if (!textComponent) return;
  SceneObject& host = textComponent->object();
  SceneObject* caret = host.find("Caret");  // a copy of a field brings its caret along
  if (!caret) {
    caret = &host.addChild("Caret");
    caret->addComponent<LayoutRect>();
    caret->addComponent<Image>().raycastTarget = false;
  }
  caret_ = caret->getComponent<Image>();
  caret->setActive(false);
}

void InputField::update() {
  bool focused = isFocused();
  if (focused && !wasFocused_) focusedSince_ = Time::realtimeSinceStartup();
  wasFocused_ = focused;
  if (focused && !Input::typedText().empty()) typeText(Input::typedText());
  placeCaret();
}

void InputField::typeText(const std::string& typed) {
  std::string edited = text_;
  for (char32_t cp : utf8Decode(typed)) {
    if (cp == U'\b') {
      popCodePoint(edited);
    } else if (cp == U'\n' || cp == U'\r') {
      // Commits first, so that onEndEdit receives the text with the limit applied. Whatever
      // follows the line break in the same input is dropped.
      setText(edited);
      onEndEdit.invoke(text_);
      EventSystem::setSelected(nullptr);
      return;
    } else if (cp >= 0x20 && cp != 0x7F) {
      edited += utf8Encode(std::u32string(1, cp));
    }
  }
  setText(edited);
  focusedSince_ = Time::realtimeSinceStartup();  // the caret shows at once after typing
}

void InputField::placeCaret() {
  if (!caret_ || !textComponent) return;
  auto* textRect = textComponent->rect();
  double phase = (Time::realtimeSinceStartup() - focusedSince_) * caretBlinkRate;
  // Visible during the first half of each blink cycle: at a rate of 0.85 a cycle lasts about 1.18
  // s, so the caret shows for about 0.59 s.
  bool show = isFocused() && textRect && phase - std::floor(phase) < 0.5;
  caret_->object().setActive(show);
  if (!show) return;
  caret_->color = caretColor;
  // After the last character of the last line, as the text widget aligns its lines.
  const auto& lines = textComponent->updateLayout();
  float lineHeight = textComponent->lineHeight();
  float lastWidth = lines.empty() ? 0 : lines.back().width;
  float blockHeight = lineHeight * static_cast<float>(std::max<std::size_t>(1, lines.size()));
  Rect area = textRect->worldRect();
  float h = horizontalShare(textComponent->alignment);
  float v = verticalShare(textComponent->alignment);
  float x = (area.width - lastWidth) * h + lastWidth;
  // v is the share of the spare height left above the text block. With a height of 100, two lines
  // of 20 and v = 0.5, top is 100 - 30 - 20 = 50, and the caret spans 30 to 50.
  float top = area.height - (area.height - blockHeight) * v - (blockHeight - lineHeight);
  auto* r = caret_->rect();
  // With anchors and pivot at zero, the offsets are plain distances from the text rectangle's
  // bottom left corner.
  r->anchorMin = r->anchorMax = {0, 0};
  r->pivot = {0, 0};
  r->offsetMin = {x, top - lineHeight};
  r->offsetMax = {x + caretWidth, top};
}

void InputField::remapReferences(const CopyMap& map) {
  Selectable::remapReferences(map);
  map.remap(textComponent);
  map.remap(placeholder);
  map.remap(caret_);
}

void InputField::bind(ClassBinder<InputField>& b) {
  b.field("textComponent", &InputField::textComponent)
      .field("placeholder", &InputField::placeholder, Wiring::Optional);
}

}  // namespace engine
