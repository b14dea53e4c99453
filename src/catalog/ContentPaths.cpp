/*
 * Joins folder names and numbers into resource paths with nothing checked or normalised.
 * lessonFolder's result is what the data, sound and picture functions expect as their first
 * argument, while videoPart stands apart with its own fixed root.
 */
#include "catalog/ContentPaths.h"

#include "platform/engine/Trace.h"

namespace catalog {

using engine::cat;

std::string lessonFolder(std::string_view root, std::string_view unitsFolder,
                         std::string_view unitPrefix, std::string_view lessonPrefix, int unitNumber,
                         int lessonNumber) {
  // Prefix and number are joined without a separator: "unit" with 1 and "lesson" with 5 end the
  // path in "/unit1/lesson5".
  return cat(root, "/", unitsFolder, "/", unitPrefix, unitNumber, "/", lessonPrefix, lessonNumber);
}

std::string dataFile(std::string_view lessonFolder) { return cat(lessonFolder, "/data"); }

std::string openingSound(std::string_view lessonFolder) { return cat(lessonFolder, "/T"); }

std::string paragraphSound(std::string_view lessonFolder, int p) {
  return cat(lessonFolder, "/S_", p);
}

std::string subtextSound(std::string_view lessonFolder, int p, int s) {
  // The underscore between the numbers keeps paths distinct: 1 and 12 give "S_1_12", 11 and 2 give
  // "S_11_2".
  return cat(lessonFolder, "/S_", p, "_", s);
}

std::string subtextPicture(std::string_view lessonFolder, int p, int s) {
  return cat(lessonFolder, "/P_", p, "_", s);
}

std::string choiceSound(std::string_view lessonFolder, int p, int s, int c) {
  return cat(lessonFolder, "/S_", p, "_", s, "_", c);
}

std::string choicePicture(std::string_view lessonFolder, int p, int s, int c) {
  return cat(lessonFolder, "/P_", p, "_", s, "_", c);
}

std::string videoPart(int unitNumber, int lessonNumber, int partNumber) {
  return cat("AppData/videos/u", unitNumber, "l", lessonNumber, "w", partNumber);
}

}  // namespace catalog
