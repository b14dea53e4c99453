#pragma once
// The app's settings and its catalog of content, as one value: made from the defaults and the
// command line (or settings file) once at start, and current for the run; a test makes a fresh one
// for each test. iStaticVars and the network check's settings are views of the current value under
// their own names; only the parent's settings are saved (ParentSettings).

#include <string>
#include <vector>

#include "catalog/Color32.h"

struct AppSettings {
  // The defaults, with the built-in catalog.
  AppSettings();

  // The catalog.
  std::vector<std::string> units;
  std::vector<std::vector<std::string>> lessonsNames;
  // Per unit, per lesson, one entry per video part; "f" first makes the lesson unavailable.
  std::vector<std::vector<std::vector<std::string>>> lessonsVedioURLS;
  std::vector<Color32> LessonButtonColeres;

  // The current position.
  int CurrentLessonID = 0;
  int CurrentUnitID = 0;

  // Where a lesson's data file lies in the packaged resources.
  std::string XmlFolder = "AppData/xml0";
  std::string LessonsDataSubFileName = "lesson";
  std::string unitPrfexfileName = "unit";
  std::string unitsFname = "units";

  bool iS_OnLineVideos = false;

  // Ad settings.
  bool IsTestAds = false;
  bool AutoShowAdsBanner = false;
  // FIXME: the publisher's own ad units are settings of the release build; these are
  // placeholders of the ad network's unit form.
  std::string Id_Android_Banner_App = "sim-app-pub-0000000000000000/0000000001";
  std::string Id_iOS_Banner_App = "sim-app-pub-0000000000000000/0000000002";
  std::string Id_Android_Interstitial_App = "sim-app-pub-0000000000000000/0000000003";
  std::string Id_iOS_Interstitial_App = "sim-app-pub-0000000000000000/0000000004";
  std::string Id_Android_ReVideo_App = "sim-app-pub-0000000000000000/0000000005";
  std::string Id_iOS_ReVideo_App = "sim-app-pub-0000000000000000/0000000006";
  // The ad network's published test units.
  std::string Id_Android_Banner_Test = "sim-app-pub-5550100000000000/1000000001";
  std::string Id_iOS_Banner_Test = "sim-app-pub-5550100000000000/1000000002";
  std::string Id_Android_Interstitial_Test = "sim-app-pub-5550100000000000/2000000001";
  std::string Id_iOS_Interstitial_Test = "sim-app-pub-5550100000000000/2000000002";
  std::string Id_Android_ReVideo_Test = "sim-app-pub-5550100000000000/3000000001";
  std::string Id_iOS_ReVideo_Test = "sim-app-pub-5550100000000000/3000000002";
  // The device that gets test ads beside the simulators, the keyword of interstitial requests,
  // and whether requests ask for child-directed treatment ("Unspecified", "True" or "False"): a
  // release for children sets "True".
  std::string AdsTestDeviceId = "2077EF9A63D2B398840261C8221A0C9B";
  std::string AdsRequestKeyword = "arabic-letters";
  std::string AdsChildDirectedTag = "Unspecified";
  // The ad SDK's banner position and size, by their names in the SDK.
  std::string BannerAdPosition = "Bottom";
  std::string BannerAdSize = "SmartBanner";
  int BannerAddHight = 100;
  bool ShowAds = false;
  // A parent switched ads off (the ad button, behind the parent's gate): nothing switches them
  // back on for the rest of the run.
  bool AdsOffByParent = false;
  int timeWithnonet = 6000;
  // The ad controller's frame-rate meter and status line, for whoever tunes the app: off for a
  // child.
  bool showFpsMeter = false;

  // What a parent sets in the parent's corner, kept between runs in its own file of the data
  // folder (ParentSettings): the video quality (0, 1, 2 for 360, 480, 720 lines), the loudness
  // of every sound (0 to 100, in hundredths of each sound's own) and the language of the corner's
  // list ("ar" or "en").
  int VideoQuality = 2;
  int SoundVolume = 100;
  std::string CornerLanguage = "ar";

  // The network check: a public page that answers quickly with an empty 204, and the longest a
  // check may block, connection included, in milliseconds.
  std::string ProbeAddress = "https://www.google.com/generate_204";
  int ProbeTimeoutMs = 3000;
  // The online video mode's links files: where they lie, and the longest a download may take.
  std::string DefaultPrePath = "http://127.0.0.1:8080/AssetBundle/you_tube_links/";
  int LinksFileTimeoutMs = 15000;
  // The longest the download of a web sound of the book may take.
  int WebSoundTimeoutMs = 30000;

  // The day the lessons count in, "YYYY-MM-DD"; empty: the local calendar's (lessons/ReviewDay.h).
  std::string Today;

  // The value in force. Its views are bound to it once, so making another value current copies
  // that value in (AppSettingsScope).
  static constexpr AppSettings& current() { return current_; }

 private:
  static AppSettings current_;
};

// Makes `settings` current for a scope: the program's run, or one test. The value current before
// comes back after.
class AppSettingsScope {
 public:
  explicit AppSettingsScope(AppSettings settings = {});
  ~AppSettingsScope();
  AppSettingsScope(const AppSettingsScope&) = delete;
  AppSettingsScope& operator=(const AppSettingsScope&) = delete;

 private:
  AppSettings previous_;
};
