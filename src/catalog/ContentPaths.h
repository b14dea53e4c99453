#pragma once
// Where the packaged content of a lesson lies: resource paths without extension. A lesson's
// folder is ROOT/UNITS/unitU/lessonL (the folder names from the catalog's settings, U and L the
// unit and lesson numbers, the ids plus one); in it "data" is the lesson file and "T" its opening
// sound, and for the paragraph p of a step, its sub-text s and a choice c (all 1-based) "S_p" is
// the paragraph's sound, "S_p_s" and "P_p_s" the sub-text's sound and picture, "S_p_s_c" and
// "P_p_s_c" the choice's. tools/asset_paths.py spells the same scheme for the content tools, and
// tests/catalog/content_paths_test.cpp holds the two to the same paths.

#include <string>
#include <string_view>

namespace catalog {

std::string lessonFolder(std::string_view root, std::string_view unitsFolder,
                         std::string_view unitPrefix, std::string_view lessonPrefix, int unitNumber,
                         int lessonNumber);
std::string dataFile(std::string_view lessonFolder);
std::string openingSound(std::string_view lessonFolder);
std::string paragraphSound(std::string_view lessonFolder, int p);
std::string subtextSound(std::string_view lessonFolder, int p, int s);
std::string subtextPicture(std::string_view lessonFolder, int p, int s);
std::string choiceSound(std::string_view lessonFolder, int p, int s, int c);
std::string choicePicture(std::string_view lessonFolder, int p, int s, int c);
// "AppData/videos/u1l3w2": part 2 of lesson 3 of unit 1.
std::string videoPart(int unitNumber, int lessonNumber, int partNumber);

}  // namespace catalog
