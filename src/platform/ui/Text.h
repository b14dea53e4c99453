#pragma once
// A text widget. It draws its text left to right, glyph by glyph, and breaks it into lines by
// measured width at spaces (and at "\n" or "\r\n"). After updateLayout() it gives its line
// information: the lines from top to bottom, each with the index of its first character.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Graphic.h"

namespace engine {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight,
};

struct TextLine {
  int startCharIdx = 0;        // index of the first character, in code points of text()
  std::size_t startByte = 0;   // the same position in bytes of the UTF-8 text
  std::size_t byteLength = 0;  // bytes of the line, without the break that ends it
  float width = 0;             // measured, in layout units
};

class Text : public CloneableComponent<Text, Graphic> {
 public:
  Text() { color = {0.1f, 0.1f, 0.1f, 1}; }

  const std::string& text() const { return text_; }
  void setText(std::string text);
  // In place, at the cost of what is added or removed, not of the whole text.
  void appendText(std::string_view more);
  void eraseFront(std::size_t bytes);

  int fontSize = 28;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  bool wrap = true;  // false: lines break only at line breaks
  bool bold = false;

  // Lays the text out in the current width of its rectangle now, and returns its lines.
  const std::vector<TextLine>& updateLayout();
  const std::vector<TextLine>& lines() const { return lines_; }
  float lineHeight() const;

  // Changes with every change of what the text looks like; renderers cache by it.
  std::uint64_t revision() const { return revision_; }
  void markChanged() { ++revision_; }

  void emit(DrawList& out, const DrawPlacement& at, Color color) override;

 private:
  std::string text_;
  std::vector<TextLine> lines_;
  std::uint64_t revision_ = 1;
};

// Where an alignment puts a block of text in its rectangle: the share of the free width left of it
// (0 left, 0.5 centre, 1 right) and of the free height above it (0 top, 0.5 middle, 1 bottom).
float horizontalShare(TextAnchor alignment);
float verticalShare(TextAnchor alignment);

// Breaks text into lines no wider than maxWidth (a word wider than that gets a line of its own),
// measured in the weight the text is drawn in.
std::vector<TextLine> breakLines(const std::string& text, int fontSize, float maxWidth, bool wrap,
                                 bool bold = false);

// The largest font size up to `fontSize` at which `text`, its line breaks read as spaces, stands
// on one line no wider than `width` in the weight it is drawn in; 1 at the least.
int oneLineFontSize(std::string_view text, int fontSize, float width, bool bold = false);

}  // namespace engine
