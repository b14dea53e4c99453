// Sound decoded into clips: each format, the sound track of a video, bytes in memory, failures,
// and releasing the samples.

#include <gtest/gtest.h>

#include <limits>

#include "MediaFixtures.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioClip.h"
#include "platform/media/AudioFormat.h"
#include "support/ProgramFolder.h"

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
    const Samples all = media_test::samplesOf(**clip);
    EXPECT_EQ(all.size(), static_cast<std::size_t>(clip->frameCount() * audio::Channels));
    float loudest = 0;
    for (float s : all) loudest = std::max(loudest, std::abs(s));
    EXPECT_GT(loudest, 0.05f) << "the tone is there, not silence";
  }
}

TEST_F(AudioClipTest, SoundTrackOfAVideo) {
  auto clip = AudioClip::fromResource("videos/clip", ResourceKind::VideoClip);
  ASSERT_TRUE(clip) << clip.error();
  EXPECT_NEAR(clip->length(), 3.0, 0.05);
}

// Bytes decode whole at once; a file's first part decodes at once and the rest in the background,
// into the very same samples.
TEST_F(AudioClipTest, DownloadedBytesDecodeLikeTheFile) {
  for (const char* name : {"tone_ogg.ogg", "tone_mp3.mp3", "long.ogg"}) {
    SCOPED_TRACE(name);
    auto bytes = readWholeFile(media_test::mediaFolder() / "sounds" / name);
    ASSERT_TRUE(bytes);
    auto whole = AudioClip::fromBytes(std::move(*bytes), "web");
    ASSERT_TRUE(whole) << whole.error();
    EXPECT_EQ(whole->name(), "web");
    EXPECT_TRUE(whole->samples()->complete());
    auto file = AudioClip::fromFile(media_test::mediaFolder() / "sounds" / name);
    ASSERT_TRUE(file) << file.error();
    const Samples fromFile = media_test::samplesOf(**file);
    EXPECT_EQ(fromFile.size(), static_cast<std::size_t>(whole->frameCount() * audio::Channels));
    EXPECT_TRUE(fromFile == media_test::samplesOf(**whole)) << "the same samples";
    EXPECT_EQ(file->frameCount(), whole->frameCount());
  }
}

// A long file is handed out with its first second decoded and the length its container declares;
// once decoded, the length is the decoded one.
TEST_F(AudioClipTest, ALongSoundIsHandedOutWithItsFirstPart) {
  AudioClipRef clip = loadAudioClip("sounds/long");
  ASSERT_NE(clip, nullptr);
  EXPECT_TRUE(clip->readyToPlay());
  EXPECT_GE(clip->samples()->frames(), audio::SampleRate);
  EXPECT_NEAR(clip->length(), 60.0, 0.001);
  clip->samples()->waitFor(std::numeric_limits<std::int64_t>::max());
  EXPECT_NEAR(clip->length(), 60.0, 0.001);
  EXPECT_EQ(clip->frameCount(), clip->samples()->frames());
}

// A file damaged after its first part plays what could be decoded, as a file decoded whole did.
TEST_F(AudioClipTest, ALongSoundCutShortEndsAtTheCut) {
  AudioClipRef clip = loadAudioClip("broken/cut_long");
  ASSERT_NE(clip, nullptr);
  const Samples all = media_test::samplesOf(*clip);
  EXPECT_NEAR(clip->length(), 24.0, 2.0);
  EXPECT_EQ(all.size(), static_cast<std::size_t>(clip->frameCount() * audio::Channels));
  EXPECT_TRUE(traceHistory().empty());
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

// An hour of MP3 at 8 kbit/s, 3.6 MB, decoded to 1.4 GB; ten hours ended the app. Bytes decode
// up to their bound and no further.
TEST_F(AudioClipTest, DownloadedBytesLongerThanTheBoundAreRefused) {
  const auto folder = media_test::mediaFolder() / "long_web";
  std::filesystem::create_directories(folder);
  const int bound = AudioClip::MaxDownloadedSeconds;
  for (const int seconds : {bound - 1, bound + 1, 3600}) {
    SCOPED_TRACE(seconds);
    const auto file = folder / (std::to_string(seconds) + ".mp3");
    testing_support::runTool(
        "ffmpeg -nostdin -y -loglevel error -f lavfi -i anullsrc=r=8000:cl=mono:d=" +
        std::to_string(seconds) + " -c:a libmp3lame -b:a 8k " + file.string());
    auto clip = AudioClip::fromBytes(*readWholeFile(file), "web");
    if (seconds < bound) {
      ASSERT_TRUE(clip) << clip.error();
      EXPECT_NEAR(clip->length(), seconds, 0.5);
    } else {
      ASSERT_FALSE(clip);
      EXPECT_EQ(clip.error(), "the sound is longer than 300 seconds");
    }
  }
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
  std::weak_ptr<const ClipSamples> samples = clip->samples();
  clip->unloadAudioData();
  EXPECT_FALSE(clip->readyToPlay());
  EXPECT_EQ(clip->samples(), nullptr);
  EXPECT_TRUE(samples.expired());
  EXPECT_NEAR(clip->length(), 0.25, 0.001);
}

}  // namespace
