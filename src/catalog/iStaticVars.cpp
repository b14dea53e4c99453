#include "catalog/iStaticVars.h"

#include <initializer_list>

#include "catalog/ContentPaths.h"

namespace {

// Part lists of one unit, every entry "t", from the number of parts of each lesson.
std::vector<std::vector<std::string>> unitParts(std::initializer_list<int> partsPerLesson) {
  std::vector<std::vector<std::string>> unit;
  for (int parts : partsPerLesson) unit.emplace_back(parts, "t");
  return unit;
}

std::vector<Color32> threeTimes(std::initializer_list<Color32> colours) {
  std::vector<Color32> out;
  for (int i = 0; i < 3; ++i) out.insert(out.end(), colours);
  return out;
}

}  // namespace

std::vector<std::string> iStaticVars::units{"حروف الهجاء 1"};
std::vector<std::vector<std::string>> iStaticVars::lessonsNames{{
    "حرف الألف",
    "حرف الباء",
    "حرف التاء",
    "حرف الثاء",
    "حرف الجيم",
    "حرف الحاء",
    "حرف الخاء",
    "حرف الدال",
    "حرف الذال",
    "حرف الراء",
    "حرف الزاي",
    "حرف السين",
    "حرف الشين",
    "حرف الصاد",
}};
std::vector<std::vector<std::vector<std::string>>> iStaticVars::lessonsVedioURLS{
    unitParts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
    unitParts({1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}),
    unitParts({5, 4, 4, 3}),
    unitParts({7, 7, 7, 2}),
    unitParts({4, 4}),
    unitParts({4, 4, 4, 3}),
    unitParts({4, 4, 4, 2, 3, 2}),
    unitParts({2, 2, 2, 2}),
};
std::vector<Color32> iStaticVars::LessonButtonColeres = threeTimes({
    {251, 214, 22, 255},
    {46, 188, 142, 255},
    {237, 93, 84, 255},
    {25, 178, 235, 255},
    {150, 54, 250, 255},
    {254, 103, 0, 255},
    {153, 153, 103, 255},
});

int iStaticVars::CurrentLessonID = 0;
int iStaticVars::CurrentUnitID = 0;

std::string iStaticVars::XmlFolder = "AppData/xml0";
std::string iStaticVars::LessonsDataSubFileName = "lesson";
std::string iStaticVars::unitPrfexfileName = "unit";
std::string iStaticVars::unitsFname = "units";

bool iStaticVars::iS_OnLineVideos = false;

bool iStaticVars::IsTestAds = false;
bool iStaticVars::AutoShowAdsBanner = false;
// FIXME: the publisher's own ad units are settings of the release build; these are placeholders
// of the ad network's unit form.
std::string iStaticVars::Id_Android_Banner_App = "sim-app-pub-0000000000000000/0000000001";
std::string iStaticVars::Id_iOS_Banner_App = "sim-app-pub-0000000000000000/0000000002";
std::string iStaticVars::Id_Android_Interstitial_App = "sim-app-pub-0000000000000000/0000000003";
std::string iStaticVars::Id_iOS_Interstitial_App = "sim-app-pub-0000000000000000/0000000004";
std::string iStaticVars::Id_Android_ReVideo_App = "sim-app-pub-0000000000000000/0000000005";
std::string iStaticVars::Id_iOS_ReVideo_App = "sim-app-pub-0000000000000000/0000000006";
// The ad network's published test units.
std::string iStaticVars::Id_Android_Banner_Test = "sim-app-pub-5550100000000000/1000000001";
std::string iStaticVars::Id_iOS_Banner_Test = "sim-app-pub-5550100000000000/1000000002";
std::string iStaticVars::Id_Android_Interstitial_Test = "sim-app-pub-5550100000000000/2000000001";
std::string iStaticVars::Id_iOS_Interstitial_Test = "sim-app-pub-5550100000000000/2000000002";
std::string iStaticVars::Id_Android_ReVideo_Test = "sim-app-pub-5550100000000000/3000000001";
std::string iStaticVars::Id_iOS_ReVideo_Test = "sim-app-pub-5550100000000000/3000000002";
// The device that gets test ads beside the simulators, the keyword of interstitial requests, and
// whether requests ask for child-directed treatment ("Unspecified", "True" or "False"): a release
// for children sets "True".
std::string iStaticVars::AdsTestDeviceId = "2077EF9A63D2B398840261C8221A0C9B";
std::string iStaticVars::AdsRequestKeyword = "arabic-letters";
std::string iStaticVars::AdsChildDirectedTag = "Unspecified";
std::string iStaticVars::BannerAdPosition = "Bottom";
std::string iStaticVars::BannerAdSize = "SmartBanner";
int iStaticVars::BannerAddHight = 100;
bool iStaticVars::ShowAds = false;
bool iStaticVars::AdsOffByParent = false;
int iStaticVars::timeWithnonet = 6000;

