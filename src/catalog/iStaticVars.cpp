#include "catalog/iStaticVars.h"

std::string lessonDataPath(std::string_view xmlFolder, std::string_view unitsFolder,
                           std::string_view unitPrefix, std::string_view lessonPrefix,
                           int unitNumber, int lessonNumber) {
  return engine::cat(xmlFolder, "/", unitsFolder, "/", unitPrefix, unitNumber, "/", lessonPrefix,
                     lessonNumber, "/data");
}

std::string lessonDataPath(int unitId, int lessonId) {
  using V = iStaticVars;
  return lessonDataPath(V::XmlFolder, V::unitsFname, V::unitPrfexfileName,
                        V::LessonsDataSubFileName, unitId + 1, lessonId + 1);
}

void iStaticVars::bind(engine::ClassBinder<iStaticVars>& b) {
  b.field("units", &units)
      .field("lessonsNames", &lessonsNames)
      .field("lessonsVedioURLS", &lessonsVedioURLS)
      .field("LessonButtonColeres", &LessonButtonColeres)
      .field("CurrentLessonID", &CurrentLessonID)
      .field("CurrentUnitID", &CurrentUnitID)
      .field("XmlFolder", &XmlFolder)
      .field("LessonsDataSubFileName", &LessonsDataSubFileName)
      .field("unitPrfexfileName", &unitPrfexfileName)
      .field("unitsFname", &unitsFname)
      .field("iS_OnLineVideos", &iS_OnLineVideos)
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
      .field("ShowAds", &ShowAds)
      .field("AdsOffByParent", &AdsOffByParent)
      .field("timeWithnonet", &timeWithnonet);
}
