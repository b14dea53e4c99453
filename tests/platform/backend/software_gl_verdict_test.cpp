// The software-GL verdict an earlier start kept: for the same display, and not for ever.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "platform/backend/SoftwareGlProbe.h"
#include "platform/store/DataFolder.h"

namespace {

// Checks how a kept software-GL verdict is looked up: it answers for the display string it was
// stored under, not for another one, and stops answering once its file has grown too old. The
// fixture points the process-wide data folder at a temporary folder named after the random seed
// and the test, so the verdict is written and read there. The earlier path is saved before the
// switch and put back before the folder is removed.
class SoftwareGlVerdict : public testing::Test {
 protected:
  void SetUp() override {
    folder_ =
        std::filesystem::temp_directory_path() /
        ("huroof-gl-verdict-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
         "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    previous_ = engine::DataFolder::path();
    engine::DataFolder::setPath(folder_);
  }
  void TearDown() override {
    engine::DataFolder::setPath(previous_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path folder_, previous_;
};

TEST_F(SoftwareGlVerdict, HoldsForTheDisplayItWasFoundOnUntilItIsOld) {
  EXPECT_FALSE(engine::rememberedSoftwareGl("x11 :0 Screen 0"));  // never asked
  engine::rememberSoftwareGl("x11 :0 Screen 0");
  EXPECT_TRUE(engine::rememberedSoftwareGl("x11 :0 Screen 0"));
  EXPECT_FALSE(engine::rememberedSoftwareGl("x11 :1 Screen 0"));
  EXPECT_FALSE(engine::rememberedSoftwareGl("wayland wayland-0  DP-1"));

  const auto file = folder_ / "software-gl";
  // Backdating the file to one day past the limit replaces the wait. Age is judged by the file's
  // modification time, so remembering the same display again makes the verdict count once more.
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() -
                                             std::chrono::days(engine::SoftwareGlVerdictDays + 1));
  EXPECT_FALSE(engine::rememberedSoftwareGl("x11 :0 Screen 0"));  // asked again
  engine::rememberSoftwareGl("x11 :0 Screen 0");
  EXPECT_TRUE(engine::rememberedSoftwareGl("x11 :0 Screen 0"));
}

}  // namespace
