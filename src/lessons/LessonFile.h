#pragma once
// What makes a lesson data file one the lesson engine can show: well-formed XML with one root,
// at least one paragraph, every paragraph with its four required elements and at least one
// sub-text. The loader and the main screen's search for a lesson's questions ask the same check,
// so the questions button is offered exactly for the lessons that open.

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "platform/engine/Result.h"

namespace lessons {

// Bounds of a data file the loader takes. The packaged lessons are a few kilobytes and nest four
// levels; beyond these a file is hostile or broken, and reading it would freeze the window.
inline constexpr std::size_t MaxLessonFileBytes = 1024 * 1024;
inline constexpr int MaxLessonNesting = 32;

// An element's text content: all its text and character data, nested elements included.
std::string innerText(const pugi::xml_node& node);

// The file parsed as the loader reads it; refused when it is not well-formed, has no root
// element, or has a second root or text beside the root (which a lax parse would let pass), and
// when it is larger or nests deeper than the bounds above.
engine::Result<std::shared_ptr<pugi::xml_document>> parseLessonFile(const std::string& text);

// The paragraphs under the root, with the reason of the first fault the loader would refuse.
engine::Result<void> checkParagraphs(const pugi::xml_node& root);

// Both of the above.
engine::Result<void> checkLessonFile(const std::string& text);

}  // namespace lessons
