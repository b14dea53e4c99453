#include "platform/ui/Text.h"

#include "platform/text/Utf8.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextMeasure.h"

namespace engine {
namespace {

// A line being built: where it starts and where its last fitting word ends.
struct Cursor {
  const std::string& text;
  std::vector<TextLine>& out;
  int fontSize;

  void emit(std::size_t start, std::size_t end) {
    TextLine line;
    line.startByte = start;
    line.byteLength = end - start;
    line.startCharIdx = static_cast<int>(utf8Length(std::string_view(text).substr(0, start)));
    line.width =
        TextMeasure::current().width(std::string_view(text).substr(start, end - start), fontSize);
    out.push_back(line);
  }
};

// Lays out one paragraph (no line breaks inside) from byte `begin` to `end`.
void breakParagraph(Cursor& c, std::size_t begin, std::size_t end, float maxWidth, bool wrap) {
  const TextMeasure& measure = TextMeasure::current();
  std::string_view all(c.text);
  std::size_t lineStart = begin;
  while (true) {
    if (!wrap || measure.width(all.substr(lineStart, end - lineStart), c.fontSize) <= maxWidth) {
      c.emit(lineStart, end);
      return;
    }
    // The longest run of whole words from lineStart that fits.
    std::size_t fitEnd = std::string_view::npos;
    for (std::size_t space = all.find(' ', lineStart);
         space != std::string_view::npos && space < end; space = all.find(' ', space + 1)) {
      if (measure.width(all.substr(lineStart, space - lineStart), c.fontSize) > maxWidth) break;
      fitEnd = space;
    }
    if (fitEnd == std::string_view::npos || fitEnd == lineStart) {
      // The first word alone is too wide: it takes the line.
      std::size_t space = all.find(' ', lineStart + 1);
      fitEnd = space == std::string_view::npos || space > end ? end : space;
    }
    c.emit(lineStart, fitEnd);
    if (fitEnd >= end) return;
    lineStart = fitEnd + 1;  // the breaking space belongs to no line
  }
}

}  // namespace

void Text::setText(std::string text) {
  if (text == text_) return;
  text_ = std::move(text);
  markChanged();
}

void Text::appendText(std::string_view more) {
  if (more.empty()) return;
  text_.append(more);
  markChanged();
}

void Text::eraseFront(std::size_t bytes) {
  if (bytes == 0) return;
  text_.erase(0, bytes);
  markChanged();
}

float Text::lineHeight() const { return TextMeasure::current().lineHeight(fontSize); }

const std::vector<TextLine>& Text::updateLayout() {
  LayoutRect* r = rect();
  float width = r ? r->width() : 1e9f;
  lines_ = breakLines(text_, fontSize, width, wrap);
  return lines_;
}

float horizontalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::MiddleLeft:
    case TextAnchor::LowerLeft:
      return 0;
    case TextAnchor::UpperCenter:
    case TextAnchor::MiddleCenter:
    case TextAnchor::LowerCenter:
      return 0.5f;
    default:
      return 1;
  }
}

float verticalShare(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft:
    case TextAnchor::UpperCenter:
    case TextAnchor::UpperRight:
      return 0;
    case TextAnchor::MiddleLeft:
    case TextAnchor::MiddleCenter:
    case TextAnchor::MiddleRight:
      return 0.5f;
    default:
      return 1;
  }
}

std::vector<TextLine> breakLines(const std::string& text, int fontSize, float maxWidth, bool wrap) {
  std::vector<TextLine> lines;
  Cursor cursor{text, lines, fontSize};
  std::size_t start = 0;
  while (true) {
    std::size_t newline = text.find('\n', start);
    std::size_t end = newline == std::string::npos ? text.size() : newline;
    std::size_t contentEnd = end > start && text[end - 1] == '\r' ? end - 1 : end;
    breakParagraph(cursor, start, contentEnd, maxWidth, wrap);
    if (newline == std::string::npos) break;
    start = newline + 1;
  }
  return lines;
}

}  // namespace engine
