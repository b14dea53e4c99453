#pragma once
// The app's configuration and its catalog of content, by the names components and scripts use:
// each a view of its field in the current AppSettings, which holds the values.

#include <string>
#include <string_view>
#include <vector>

#include "catalog/AppSettings.h"
#include "catalog/Color32.h"
#include "platform/engine/Registry.h"

class iStaticVars {
 public:
  // The catalog.
  static inline std::vector<std::string>& units = AppSettings::current().units;
  static inline std::vector<std::vector<std::string>>& lessonsNames =
      AppSettings::current().lessonsNames;
  static inline std::vector<std::vector<std::vector<std::string>>>& lessonsVedioURLS =
      AppSettings::current().lessonsVedioURLS;
  static inline std::vector<Color32>& LessonButtonColeres =
      AppSettings::current().LessonButtonColeres;

  // The current position.
  static inline int& CurrentLessonID = AppSettings::current().CurrentLessonID;
  static inline int& CurrentUnitID = AppSettings::current().CurrentUnitID;
  // What scripts set: a unit of the catalog, a lesson of the current unit; others are refused.
  static bool SetCurrentUnitID(int id);
  static bool SetCurrentLessonID(int id);

  static inline std::string& XmlFolder = AppSettings::current().XmlFolder;
  static inline std::string& LessonsDataSubFileName = AppSettings::current().LessonsDataSubFileName;
  static inline std::string& unitPrfexfileName = AppSettings::current().unitPrfexfileName;
  static inline std::string& unitsFname = AppSettings::current().unitsFname;

  static inline bool& iS_OnLineVideos = AppSettings::current().iS_OnLineVideos;

  // Ad settings.
  static inline bool& IsTestAds = AppSettings::current().IsTestAds;
  static inline bool& AutoShowAdsBanner = AppSettings::current().AutoShowAdsBanner;
  static inline std::string& Id_Android_Banner_App = AppSettings::current().Id_Android_Banner_App;
  static inline std::string& Id_iOS_Banner_App = AppSettings::current().Id_iOS_Banner_App;
  static inline std::string& Id_Android_Interstitial_App =
      AppSettings::current().Id_Android_Interstitial_App;
  static inline std::string& Id_iOS_Interstitial_App =
      AppSettings::current().Id_iOS_Interstitial_App;
  static inline std::string& Id_Android_ReVideo_App = AppSettings::current().Id_Android_ReVideo_App;
  static inline std::string& Id_iOS_ReVideo_App = AppSettings::current().Id_iOS_ReVideo_App;
  static inline std::string& Id_Android_Banner_Test = AppSettings::current().Id_Android_Banner_Test;
  static inline std::string& Id_iOS_Banner_Test = AppSettings::current().Id_iOS_Banner_Test;
  static inline std::string& Id_Android_Interstitial_Test =
      AppSettings::current().Id_Android_Interstitial_Test;
  static inline std::string& Id_iOS_Interstitial_Test =
      AppSettings::current().Id_iOS_Interstitial_Test;
  static inline std::string& Id_Android_ReVideo_Test =
      AppSettings::current().Id_Android_ReVideo_Test;
  static inline std::string& Id_iOS_ReVideo_Test = AppSettings::current().Id_iOS_ReVideo_Test;
  static inline std::string& AdsTestDeviceId = AppSettings::current().AdsTestDeviceId;
  static inline std::string& AdsRequestKeyword = AppSettings::current().AdsRequestKeyword;
  static inline std::string& AdsChildDirectedTag = AppSettings::current().AdsChildDirectedTag;
  static inline std::string& BannerAdPosition = AppSettings::current().BannerAdPosition;
  static inline std::string& BannerAdSize = AppSettings::current().BannerAdSize;
  static inline int& BannerAddHight = AppSettings::current().BannerAddHight;
  static inline bool& ShowAds = AppSettings::current().ShowAds;
  static inline bool& AdsOffByParent = AppSettings::current().AdsOffByParent;
  static inline int& timeWithnonet = AppSettings::current().timeWithnonet;
  static bool SetTimeWithnonet(int frames);  // no fewer than none

  static void bind(engine::ClassBinder<iStaticVars>& b);
};

// The packaged-resource path of a lesson's data file from the catalog's settings, for unit and
// lesson ids: "AppData/xml0/units/unit1/lesson5/data" for 0 and 4 (catalog/ContentPaths.h).
std::string lessonDataPath(int unitId, int lessonId);
