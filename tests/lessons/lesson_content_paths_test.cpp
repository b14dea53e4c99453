// A lesson's pictures and sounds lie in the folder of its data file, whatever the folder names
// the lesson screen is given.

#include <filesystem>
#include <fstream>

#include "lessons/LessonFixture.h"

namespace lesson_tests {
namespace {

using LessonContentPaths = LessonFixture;

TEST_F(LessonContentPaths, PicturesAreFoundBesideTheDataFileUnderOtherFolderNames) {
  LessonHanderl& h = openScreen();
  h.unitPrfexfileName = "part";
  h.LessonsDataSubFileName = "letter";
  const std::filesystem::path folder = root_ / "AppData/xml0/units/part1/letter1";
  std::filesystem::create_directories(folder);
  std::ofstream(folder / "data.xml") << lesson({paragraph("NRL", "h", {{"a"}})});
  std::filesystem::copy_file(HUROOF_SOURCE_DIR "/assets/AppData/xml0/units/unit1/lesson2/P_1_1.png",
                             folder / "P_1_1.png");
  h.StrartLesson("Unit", "Lesson");
  ASSERT_EQ(h.ImageForParagraphes_2D_List.size(), 1u);
  ASSERT_TRUE(h.ImageForParagraphes_2D_List[0][0]);
  EXPECT_EQ(h.ImageForParagraphes_2D_List[0][0].size().width, 512);
}

}  // namespace
}  // namespace lesson_tests
