// The packaged catalog file: what it lists replaces the built-in catalog, a damaged one is refused
// with the reason, and the packaged file lists both units of the alphabet.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "catalog/AppSettings.h"
#include "catalog/CatalogFile.h"
#include "catalog/iStaticVars.h"
#include "platform/store/Resources.h"

namespace {

// Gives the parser XML held in memory and the loader real files under a chosen resource root, then
// compares what comes out with exact lists. The parsing tests read only the returned value, which
// holds either the units or an error text. The loading tests look at the settings the loader
// changes, and both those settings and the resource root are shared by the whole process, so their
// fixture puts them back after each test.
const char* const TwoUnits = R"(<?xml version="1.0" encoding="utf-8"?>
<Catalog>
  <Unit name="حروف الهجاء 1"><Lesson name="حرف الألف" parts="1"/><Lesson name="حرف الباء"/></Unit>
  <Unit name="حروف الهجاء 2"><Lesson name="حرف الضاد" parts="2"/></Unit>
</Catalog>)";

TEST(CatalogFile, ReadsUnitsLessonsAndParts) {
  auto units = catalog::parseCatalog(TwoUnits);
  ASSERT_TRUE(units) << units.error();
  ASSERT_EQ(units->size(), 2u);
  EXPECT_EQ((*units)[0].name, "حروف الهجاء 1");
  EXPECT_EQ((*units)[0].lessons, (std::vector<std::string>{"حرف الألف", "حرف الباء"}));
  EXPECT_EQ((*units)[0].parts, (std::vector<int>{1, 1}));  // parts default to one
  EXPECT_EQ((*units)[1].parts, (std::vector<int>{2}));
}

TEST(CatalogFile, RefusesADamagedFile) {
  struct Case {
    const char* text;
    const char* reason;
  };
  std::string lessons, units;
  // The bound is inclusive, so this makes one lesson more than there are colours: with 21 colours,
  // i runs from 0 to 21 and gives 22 lessons, the smallest number that must be refused.
  for (std::size_t i = 0; i <= iStaticVars::LessonButtonColeres.size(); ++i)
    lessons += "<Lesson name='l'/>";
  for (std::size_t i = 0; i <= catalog::MaxCatalogUnits; ++i)
    units += "<Unit name='u'><Lesson name='l'/></Unit>";
  const std::string longUnit = "<Catalog><Unit name='u'>" + lessons + "</Unit></Catalog>";
  const std::string manyUnits = "<Catalog>" + units + "</Catalog>";
  // The cases keep bare pointers into longUnit and manyUnits, so both strings must stay alive and
  // unchanged until the loop below ends.
  const Case cases[] = {
      {"<Catalog><Unit name='u'><Lesson name='l'/>", "not well-formed"},
      // Its 22nd lesson had no button colour: the main screen threw at every start.
      {longUnit.c_str(), "has 22 lessons, more than the 21 lesson button colours"},
      {manyUnits.c_str(), "lists more than 100 units"},
      {"<Units/>", "no Catalog element"},
      {"<Catalog/>", "no unit"},
      {"<Catalog><Unit><Lesson name='l'/></Unit></Catalog>", "has no name"},
      {"<Catalog><Unit name='u'/></Catalog>", "has no lesson"},
      {"<Catalog><Unit name='u'><Lesson/></Unit></Catalog>", "lesson 1 has no name"},
      {"<Catalog><Unit name='u'><Lesson name='l' parts='0'/></Unit></Catalog>", "video parts"},
  };
  for (const Case& c : cases) {
    auto units = catalog::parseCatalog(c.text);
    ASSERT_FALSE(units) << c.text;
    // Only a part of the message is compared, so its other wording may change without breaking a
    // case.
    EXPECT_NE(units.error().find(c.reason), std::string::npos) << c.text << ": " << units.error();
  }
}

// The scope member gives each test its own current settings, so a catalog loaded by one test does
// not reach the next. builtIn_ is a separate value that loading leaves alone, which makes it the
// reference to compare with.
class PackagedCatalog : public ::testing::Test {
 protected:
  void TearDown() override { engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets"); }
  AppSettingsScope settings_;
  const AppSettings builtIn_;
};

TEST_F(PackagedCatalog, TheShippedFileListsBothUnitsAndKeepsUnitOneAsBuiltIn) {
  engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  ASSERT_TRUE(catalog::loadPackagedCatalog());
  ASSERT_EQ(iStaticVars::units.size(), 2u);
  EXPECT_EQ(iStaticVars::units[1], "حروف الهجاء 2");
  EXPECT_EQ(iStaticVars::lessonsNames[0], builtIn_.lessonsNames[0]);
  ASSERT_EQ(iStaticVars::lessonsNames[1].size(), 14u);
  EXPECT_EQ(iStaticVars::lessonsNames[1].front(), "حرف الضاد");
  EXPECT_EQ(iStaticVars::lessonsNames[1].back(), "حرف الياء");
  EXPECT_EQ(iStaticVars::lessonsVedioURLS[1].size(), 14u);
  // Every lesson it lists has its data file and its video.
  for (int u = 0; u < 2; ++u)
    for (int l = 0; l < 14; ++l) {
      EXPECT_TRUE(engine::Resources::find(lessonDataPath(u, l), engine::ResourceKind::Text))
          << u << " " << l;
      // Unit and lesson indexes start at 0 here but at 1 in the file name: u = 1 and l = 13 look
      // for AppData/videos/u2l14w1.
      const std::string video =
          "AppData/videos/u" + std::to_string(u + 1) + "l" + std::to_string(l + 1) + "w1";
      EXPECT_TRUE(engine::Resources::find(video, engine::ResourceKind::VideoClip)) << video;
    }
}

TEST_F(PackagedCatalog, WithoutTheFileOrWithADamagedOneTheBuiltInCatalogStays) {
  const auto root = std::filesystem::temp_directory_path() / "huroof-catalog-test";
  std::filesystem::create_directories(root / "AppData");
  engine::Resources::setRoot(root);
  // The folder has a fixed name, so a run that stopped early may have left its catalog behind;
  // without this removal the first load would not meet a missing file.
  std::filesystem::remove(root / "AppData" / "catalog.xml");
  EXPECT_FALSE(catalog::loadPackagedCatalog());
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // loader reads it. The XML is well-formed, and it is the unit without a lesson that gets it
  // refused.
  std::ofstream(root / "AppData" / "catalog.xml") << "<Catalog><Unit name='u'/></Catalog>";
  EXPECT_FALSE(catalog::loadPackagedCatalog());
  EXPECT_EQ(iStaticVars::units, builtIn_.units);
  EXPECT_EQ(iStaticVars::lessonsNames, builtIn_.lessonsNames);
  EXPECT_EQ(iStaticVars::lessonsVedioURLS, builtIn_.lessonsVedioURLS);
  std::filesystem::remove_all(root);
}

}  // namespace