std::string lessonDataPath(int unitId, int lessonId) {
  using V = iStaticVars;
  return catalog::dataFile(catalog::lessonFolder(V::XmlFolder, V::unitsFname, V::unitPrfexfileName,
                                                 V::LessonsDataSubFileName, unitId + 1,
                                                 lessonId + 1));
}

bool iStaticVars::SetCurrentUnitID(int id) {
  if (id < 0 || std::size_t(id) >= units.size()) return false;
  CurrentUnitID = id;
  return true;
}

bool iStaticVars::SetCurrentLessonID(int id) {
  if (id < 0 || std::size_t(CurrentUnitID) >= lessonsNames.size() ||
      std::size_t(id) >= lessonsNames[CurrentUnitID].size())
    return false;
  CurrentLessonID = id;
  return true;
}

bool iStaticVars::SetTimeWithnonet(int frames) {
  if (frames < 0) return false;
  timeWithnonet = frames;
  return true;
}

void iStaticVars::bind(engine::ClassBinder<iStaticVars>& b) {
  using engine::Access;
  b.field("units", &units)
      .field("lessonsNames", &lessonsNames)
      .field("lessonsVedioURLS", &lessonsVedioURLS, Access::Writable)
      .field("LessonButtonColeres", &LessonButtonColeres)
      .property("CurrentLessonID", &CurrentLessonID, &SetCurrentLessonID)
      .property("CurrentUnitID", &CurrentUnitID, &SetCurrentUnitID)
      .field("XmlFolder", &XmlFolder)
      .field("LessonsDataSubFileName", &LessonsDataSubFileName)
      .field("unitPrfexfileName", &unitPrfexfileName)
      .field("unitsFname", &unitsFname)
      .field("iS_OnLineVideos", &iS_OnLineVideos, Access::Writable)
      .field("IsTestAds", &IsTestAds)
      .field("AutoShowAdsBanner", &AutoShowAdsBanner)
      .field("Id_Android_Banner_App", &Id_Android_Banner_App)
      .field("Id_iOS_Banner_App", &Id_iOS_Banner_App)
      .field("Id_Android_Interstitial_App", &Id_Android_Interstitial_App)
      .field("Id_iOS_Interstitial_App", &Id_iOS_Interstitial_App)
      .field("Id_Android_ReVideo_App", &Id_Android_ReVideo_App)
      .field("Id_iOS_ReVideo_App", &Id_iOS_ReVideo_App)
      .field("Id_Android_Banner_Test", &Id_Android_Banner_Test)
      .field("Id_iOS_Banner_Test", &Id_iOS_Banner_Test)
      .field("Id_Android_Interstitial_Test", &Id_Android_Interstitial_Test)
      .field("Id_iOS_Interstitial_Test", &Id_iOS_Interstitial_Test)
      .field("Id_Android_ReVideo_Test", &Id_Android_ReVideo_Test)
      .field("Id_iOS_ReVideo_Test", &Id_iOS_ReVideo_Test)
      .field("AdsTestDeviceId", &AdsTestDeviceId)
      .field("AdsRequestKeyword", &AdsRequestKeyword)
      .field("AdsChildDirectedTag", &AdsChildDirectedTag)
      .field("BannerAdPosition", &BannerAdPosition)
      .field("BannerAdSize", &BannerAdSize)
      .field("BannerAddHight", &BannerAddHight)
      .field("ShowAds", &ShowAds, Access::Writable)
      .field("AdsOffByParent", &AdsOffByParent)
      .property("timeWithnonet", &timeWithnonet, &SetTimeWithnonet);
}
