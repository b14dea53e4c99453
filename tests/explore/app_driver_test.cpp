// The explorer's driver against the real binary: probes made in one run, the scene loaded anew
// before each, each with its own dumps and trace lines, and a failing move that ends the run.

#include <gtest/gtest.h>

#include "explore/Driver.h"

namespace {

using namespace explore;

Move tap(const std::string& name) {
  return {"tap " + name, {"click " + name, "frames 20"}, name, {}};
}

TEST(AppDriverE2E, ProbesInOneRunEachStartFromTheSceneAndKeepTheirOwnDumps) {
  AppDriver driver({HUROOF_BINARY, {}, 1, 20});
  const std::vector<ProbeResult> results = driver.probe({
      {"DrawBoard", {tap("ShapesBTN")}, tap("ModeBTN5")},
      {"DrawBoard", {}, tap("BackToMainBTN")},
      {"DrawBoard", {}, tap("NoSuchButton")},
      {"DrawBoard", {}, tap("ModeBTN1")},
  });
  // The run ends at the move that failed; the probe after it is left for another run.
  ASSERT_EQ(results.size(), 3u);
  const SceneState shapes = readState(results[0].before);
  const SceneState picked = readState(results[0].after);
  EXPECT_TRUE(shapes.screens.contains("mode ModeBTN0"));  // the pencil, as the board opens
  EXPECT_TRUE(picked.screens.contains("mode ModeBTN5"));
  // The second probe starts from the board as it opens, not from the first one's shape.
  EXPECT_TRUE(readState(results[1].before).screens.contains("mode ModeBTN0"));
  EXPECT_EQ(readState(results[1].after).scene, "Main");
  EXPECT_EQ(results[0].failure, "");
  EXPECT_EQ(results[1].failure, "");
  EXPECT_NE(results[2].failure.find("no shown object named \"NoSuchButton\""), std::string::npos)
      << results[2].failure;
  EXPECT_FALSE(results[2].quit);
}

}  // namespace
