#include "arabic/FixMyArabic.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "arabic/Unescape.h"
#include "arabic/Words.h"
#include "platform/engine/Trace.h"
#include "platform/text/ArabicShaper.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiSystems.h"

namespace arabic {
namespace {

using engine::Text;

// Tested in this order; the search stops at the first hit. The presentation forms the shaper
// writes are not among them, so a text this component laid out is not taken for a raw one.
constexpr std::array<std::string_view, 36> ArabicLetters = {
    "أ", "ا", "إ", "آ", "ـ", "ب", "ت", "ث", "ج", "ح", "خ", "د", "ذ", "ر", "ز",  "س",  "ش", "ص",
    "ض", "ط", "ظ", "ع", "غ", "ف", "ق", "ك", "ل", "م", "ن", "ه", "و", "ي", "لأ", "لا", "ى", "ء"};

constexpr std::string_view LineMarker = "$$";

}  // namespace

void FixMyArabic::start() {
  if (CheckForOrintationChage || CheckForDimntionChage) autoFix = true;
  textTarget = object().getComponent<Text>();
  TextRectTransform = textTarget ? textTarget->rect() : nullptr;
  if (!textTarget)
    engine::traceError(engine::cat("FixMyArabic on ", object().path(),
                                   " has no text widget to lay out: add a Text to that object"));
  FixMe();
  prevOrintation = CurrentOrintaionIsPortrate();
}

void FixMyArabic::update() {
  if (!textTarget) return;
  if (autoFix && StratedValue != textTarget->text() && NoArabicIn != textTarget->text()) FixMe();
  if (CheckForOrintationChage && CurrentOrintaionIsPortrate() != prevOrintation) {
    engine::trace("Arabic Text Layout has changed");
    prevOrintation = CurrentOrintaionIsPortrate();
    FixMe();
  }
  if (CheckForDimntionChage) {
    GetCurrentTextBoxDim();
    if (CurrentTextWidth != OriginalTextWidth || CurrentTextHeight != OriginalTextHeight) {
      OriginalTextWidth = CurrentTextWidth;
      OriginalTextHeight = CurrentTextHeight;
      FixMe();
    }
  }
}

void FixMyArabic::FixMe() {
  if (!textTarget) return;
  // Every layout starts from the raw text. While the widget still shows what this component made
  // of it, the raw text goes back in first; any other text is itself raw (new, or without Arabic
  // letters) and must not be replaced by an older one.
  if (textTarget->text() == StratedValue) textTarget->setText(CachedTextForOrintaion);
  if (!IsArabic(textTarget->text())) {
    NoArabicIn = textTarget->text();  // nothing to do until the text changes
  } else {
    CachedTextForOrintaion = textTarget->text();
    if (fixNewLine)
      startRoutine(ManualNewLine ? FixTextManualNewLine() : FixText());
    else
      textTarget->setText(shaped(textTarget->text()));
    StratedValue = textTarget->text();
  }
  // The box of this layout is the one a later change is told from: a text laid out anew in a
  // frame where its box also changed is not laid out a second time for the same box.
  GetOriginalTextBoxDim();
}

bool FixMyArabic::IsArabic(const std::string& aText) {
  return std::any_of(ArabicLetters.begin(), ArabicLetters.end(), [&](std::string_view letter) {
    return aText.find(letter) != std::string::npos;
  });
}

// The shaper gives each line in visual order, its last word first. Words put back in reading
// order let the widget's left-to-right line breaking put the first words on the first line; each
// line is then turned back to visual order. Each line of the raw text is a paragraph of its own.
engine::Routine FixMyArabic::FixText() {
  std::vector<std::string> readingOrder = paragraphs(shaped(textTarget->text()));
  for (std::string& paragraph : readingOrder) paragraph = reverseWords(paragraph);
  textTarget->setText(join(readingOrder, "\n"));
  std::vector<std::string> lines = getArrayWithNewLine(*textTarget);
  for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
    // Each line but the last ends in the space or line break the widget broke at. Turned to the
    // front of its line, that space would make the line wider than the widget measured it, and the
    // widget would break it again with its words out of order; the join below puts "\n" there.
    if (!lines[i].empty() && (lines[i].back() == ' ' || lines[i].back() == '\n'))
      lines[i].pop_back();
  }
  for (std::string& line : lines) line = reverseWords(line);
  textTarget->setText(join(lines, "\n"));
  co_await engine::WaitEndOfFrame{};
}

