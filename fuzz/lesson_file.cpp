// A lesson data file as the loader and the main screen's check read it.
#include <cstddef>
#include <cstdint>
#include <string>

#include "lessons/LessonFile.h"
#include "lessons/LessonText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string text(reinterpret_cast<const char*>(data), size);
  auto document = lessons::parseLessonFile(text);
  if (!document) return 0;
  const pugi::xml_node root = (*document)->document_element();
  (void)lessons::checkParagraphs(root);
  for (pugi::xml_node p = root.child("Paragraph"); p; p = p.next_sibling("Paragraph"))
    for (pugi::xml_node e : p.children()) (void)lessons::removeExtraSpaces(lessons::innerText(e));
  return 0;
}
