#include "catalog/iStaticVars.h"

std::vector<std::string>& iStaticVars::units = AppSettings::current().units;
std::vector<std::vector<std::string>>& iStaticVars::lessonsNames =
    AppSettings::current().lessonsNames;
std::vector<std::vector<std::vector<std::string>>>& iStaticVars::lessonsVedioURLS =
    AppSettings::current().lessonsVedioURLS;
std::vector<Color32>& iStaticVars::LessonButtonColeres = AppSettings::current().LessonButtonColeres;
int& iStaticVars::CurrentLessonID = AppSettings::current().CurrentLessonID;
int& iStaticVars::CurrentUnitID = AppSettings::current().CurrentUnitID;
std::string& iStaticVars::XmlFolder = AppSettings::current().XmlFolder;
std::string& iStaticVars::LessonsDataSubFileName = AppSettings::current().LessonsDataSubFileName;
std::string& iStaticVars::unitPrfexfileName = AppSettings::current().unitPrfexfileName;
std::string& iStaticVars::unitsFname = AppSettings::current().unitsFname;
bool& iStaticVars::iS_OnLineVideos = AppSettings::current().iS_OnLineVideos;
bool& iStaticVars::IsTestAds = AppSettings::current().IsTestAds;
bool& iStaticVars::AutoShowAdsBanner = AppSettings::current().AutoShowAdsBanner;
std::string& iStaticVars::Id_Android_Banner_App = AppSettings::current().Id_Android_Banner_App;
std::string& iStaticVars::Id_iOS_Banner_App = AppSettings::current().Id_iOS_Banner_App;
std::string& iStaticVars::Id_Android_Interstitial_App =
    AppSettings::current().Id_Android_Interstitial_App;
std::string& iStaticVars::Id_iOS_Interstitial_App = AppSettings::current().Id_iOS_Interstitial_App;
std::string& iStaticVars::Id_Android_ReVideo_App = AppSettings::current().Id_Android_ReVideo_App;
std::string& iStaticVars::Id_iOS_ReVideo_App = AppSettings::current().Id_iOS_ReVideo_App;
std::string& iStaticVars::Id_Android_Banner_Test = AppSettings::current().Id_Android_Banner_Test;
std::string& iStaticVars::Id_iOS_Banner_Test = AppSettings::current().Id_iOS_Banner_Test;
std::string& iStaticVars::Id_Android_Interstitial_Test =
    AppSettings::current().Id_Android_Interstitial_Test;
std::string& iStaticVars::Id_iOS_Interstitial_Test =
    AppSettings::current().Id_iOS_Interstitial_Test;
std::string& iStaticVars::Id_Android_ReVideo_Test = AppSettings::current().Id_Android_ReVideo_Test;
std::string& iStaticVars::Id_iOS_ReVideo_Test = AppSettings::current().Id_iOS_ReVideo_Test;
std::string& iStaticVars::AdsTestDeviceId = AppSettings::current().AdsTestDeviceId;
std::string& iStaticVars::AdsRequestKeyword = AppSettings::current().AdsRequestKeyword;
std::string& iStaticVars::AdsChildDirectedTag = AppSettings::current().AdsChildDirectedTag;
std::string& iStaticVars::BannerAdPosition = AppSettings::current().BannerAdPosition;
std::string& iStaticVars::BannerAdSize = AppSettings::current().BannerAdSize;
int& iStaticVars::BannerAddHight = AppSettings::current().BannerAddHight;
bool& iStaticVars::ShowAds = AppSettings::current().ShowAds;
bool& iStaticVars::AdsOffByParent = AppSettings::current().AdsOffByParent;
int& iStaticVars::timeWithnonet = AppSettings::current().timeWithnonet;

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
