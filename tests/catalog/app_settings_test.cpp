// The app's settings as one value: a scope makes a value current for everything that reads the
// settings under their old names (components, the network check, scripts), and the one before
// comes back after it.

#include <gtest/gtest.h>

#include <cstdint>

#include "catalog/AppSettings.h"
#include "catalog/iStaticVars.h"
#include "platform/engine/Registry.h"
#include "platform/engine/Value.h"
#include "video/NetChcker.h"

namespace {

TEST(AppSettingsTest, AScopeMakesItsValueCurrentUnderEveryNameAndTheOneBeforeComesBack) {
  AppSettingsScope outer;
  struct Bindings {
    Bindings() { engine::Registry::bindStatic<iStaticVars>("iStaticVars"); }
    ~Bindings() { engine::Registry::clear(); }
  } bindings;
  iStaticVars::CurrentUnitID = 1;  // as the next unit's button leaves it
  {
    AppSettings settings;
    settings.ProbeAddress = "http://127.0.0.1:9/probe";
    settings.lessonsNames = {{"one", "two"}};
    AppSettingsScope scope(settings);
    EXPECT_EQ(iStaticVars::CurrentUnitID, 0);
    EXPECT_EQ(iStaticVars::lessonsNames, settings.lessonsNames);
    EXPECT_EQ(NetChcker::ProbeAddress, "http://127.0.0.1:9/probe");
    ASSERT_TRUE(
        engine::Registry::set("iStaticVars.CurrentLessonID", engine::Value(std::int64_t{1})));
    EXPECT_EQ(AppSettings::current().CurrentLessonID, 1);
    auto seen = engine::Registry::get("iStaticVars.lessonsNames");
    ASSERT_TRUE(seen);
    EXPECT_EQ(engine::toJson(*seen), R"([["one","two"]])");
  }
  EXPECT_EQ(iStaticVars::CurrentUnitID, 1);
  EXPECT_EQ(iStaticVars::CurrentLessonID, 0);
  EXPECT_EQ(NetChcker::ProbeAddress, AppSettings{}.ProbeAddress);
  EXPECT_EQ(iStaticVars::lessonsNames, AppSettings{}.lessonsNames);
}

}  // namespace
