/*
 * Guards the changes scripts make to the current position, publishes the settings to them and
 * builds a lesson's data path. The static members are references into the current AppSettings, so
 * a setter here changes the settings object itself. Choose the unit before the lesson, because a
 * lesson id is checked against the unit current at that moment.
 */
#include "catalog/iStaticVars.h"

#include "catalog/ContentPaths.h"

std::string lessonDataPath(int unitId, int lessonId) {
  using V = iStaticVars;
  // Ids count from 0 and folders from 1, hence the added ones. The path depends on the ids passed
  // in, not on the current position, and neither id is checked against the catalog.
  return catalog::dataFile(catalog::lessonFolder(V::XmlFolder, V::unitsFname, V::unitPrfexfileName,
                                                 V::LessonsDataSubFileName, unitId + 1,
                                                 lessonId + 1));
}

bool iStaticVars::SetCurrentUnitID(int id) {
  // A refused id leaves the current unit as it was. An accepted one does not touch
  // CurrentLessonID, which still holds the lesson chosen before.
  if (id < 0 || std::size_t(id) >= units.size()) return false;
  CurrentUnitID = id;
  return true;
}

bool iStaticVars::SetCurrentLessonID(int id) {
  // The unit must be tested before it is used as an index, since lessonsNames can have fewer
  // entries than units. With five names in the current unit, ids 0 to 4 pass and 5 is refused.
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
  // Taking the address of a reference member gives the address of the AppSettings field behind it,
  // so scripts and C++ code see the same value. The properties go through their setters, so their
  // range checks apply to scripts too.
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
