// Sound decoded into clips: each format, the sound track of a video, bytes in memory, failures,
// and releasing the samples.

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioFormat.h"

namespace {

using namespace engine;

class AudioClipTest : public ::testing::Test {
 protected:
  void SetUp() override {
    media_test::useMediaAsResources();
    clearTraceHistory();
  }
};

struct Format {
  const char* path;
  double seconds;
  double tolerance;  // MP3 frames pad the end a little
};

TEST_F(AudioClipTest, EachFormatDecodesToItsLength) {
  const Format formats[] = {
      {"sounds/tone_wav", 1.5, 0.001},
      {"sounds/tone_ogg", 2.0, 0.001},
      {"sounds/tone_mp3", 1.0, 0.06},
      {"sounds/short", 0.25, 0.001},
  };
  for (const Format& f : formats) {
    SCOPED_TRACE(f.path);
    auto clip = AudioClip::fromResource(f.path);
    ASSERT_TRUE(clip) << clip.error();
    EXPECT_TRUE(clip->readyToPlay());
    EXPECT_NEAR(clip->length(), f.seconds, f.tolerance);
    EXPECT_EQ(clip->samples()->size(),
              static_cast<std::size_t>(clip->frameCount() * audio::Channels));
    float loudest = 0;
    for (float s : *clip->samples()) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.05f) << "the tone is there, not silence";
  }
}

TEST_F(AudioClipTest, SoundTrackOfAVideo) {
  auto clip = AudioClip::fromResource("videos/clip", ResourceKind::VideoClip);
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_NEAR(clip->length(), 3.0, 0.05);
}

TEST_F(AudioClipTest, DownloadedBytesDecodeLikeTheFile) {
  auto bytes = readWholeFile(media_test::mediaFolder() / "sounds" / "tone_ogg.ogg");
  ASSERT_TRUE(bytes);
  auto clip = AudioClip::fromBytes(std::move(*bytes), "web");
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_EQ(clip->name(), "web");
  EXPECT_EQ(clip->frameCount(), AudioClip::fromResource("sounds/tone_ogg")->frameCount());
}

TEST_F(AudioClipTest, FailuresSayWhy) {
  EXPECT_FALSE(AudioClip::fromResource("sounds/none"));
  EXPECT_FALSE(AudioClip::fromResource("pictures/pic", ResourceKind::Picture))
      << "a picture has no sound";
  for (const char* bad : {"bad.wav", "bad.ogg", "bad.mp3"}) {
    SCOPED_TRACE(bad);
    auto clip = AudioClip::fromFile(media_test::mediaFolder() / "broken" / bad);
    EXPECT_FALSE(clip);
    EXPECT_FALSE(clip.error().empty());
  }
  auto fromBytes = AudioClip::fromBytes("<html>not found</html>", "web");
  EXPECT_FALSE(fromBytes);
  EXPECT_FALSE(fromBytes.error().empty());
  EXPECT_FALSE(AudioClip::fromBytes("", "empty"));
}

TEST_F(AudioClipTest, LoadingAPackagedSoundIsSilentWhenMissingAndTracesWhenBroken) {
  EXPECT_NE(loadAudioClip("sounds/tone_wav"), nullptr);
  EXPECT_EQ(loadAudioClip("sounds/none"), nullptr);
  EXPECT_TRUE(traceHistory().empty());
  EXPECT_EQ(loadAudioClip("broken/bad"), nullptr);
  ASSERT_EQ(traceHistory().size(), 1u);
  EXPECT_TRUE(traceHistory()[0].starts_with("Sound could not be decoded: broken/bad ("));
}

TEST_F(AudioClipTest, UnloadingReleasesTheSamplesAndKeepsTheLength) {
  AudioClipRef clip = loadAudioClip("sounds/short");
  ASSERT_NE(clip, nullptr);
  std::weak_ptr<const Samples> samples = clip->samples();
  clip->unloadAudioData();
  EXPECT_FALSE(clip->readyToPlay());
  EXPECT_EQ(clip->samples(), nullptr);
  EXPECT_TRUE(samples.expired());
  EXPECT_NEAR(clip->length(), 0.25, 0.001);
}

}  // namespace
