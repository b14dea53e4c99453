#include "lessons/LessonFile.h"

#include <algorithm>

#include "lessons/LessonText.h"
#include "platform/engine/Trace.h"

using engine::cat;
using engine::Failure;

namespace lessons {

std::string innerText(const pugi::xml_node& node) {
  // Document order without recursion: down to the first child, else on to the next sibling of
  // the nearest ancestor below `node` that has one.
  std::string out;
  pugi::xml_node at = node.first_child();
  while (at) {
    if (at.type() == pugi::node_pcdata || at.type() == pugi::node_cdata) out += at.value();
    if (at.type() == pugi::node_element && at.first_child()) {
      at = at.first_child();
      continue;
    }
    while (at && !at.next_sibling() && at != node) at = at.parent();
    if (!at || at == node) break;
    at = at.next_sibling();
  }
  return out;
}

namespace {

// The deepest element nesting of the document, walked without recursion.
int nestingDepth(const pugi::xml_document& document) {
  int deepest = 0;
  int depth = 0;
  pugi::xml_node at = document.first_child();
  while (at) {
    if (at.type() == pugi::node_element) deepest = std::max(deepest, depth + 1);
    if (at.first_child()) {
      at = at.first_child();
      ++depth;
      continue;
    }
    while (at && !at.next_sibling()) {
      at = at.parent();
      --depth;
    }
    if (!at || at == document) break;
    at = at.next_sibling();
  }
  return deepest;
}

}  // namespace

engine::Result<std::shared_ptr<pugi::xml_document>> parseLessonFile(const std::string& text) {
  if (text.size() > MaxLessonFileBytes)
    return Failure(
        cat("Lesson file is too large: ", text.size(), " bytes, at most ", MaxLessonFileBytes));
  auto document = std::make_shared<pugi::xml_document>();
  // A blank-only element keeps its blanks, so the raw value traced is the one written. Parsed as
  // a fragment so that a second root or text beside the root is seen.
  pugi::xml_parse_result parsed = document->load_buffer(
      text.data(), text.size(),
      pugi::parse_default | pugi::parse_ws_pcdata_single | pugi::parse_fragment);
  if (!parsed) return Failure(cat("Lesson file is not well-formed XML: ", parsed.description()));
  int roots = 0;
  for (pugi::xml_node node : document->children()) {
    if (node.type() == pugi::node_element) ++roots;
    if (node.type() == pugi::node_pcdata || node.type() == pugi::node_cdata)
      return Failure("Lesson file is not well-formed XML: text beside the root element");
  }
  if (roots != 1)
    return Failure(cat("Lesson file is not well-formed XML: ", roots, " root elements"));
  if (const int depth = nestingDepth(*document); depth > MaxLessonNesting)
    return Failure(cat("Lesson file nests elements too deeply: ", depth, " levels, at most ",
                       MaxLessonNesting));
  return document;
}

engine::Result<void> checkParagraphs(const pugi::xml_node& root) {
  int i = 0;
  for (pugi::xml_node p = root.child("Paragraph"); p; p = p.next_sibling("Paragraph")) {
    ++i;
    for (const char* required : {"Type", "Header", "HeaderAnimation", "CulculateAns"})
      if (!p.child(required)) return Failure(cat("Paragraph ", i, " has no ", required));
    // Sub-text 1 exists when its three elements do and its cleaned text is not empty.
    if (!p.child("Text1") || !p.child("TextAnimation1") || !p.child("Ans1") ||
        removeExtraSpaces(innerText(p.child("Text1"))).empty())
      return Failure(cat("Paragraph ", i, " has no sub text"));
  }
  if (i == 0) return Failure("Lesson file has no Paragraph");
  return {};
}

engine::Result<void> checkLessonFile(const std::string& text) {
  auto document = TRY(parseLessonFile(text));
  return checkParagraphs(document->document_element());
}

}  // namespace lessons
