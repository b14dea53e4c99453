// The app and the content tools (tools/asset_paths.py, which writes the packaged lessons) spell
// the same scheme of content paths: a table of paths made by both, compared.

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/ContentPaths.h"
#include "catalog/iStaticVars.h"

namespace {

// Makes every path twice, once by the C++ functions and once by a single generated Python program,
// and compares the two lists by position. The folder helper supplies the lesson folder from the
// app's settings, with units and lessons counted from 1. The order of the cases is the order of
// the printed lines, so each case must print exactly one line.
std::string folderOf(int unit, int lesson) {
  using V = iStaticVars;
  return catalog::lessonFolder(V::XmlFolder, V::unitsFname, V::unitPrfexfileName,
                               V::LessonsDataSubFileName, unit, lesson);
}

// The lines a Python program prints.
std::vector<std::string> runPython(const std::string& program) {
  // The shell takes everything between the single quotes literally, double quotes and newlines
  // included, so the program itself must not contain a single quote.
  const std::string command = "python3 -c '" + program + "'";
  FILE* pipe = popen(command.c_str(), "r");
  std::vector<std::string> lines;
  if (!pipe) return lines;
  char buffer[512];
  std::string out;
  while (std::fgets(buffer, sizeof buffer, pipe)) out += buffer;
  // Closing waits for Python to end and gives its exit status, so a failed import or call shows up
  // here. The lines are still returned, and the caller checks their number.
  EXPECT_EQ(pclose(pipe), 0) << out;
  std::istringstream in(out);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(ContentPaths, TheAppAndTheContentToolsNameTheSamePaths) {
  struct Case {
    int unit;
    std::string python;  // a call of tools/asset_paths.py for that unit
    std::string app;
  };
  const std::vector<Case> cases = {
      {1, "data_file(5)", catalog::dataFile(folderOf(1, 5))},
      {2, "data_file(14)", catalog::dataFile(folderOf(2, 14))},
      {1, "opening_sound(3)", catalog::openingSound(folderOf(1, 3))},
      {1, "paragraph_sound(3, 2)", catalog::paragraphSound(folderOf(1, 3), 2)},
      {2, "subtext_sound(7, 2, 11)", catalog::subtextSound(folderOf(2, 7), 2, 11)},
      {1, "subtext_picture(1, 4, 1)", catalog::subtextPicture(folderOf(1, 1), 4, 1)},
      {2, "choice_sound(9, 3, 2, 4)", catalog::choiceSound(folderOf(2, 9), 3, 2, 4)},
      {1, "choice_picture(12, 10, 1, 3)", catalog::choicePicture(folderOf(1, 12), 10, 1, 3)},
      {1, "video(3, 2)", catalog::videoPart(1, 3, 2)},
      {2, "video(14, 10)", catalog::videoPart(2, 14, 10)},
  };
  std::string program = "import sys; sys.path.insert(0, \"" HUROOF_SOURCE_DIR
                        "/tools\")\n"
                        "import asset_paths as a\n";
  // The Python calls take no unit, so it is set before each one. The extension is cut off because
  // the app's paths have none.
  for (const Case& c : cases)
    program += "a.set_unit(" + std::to_string(c.unit) + "); print(a." + c.python +
               ".relative_to(a.ASSETS).with_suffix(\"\"))\n";
  const std::vector<std::string> printed = runPython(program);
  ASSERT_EQ(printed.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i)
    EXPECT_EQ(printed[i], cases[i].app) << "unit " << cases[i].unit << ": " << cases[i].python;
  // A literal path guards against both sides changing in the same way, which the comparison above
  // would not notice.
  EXPECT_EQ(catalog::dataFile(folderOf(1, 5)), "AppData/xml0/units/unit1/lesson5/data");
}

}  // namespace
