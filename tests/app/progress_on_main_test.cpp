// The main screen shows the kept progress on the lesson buttons, and a parent resets it by holding
// the reset button beside the unit's title down for three seconds; a tap on it resets nothing.

#include <gtest/gtest.h>

#include <filesystem>

#include "AppScenesFixture.h"
#include "lessons/LessonProgress.h"
#include "platform/engine/Input.h"
#include "platform/store/DataFolder.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Text.h"
#include "support/RunApp.h"

namespace {

using namespace engine;
using lessons::LessonProgress;
using lessons::LessonRecord;

class ProgressOnMain : public testing_support::AppScenesFixture {
 protected:
  void SetUp() override {
    AppScenesFixture::SetUp();
    data_ = testing_support::makeTempDir("huroof-main-progress-");
    saved_ = DataFolder::path();
    DataFolder::setPath(data_);
    LessonProgress::load();
    LessonProgress::finish(0, 1, 2);
    LessonProgress::finish(0, 3, 3);
    ASSERT_TRUE(SceneManager::loadSceneNow("Main"));
    frames(2);
  }
  void TearDown() override {
    LessonProgress::reset();  // nothing kept for the next test
    DataFolder::setPath(saved_);
    std::filesystem::remove_all(data_);
    AppScenesFixture::TearDown();
  }
  // The stars shown on lesson button n (1-based), or "hidden".
  std::string stars(int n) const {
    SceneObject* o =
        SceneManager::current()->root().find("LessonButton" + std::to_string(n))->find("Stars");
    return o->activeInHierarchy() ? o->getComponent<Text>()->text() : "hidden";
  }
  // Holds the pointer on the reset button for `seconds`, then lets go.
  void holdReset(double seconds) {
    SceneObject* title = SceneManager::current()->root().find("ResetProgressBTN");
    const Rect r = Canvas::of(*title)->rectToWindow(title->getComponent<LayoutRect>()->worldRect());
    const Point centre{r.x + r.width / 2, r.y + r.height / 2};
    Input::pressPointer(centre);
    frames(static_cast<int>(seconds * 60));
    Input::releasePointer(centre);
    frames(2);
  }
  std::filesystem::path data_, saved_;
};

TEST_F(ProgressOnMain, LessonButtonsShowTheStarsOfFinishedLessons) {
  EXPECT_EQ(stars(1), "hidden");
  EXPECT_EQ(stars(2), "★★☆");
  EXPECT_EQ(stars(4), "★★★");
}

TEST_F(ProgressOnMain, HoldingTheResetThreeSecondsResetsIt) {
  holdReset(1);
  EXPECT_EQ(LessonProgress::of(0, 1), (LessonRecord{true, 2})) << "a short press is no reset";
  EXPECT_EQ(stars(2), "★★☆");
  holdReset(3.2);
  EXPECT_EQ(LessonProgress::of(0, 1), LessonRecord{});
  EXPECT_EQ(stars(2), "hidden");
  LessonProgress::load();
  EXPECT_EQ(LessonProgress::of(0, 3), LessonRecord{}) << "the reset is written";
}

}  // namespace
