// How many threads a playing video costs: its decoding thread, and ffmpeg's own only for pictures
// larger than 720p. ffmpeg's automatic choice was a thread per core, each holding its own copy of
// the decoder's pictures, for clips one thread decodes far faster than they play.

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>

#include "MediaFixtures.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"
#include "support/EngineFixture.h"
#include "support/ProgramFolder.h"

namespace {

using namespace engine;

std::ptrdiff_t threadsOfThisProcess() {
  return std::distance(std::filesystem::directory_iterator("/proc/self/task"),
                       std::filesystem::directory_iterator());
}

class VideoDecodingThreadsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    media_test::useMediaAsResources();
    Mixer::open(false);
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Mixer::close();
  }
};

TEST_F(VideoDecodingThreadsTest, APlayingClipAddsThreadsForItsPictureSizeOnly) {
  const auto large = media_test::mediaFolder() / "videos/large.mp4";
  if (!std::filesystem::exists(large))
    testing_support::runTool(
        "ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=1920x1080:rate=30 "
        "-frames:v 15 -c:v libx264 -preset ultrafast -pix_fmt yuv420p " +
        large.string());
  Scene& scene = sceneFrom(
      [](Scene& s) { s.root().addChild("Video").addComponent<VideoPlayer>().playOnAwake = false; });
  VideoPlayer& player = *scene.root().child(0).getComponent<VideoPlayer>();
  const struct {
    const char* clip;
    std::ptrdiff_t added;  // the decoder's own thread and ffmpeg's
  } cases[] = {{"videos/clip", 1}, {"videos/large", 3}, {"videos/clip", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.clip);
    const auto before = threadsOfThisProcess();
    player.setClip(loadVideoClip(c.clip));
    player.play();
    frames(4);
    ASSERT_TRUE(player.isPlaying());
    ASSERT_GT(player.frame(), 0);
    EXPECT_EQ(threadsOfThisProcess() - before, c.added);
    player.stop();
    EXPECT_EQ(threadsOfThisProcess(), before) << "every decoding thread ends with the video";
  }
}

}  // namespace
