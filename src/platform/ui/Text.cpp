#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/text/Utf8.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/TextMeasure.h"

namespace engine {
namespace {

// Emits lines in text order, counting code points as it goes, so that numbering the lines costs
// one pass over the text.
struct Cursor {
  const std::string& text;
  std::vector<TextLine>& out;
  int fontSize;
  bool bold;
  std::size_t countedBytes = 0;
  int countedChars = 0;

  void emit(std::size_t start, std::size_t end, float width) {
    countedChars += static_cast<int>(
        utf8Length(std::string_view(text).substr(countedBytes, start - countedBytes)));
    countedBytes = start;
    TextLine line;
    line.startByte = start;
    line.byteLength = end - start;
    line.startCharIdx = countedChars;
    line.width = width;
    out.push_back(line);
  }
};

// A run between two spaces (or a paragraph's edge), possibly empty, and its measured width.
struct Word {
  std::size_t begin, end;
  float width;
};

// Lays out one paragraph (no line breaks inside) from byte `begin` to `end`. Each word is
// measured once; a run of words is as wide as its words and the spaces between them, since the
// measure adds up piece by piece.
void breakParagraph(Cursor& c, std::size_t begin, std::size_t end, float maxWidth, bool wrap) {
  const TextMeasure& measure = TextMeasure::current();
  std::string_view all(c.text);
  const float whole = measure.width(all.substr(begin, end - begin), c.fontSize, c.bold);
  if (!wrap || whole <= maxWidth) {
    c.emit(begin, end, whole);
    return;
  }
  std::vector<Word> words;
  for (std::size_t at = begin;;) {
    std::size_t space = all.find(' ', at);
    if (space == std::string_view::npos || space > end) space = end;
    words.push_back({at, space, measure.width(all.substr(at, space - at), c.fontSize, c.bold)});
    if (space == end) break;
    at = space + 1;
  }
  const float spaceWidth = measure.width(" ", c.fontSize, c.bold);
  for (std::size_t first = 0; first < words.size();) {
    // The longest run of whole words from `first` that fits; the first word alone when none does.
    std::size_t last = first;
    float width = words[first].width;
    while (last + 1 < words.size() && width + spaceWidth + words[last + 1].width <= maxWidth) {
      width += spaceWidth + words[last + 1].width;
      ++last;
    }
    if (last == first && words[first].begin == words[first].end && first + 1 < words.size()) {
      ++last;  // a line that starts at a space takes the word after it too
      width += spaceWidth + words[last].width;
    }
    c.emit(words[first].begin, words[last].end, width);
    first = last + 1;  // the breaking space belongs to no line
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
  lines_ = breakLines(text_, fontSize, width, wrap, bold);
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

std::vector<TextLine> breakLines(const std::string& text, int fontSize, float maxWidth, bool wrap,
                                 bool bold) {
  std::vector<TextLine> lines;
  Cursor cursor{text, lines, fontSize, bold};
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

int oneLineFontSize(std::string_view text, int fontSize, float width, bool bold) {
  std::string line(text);
  std::replace_if(
      line.begin(), line.end(), [](char c) { return c == '\n' || c == '\r'; }, ' ');
  const TextMeasure& measure = TextMeasure::current();
  const float whole = measure.width(line, fontSize, bold);
  if (whole <= width || fontSize <= 1) return fontSize;
  // Glyphs do not scale quite in proportion: from the proportional size to the largest that
  // fits, whichever way that lies.
  int size = std::clamp(static_cast<int>(std::floor(fontSize * width / whole)), 1, fontSize - 1);
  while (size > 1 && measure.width(line, size, bold) > width) --size;
  while (size + 1 < fontSize && measure.width(line, size + 1, bold) <= width) ++size;
  return size;
}

void Text::emit(DrawList& out, const DrawPlacement& at, Color c) {
  auto* r = rect();
  const int pixelSize = std::max(1, static_cast<int>(std::lround(fontSize * at.scale)));
  out.push_back(draw::TextRun{this, revision_, pixelSize, r ? r->width() : 0, at.window, c});
}

}  // namespace engine