// The first line of a paragraph holds N words and each later line N - 1, since the marker that
// ends a line takes a place in the count. Each line of the raw text is counted on its own and
// ends in a line feed, as the shaper leaves it; only the lines made here end in " \r\n".
// Backslash sequences are decoded before shaping: the shaper reverses the text, and a "\n" that
// reached it as two characters would come out as "n\".
engine::Routine FixMyArabic::FixTextManualNewLine() {
  std::int32_t count = newLineAfterWordsCount;
  if (count < 2) {
    engine::traceError(engine::cat("FixMyArabic: newLineAfterWordsCount ", count,
                                   " is below 2; lines are made as for 2"));
    count = 2;
  }
  const auto n = static_cast<std::size_t>(count);
  std::vector<std::string> wrapped;
  for (const std::string& paragraph : paragraphs(shaped(regexUnescape(textTarget->text())))) {
    // The words in reading order, a marker standing before every N-th item (words and markers
    // counted), the items between single spaces.
    const std::string words = reverseWords(paragraph);
    std::string marked;
    marked.reserve(words.size() + words.size() / (n - 1) + LineMarker.size() + 1);
    std::size_t items = 0, nextMarker = n;
    for (std::size_t at = 0;; ++items) {
      if (items == nextMarker) {
        marked.append(LineMarker).push_back(' ');
        ++items;
        nextMarker += n;
      }
      const std::size_t space = words.find(' ', at);
      marked.append(words, at, space == std::string::npos ? std::string::npos : space - at);
      if (space == std::string::npos) break;
      marked.push_back(' ');
      at = space + 1;
    }
    std::vector<std::string> lines;
    for (const std::string& piece : splitAt(marked, LineMarker))
      lines.push_back(reverseWords(piece));
    wrapped.push_back(join(lines, " \r\n"));
  }
  textTarget->setText(join(wrapped, "\n"));
  co_await engine::WaitEndOfFrame{};
}

std::vector<std::string> FixMyArabic::getArrayWithNewLine(Text& myText) {
  engine::SceneObject* root = &myText.object();
  while (root->parent()) root = root->parent();
  engine::applyLayout(*root);
  const std::vector<engine::TextLine>& info = myText.updateLayout();
  const std::string& text = myText.text();
  std::vector<std::string> lines;
  lines.reserve(info.size());
  for (std::size_t i = 0; i < info.size(); ++i) {
    std::size_t end = i + 1 < info.size() ? info[i + 1].startByte : text.size();
    lines.push_back(text.substr(info[i].startByte, end - info[i].startByte));
  }
  return lines;
}

void FixMyArabic::GetOriginalTextBoxDim() {
  GetCurrentTextBoxDim();
  OriginalTextWidth = CurrentTextWidth;
  OriginalTextHeight = CurrentTextHeight;
}

// The box as laid out: a box stretched between anchors keeps its size delta when its parent
// grows, and only its laid-out size tells that the widget will break its lines elsewhere.
void FixMyArabic::GetCurrentTextBoxDim() {
  const engine::Rect box = TextRectTransform ? TextRectTransform->worldRect() : engine::Rect{};
  CurrentTextWidth = box.width;
  CurrentTextHeight = box.height;
}

bool FixMyArabic::CurrentOrintaionIsPortrate() const {
  engine::Vec2 screen = engine::Canvas::windowSize();
  return screen.x < screen.y;
}

std::string FixMyArabic::shaped(const std::string& logical) const {
  return text::shapeArabic(logical, {.keepMarks = ShowTashkeel, .arabicDigits = UseHinduNumbers});
}

void FixMyArabic::bind(engine::ClassBinder<FixMyArabic>& b) {
  b.method("FixMe", &FixMyArabic::FixMe)
      .method("IsArabic", &FixMyArabic::IsArabic)
      .method("GetOriginalTextBoxDim", &FixMyArabic::GetOriginalTextBoxDim)
      .method("GetCurrentTextBoxDim", &FixMyArabic::GetCurrentTextBoxDim)
      .method("CurrentOrintaionIsPortrate", &FixMyArabic::CurrentOrintaionIsPortrate)
      .field("textTarget", &FixMyArabic::textTarget)
      .field("ShowTashkeel", &FixMyArabic::ShowTashkeel)
      .field("UseHinduNumbers", &FixMyArabic::UseHinduNumbers)
      .field("autoFix", &FixMyArabic::autoFix)
      .field("fixNewLine", &FixMyArabic::fixNewLine)
      .field("ManualNewLine", &FixMyArabic::ManualNewLine)
      .field("newLineAfterWordsCount", &FixMyArabic::newLineAfterWordsCount)
      .field("CheckForOrintationChage", &FixMyArabic::CheckForOrintationChage)
      .field("CheckForDimntionChage", &FixMyArabic::CheckForDimntionChage)
      .field("prevOrintation", &FixMyArabic::prevOrintation)
      .field("StratedValue", &FixMyArabic::StratedValue)
      .field("CachedTextForOrintaion", &FixMyArabic::CachedTextForOrintaion)
      .field("OriginalTextWidth", &FixMyArabic::OriginalTextWidth)
      .field("OriginalTextHeight", &FixMyArabic::OriginalTextHeight)
      .field("TextRectTransform", &FixMyArabic::TextRectTransform)
      .field("CurrentTextWidth", &FixMyArabic::CurrentTextWidth)
      .field("CurrentTextHeight", &FixMyArabic::CurrentTextHeight);
}

}  // namespace arabic
