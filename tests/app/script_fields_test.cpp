// What scripts may write of the app: the fields its scripts and tests set take their values, every
// other field is read-only, and a value out of range is refused with the value left as it was (a
// lesson past the unit's end, a fill rate over one).

#include <gtest/gtest.h>

#include <string>
#include <tuple>

#include "AppScenesFixture.h"
#include "catalog/iStaticVars.h"
#include "lessons/LessonHanderl.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/engine/Registry.h"
#include "video/NetChcker.h"

namespace {

using namespace engine;

// Writes fields by name through the registry, as a script would, and judges each write by its
// error text and by the value left behind. The fixture copies the static settings when it is
// built, loads the main screen so that its components can be found, and puts the copies back after
// the test.
class ScriptFields : public testing_support::AppScenesFixture {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(1);
  }
  // The settings live for the process: the next test starts from what this one found.
  void TearDown() override {
    // These assignments go straight to the statics, so no range check can refuse an old value and
    // their order does not matter.
    iStaticVars::CurrentUnitID = unit_;
    iStaticVars::CurrentLessonID = lesson_;
    iStaticVars::ShowAds = showAds_;
    iStaticVars::iS_OnLineVideos = online_;
    iStaticVars::lessonsVedioURLS = videos_;
    iStaticVars::timeWithnonet = noNetFrames_;
    NetChcker::ProbeAddress = probe_;
    // No copy is kept of the ad network's settings, so they return to their defaults here. The
    // refusal test counts on that: it expects a fill rate of 1.0, where the writable test leaves
    // 0.5.
    ads::SimulatedAdNetwork::resetSettings();
    AppScenesFixture::TearDown();
  }
  // Gives an empty string for an accepted write, else the registry's message. Text that does not
  // parse gets a message of its own, so a mistyped row fails its test and cannot pass for a
  // refusal.
  static std::string set(const std::string& field, const std::string& json) {
    auto value = parseJson(json);
    return value ? Registry::set(field, *value).error() : "not JSON: " + json;
  }

  // The initializers run as the fixture is constructed, before SetUp loads the scene, so they hold
  // what the test found.
  int unit_ = iStaticVars::CurrentUnitID, lesson_ = iStaticVars::CurrentLessonID;
  bool showAds_ = iStaticVars::ShowAds, online_ = iStaticVars::iS_OnLineVideos;
  decltype(iStaticVars::lessonsVedioURLS) videos_ = iStaticVars::lessonsVedioURLS;
  int noNetFrames_ = iStaticVars::timeWithnonet;
  std::string probe_ = NetChcker::ProbeAddress;
};

TEST_F(ScriptFields, WhatScriptsSetIsWritable) {
  // The rows run in order and their writes add up: unit 0 is chosen before lesson 13 is tried.
  const std::pair<const char*, const char*> cases[] = {
      {"NetChcker.ProbeAddress", "\"http://127.0.0.1:9/generate_204\""},
      {"iStaticVars.CurrentUnitID", "0"},
      {"iStaticVars.CurrentLessonID", "13"},
      {"iStaticVars.ShowAds", "false"},
      {"iStaticVars.iS_OnLineVideos", "true"},
      {"iStaticVars.lessonsVedioURLS", "[[[\"f\"]]]"},
      {"iStaticVars.timeWithnonet", "5"},
      {"SimulatedAdNetwork.fillRate", "0.5"},
      {"SimulatedAdNetwork.errorMode", "\"no-fill\""},
      {"SimulatedAdNetwork.loadSeconds", "1.5"},
      {"SimulatedAdNetwork.initSeconds", "0.0"},
      {"SimulatedAdNetwork.rewardSeconds", "2.5"},
      {"SimulatedAdNetwork.failShows", "true"},
  };
  for (const auto& [field, json] : cases) {
    SCOPED_TRACE(field);
    EXPECT_EQ(set(field, json), "");
    auto back = Registry::get(field);
    ASSERT_TRUE(back);
    // Both sides are printed by toJson, so a row's own spelling of a number, such as 0.0, makes no
    // difference.
    EXPECT_EQ(toJson(*back), toJson(*parseJson(json)));
  }
}

TEST_F(ScriptFields, OutOfRangeAndUndeclaredWritesAreRefusedAndChangeNothing) {
  // Set directly to valid values that no refused row writes, so a write that slipped through would
  // show in the checks at the end.
  iStaticVars::CurrentUnitID = 0;
  iStaticVars::CurrentLessonID = 2;
  LessonHanderl* lesson = SceneManager::current()->findComponent<LessonHanderl>();
  ASSERT_NE(lesson, nullptr);
  const int step = lesson->CurrentStep;
  // A size is the first index past the end: with 14 lessons the last is 13, and 14 must be
  // refused.
  const int units = static_cast<int>(iStaticVars::units.size());
  const int lessons = static_cast<int>(iStaticVars::lessonsNames[0].size());
  // Strings rather than char pointers, because some rows are built from temporaries that end with
  // this statement.
  const std::tuple<std::string, std::string, std::string> cases[] = {
      // The lesson's own position moves only by its operations (Next, Prev ...).
      {"LessonHanderl.CurrentStep", "99", "field \"LessonHanderl.CurrentStep\" is read-only"},
      {"LessonHanderl.TotalSteps", "0", "field \"LessonHanderl.TotalSteps\" is read-only"},
      {"iStaticVars.units", "[]", "field \"iStaticVars.units\" is read-only"},
      {"iStaticVars.CurrentLessonID", std::to_string(lessons),
       "value " + std::to_string(lessons) + " does not fit field \"iStaticVars.CurrentLessonID\""},
      {"iStaticVars.CurrentLessonID", "-1",
       "value -1 does not fit field \"iStaticVars.CurrentLessonID\""},
      {"iStaticVars.CurrentUnitID", std::to_string(units),
       "value " + std::to_string(units) + " does not fit field \"iStaticVars.CurrentUnitID\""},
      {"iStaticVars.timeWithnonet", "-1",
       "value -1 does not fit field \"iStaticVars.timeWithnonet\""},
      {"SimulatedAdNetwork.fillRate", "1.5",
       "value 1.5 does not fit field \"SimulatedAdNetwork.fillRate\""},
      {"SimulatedAdNetwork.errorMode", "\"offline\"",
       "value \"offline\" does not fit field \"SimulatedAdNetwork.errorMode\""},
      {"SimulatedAdNetwork.loadSeconds", "-0.5",
       "value -0.5 does not fit field \"SimulatedAdNetwork.loadSeconds\""},
  };
  for (const auto& [field, json, error] : cases) {
    SCOPED_TRACE(field);
    // The whole message is compared, which tells a read-only field from a value out of range.
    EXPECT_EQ(set(field, json), error);
  }
  EXPECT_EQ(lesson->CurrentStep, step);
  EXPECT_EQ(iStaticVars::CurrentUnitID, 0);
  EXPECT_EQ(iStaticVars::CurrentLessonID, 2);
  EXPECT_EQ(iStaticVars::units.size(), std::size_t(units));
  EXPECT_EQ(ads::SimulatedAdNetwork::fillRate, 1.0);
  EXPECT_EQ(ads::SimulatedAdNetwork::errorMode, "");
  EXPECT_EQ(ads::SimulatedAdNetwork::loadSeconds, 0.5);
}

}  // namespace
