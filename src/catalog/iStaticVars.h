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
  static std::vector<std::string>& units;
  static std::vector<std::vector<std::string>>& lessonsNames;
  static std::vector<std::vector<std::vector<std::string>>>& lessonsVedioURLS;
  static std::vector<Color32>& LessonButtonColeres;

  // The current position.
  static int& CurrentLessonID;
  static int& CurrentUnitID;

  static std::string& XmlFolder;
  static std::string& LessonsDataSubFileName;
  static std::string& unitPrfexfileName;
  static std::string& unitsFname;

  static bool& iS_OnLineVideos;

  // Ad settings.
  static bool& IsTestAds;
  static bool& AutoShowAdsBanner;
  static std::string& Id_Android_Banner_App;
  static std::string& Id_iOS_Banner_App;
  static std::string& Id_Android_Interstitial_App;
  static std::string& Id_iOS_Interstitial_App;
  static std::string& Id_Android_ReVideo_App;
  static std::string& Id_iOS_ReVideo_App;
  static std::string& Id_Android_Banner_Test;
  static std::string& Id_iOS_Banner_Test;
  static std::string& Id_Android_Interstitial_Test;
  static std::string& Id_iOS_Interstitial_Test;
  static std::string& Id_Android_ReVideo_Test;
  static std::string& Id_iOS_ReVideo_Test;
  static std::string& AdsTestDeviceId;
  static std::string& AdsRequestKeyword;
  static std::string& AdsChildDirectedTag;
  static std::string& BannerAdPosition;
  static std::string& BannerAdSize;
  static int& BannerAddHight;
  static bool& ShowAds;
  static bool& AdsOffByParent;
  static int& timeWithnonet;

  static void bind(engine::ClassBinder<iStaticVars>& b);
};

// The packaged-resource path of a lesson's data file from content path settings and the unit and
// lesson numbers (the ids plus one): "AppData/xml0/units/unit1/lesson5/data" for 1 and 5 under the
// default settings. The lesson screen keeps copies of the settings, so it passes its own.
std::string lessonDataPath(std::string_view xmlFolder, std::string_view unitsFolder,
                           std::string_view unitPrefix, std::string_view lessonPrefix,
                           int unitNumber, int lessonNumber);
// The same from the catalog's settings, for unit and lesson ids.
std::string lessonDataPath(int unitId, int lessonId);
