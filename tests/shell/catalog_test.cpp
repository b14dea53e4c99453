/*
 * Checks the built-in catalog and settings that the main screen starts from, together with the
 * lesson path and the colour conversions that go with them. The tests read shared static values
 * directly, without a fixture or scene. They therefore hold only if other tests in the same
 * process put back what they change, as ShellFixture does for the unit, name and part lists.
 */
#include <gtest/gtest.h>

#include "catalog/iStaticVars.h"
#include "platform/engine/Registry.h"

namespace {

TEST(Catalog, DefaultUnitAndLessons) {
  ASSERT_EQ(iStaticVars::units, std::vector<std::string>{"حروف الهجاء 1"});
  ASSERT_EQ(iStaticVars::lessonsNames.size(), 1u);
  const auto& names = iStaticVars::lessonsNames[0];
  ASSERT_EQ(names.size(), 14u);
  EXPECT_EQ(names.front(), "حرف الألف");
  EXPECT_EQ(names[1], "حرف الباء");
  EXPECT_EQ(names.back(), "حرف الصاد");
}

// Each row is a unit and each number the count of parts in one lesson: the third row means four
// lessons with 5, 4, 4 and 3 parts. Eight units have part lists, though only one has a name and
// lesson titles.
TEST(Catalog, DefaultPartListsHaveTheGivenShape) {
  const std::vector<std::vector<std::size_t>> parts = {std::vector<std::size_t>(14, 1),
                                                       std::vector<std::size_t>(14, 1),
                                                       {5, 4, 4, 3},
                                                       {7, 7, 7, 2},
                                                       {4, 4},
                                                       {4, 4, 4, 3},
                                                       {4, 4, 4, 2, 3, 2},
                                                       {2, 2, 2, 2}};
  // The size checks are fatal because the loops below index both tables by the same numbers.
  ASSERT_EQ(iStaticVars::lessonsVedioURLS.size(), parts.size());
  for (std::size_t u = 0; u < parts.size(); ++u) {
    ASSERT_EQ(iStaticVars::lessonsVedioURLS[u].size(), parts[u].size()) << u;
    for (std::size_t l = 0; l < parts[u].size(); ++l) {
      const auto& list = iStaticVars::lessonsVedioURLS[u][l];
      // Each part must be "t"; a lesson whose list is "f" gets a disabled button on the main
      // screen.
      EXPECT_EQ(list, std::vector<std::string>(parts[u][l], "t")) << u << "/" << l;
    }
  }
}

TEST(Catalog, ColoursRepeatEverySeven) {
  ASSERT_EQ(iStaticVars::LessonButtonColeres.size(), 21u);
  for (std::size_t i = 0; i < 21; ++i) {
    EXPECT_EQ(iStaticVars::LessonButtonColeres[i], iStaticVars::LessonButtonColeres[i % 7]);
    EXPECT_EQ(iStaticVars::LessonButtonColeres[i].a, 255);
  }
  // Index 8 is the second colour of the second round, as 8 % 7 = 1.
  EXPECT_EQ(iStaticVars::LessonButtonColeres[8], (Color32{46, 188, 142, 255}));
  EXPECT_EQ(iStaticVars::LessonButtonColeres[6], (Color32{153, 153, 103, 255}));
  engine::Color c = iStaticVars::LessonButtonColeres[0].toColor();
  EXPECT_FLOAT_EQ(c.r, 251 / 255.f);
  EXPECT_FLOAT_EQ(c.b, 22 / 255.f);
}

TEST(Catalog, SettingsDefaults) {
  EXPECT_EQ(iStaticVars::CurrentUnitID, 0);
  EXPECT_EQ(iStaticVars::CurrentLessonID, 0);
  EXPECT_FALSE(iStaticVars::iS_OnLineVideos);
  EXPECT_FALSE(iStaticVars::ShowAds);
  EXPECT_FALSE(iStaticVars::IsTestAds);
  EXPECT_FALSE(iStaticVars::AutoShowAdsBanner);
  EXPECT_EQ(iStaticVars::BannerAddHight, 100);
  // Counted in frames: at 60 a second, 6000 frames put 100 seconds before a network check.
  EXPECT_EQ(iStaticVars::timeWithnonet, 6000);
  // Unit and lesson are passed from zero but numbered from one in the path, so (0, 4) gives
  // unit1/lesson5. The path carries no .xml extension.
  EXPECT_EQ(lessonDataPath(0, 4), "AppData/xml0/units/unit1/lesson5/data");
  EXPECT_EQ(lessonDataPath(0, 0), "AppData/xml0/units/unit1/lesson1/data");
}

TEST(Catalog, ColoursReadAndWriteAsFourIntegers) {
  using engine::ValueTraits;
  engine::Value v = ValueTraits<Color32>::to({1, 2, 3, 4});
  EXPECT_EQ(engine::toJson(v), "[1,2,3,4]");
  EXPECT_EQ(ValueTraits<Color32>::from(v), (Color32{1, 2, 3, 4}));
  // Too few channels, a channel above 255 or below 0, and a non-array each give no colour, rather
  // than a clamped or partial one.
  for (const char* bad : {"[1,2,3]", "[1,2,3,256]", "[-1,2,3,4]", "\"red\""})
    EXPECT_FALSE(ValueTraits<Color32>::from(*engine::parseJson(bad))) << bad;
}

}  // namespace
