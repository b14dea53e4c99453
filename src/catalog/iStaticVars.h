#pragma once
// The app's configuration and its catalog of content, process-wide. Every start of the app begins
// from these defaults; nothing here is saved.

#include <string>
#include <string_view>
#include <vector>

#include "catalog/Color32.h"
#include "platform/engine/Registry.h"

class iStaticVars {
 public:
  // The catalog.
  static std::vector<std::string> units;
  static std::vector<std::vector<std::string>> lessonsNames;
  // Per unit, per lesson, one entry per video part; "f" first makes the lesson unavailable.
  static std::vector<std::vector<std::vector<std::string>>> lessonsVedioURLS;
  static std::vector<Color32> LessonButtonColeres;

  // The current position.
  static int CurrentLessonID;
  static int CurrentUnitID;
  // What scripts set: a unit of the catalog, a lesson of the current unit; others are refused.
  static bool SetCurrentUnitID(int id);
  static bool SetCurrentLessonID(int id);

  // Where a lesson's data file lies in the packaged resources.
  static std::string XmlFolder;
  static std::string LessonsDataSubFileName;
  static std::string unitPrfexfileName;
  static std::string unitsFname;

  static bool iS_OnLineVideos;

  // Ad settings.
  static bool IsTestAds;
  static bool AutoShowAdsBanner;
  static std::string Id_Android_Banner_App;
  static std::string Id_iOS_Banner_App;
  static std::string Id_Android_Interstitial_App;
  static std::string Id_iOS_Interstitial_App;
  static std::string Id_Android_ReVideo_App;
  static std::string Id_iOS_ReVideo_App;
  static std::string Id_Android_Banner_Test;
  static std::string Id_iOS_Banner_Test;
  static std::string Id_Android_Interstitial_Test;
  static std::string Id_iOS_Interstitial_Test;
  static std::string Id_Android_ReVideo_Test;
  static std::string Id_iOS_ReVideo_Test;
  static std::string AdsTestDeviceId;
  static std::string AdsRequestKeyword;
  static std::string AdsChildDirectedTag;
  // The ad SDK's banner position and size, by their names in the SDK.
  static std::string BannerAdPosition;
  static std::string BannerAdSize;
  static int BannerAddHight;
  static bool ShowAds;
  // A parent switched ads off (the ad button, behind the parent's gate): nothing switches them
  // back on for the rest of the run.
  static bool AdsOffByParent;
  static int timeWithnonet;
  static bool SetTimeWithnonet(int frames);  // no fewer than none

  static void bind(engine::ClassBinder<iStaticVars>& b);
};

// The packaged-resource path of a lesson's data file from the catalog's settings, for unit and
// lesson ids: "AppData/xml0/units/unit1/lesson5/data" for 0 and 4 (catalog/ContentPaths.h).
std::string lessonDataPath(int unitId, int lessonId);
