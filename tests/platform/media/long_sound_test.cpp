// A long sound plays while the rest of it decodes in the background: it starts in the frame it is
// loaded in, engine time plays it the same in every run, the device never waits for it, and a
// sound replaced, released or stopped while it decodes neither plays on nor keeps decoding.

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "MediaFixtures.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/AudioSource.h"
#include "platform/media/BackgroundDecoding.h"
#include "platform/media/Mixer.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class LongSoundTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    media_test::useMediaAsResources();
    Mixer::open(false);
    static const Samples decodedWhole = [] {
      auto bytes = readWholeFile(media_test::mediaFolder() / "sounds/long.ogg");
      return media_test::samplesOf(**AudioClip::fromBytes(std::move(*bytes), "whole"));
    }();
    whole = &decodedWhole;
  }
  void TearDown() override {
    Mixer::close();
    EngineFixture::TearDown();
  }

  AudioSource& source() {
    Scene& scene = sceneFrom([](Scene& s) {
      s.root().addChild("Speaker").addComponent<AudioSource>().playOnAwake = false;
    });
    return *scene.root().child(0).getComponent<AudioSource>();
  }

  // What the device hears of `frames` frames, as its callback mixes them.
  static Samples deviceMix(std::int64_t frames) {
    Samples out(static_cast<std::size_t>(frames * audio::Channels), 0.0f);
    auto guard = Mixer::lock();
    Mixer::mix(out.data(), frames);
    return out;
  }

  // `frames` frames of the sound decoded whole, from frame `from` on.
  Samples wholeFrom(std::int64_t from, std::int64_t frames) const {
    auto begin = whole->begin() + from * audio::Channels;
    return Samples(begin, begin + frames * audio::Channels);
  }

  const Samples* whole = nullptr;
};

TEST_F(LongSoundTest, StartsInItsFrameAndPlaysTheSamplesOfTheWholeSound) {
  AudioSource& s = source();
  AudioClipRef clip = loadAudioClip("sounds/long");
  s.setClip(clip);
  s.play();
  EXPECT_TRUE(s.isPlaying()) << "in the frame it was loaded in";
  frames(600);
  // Engine time waited for the decoder where it had to: exactly ten seconds played.
  EXPECT_DOUBLE_EQ(s.time(), 10.0);
  const std::int64_t at = 10 * audio::SampleRate;
  clip->samples()->waitFor(at + audio::SampleRate);
  EXPECT_TRUE(deviceMix(audio::SampleRate) == wholeFrom(at, audio::SampleRate));
  EXPECT_TRUE(media_test::samplesOf(*clip) == *whole);
}

TEST_F(LongSoundTest, EngineTimeEndsItOnTheFrameAWholeClipEnds) {
  auto decodedWhole = std::make_shared<AudioClip>("whole", *whole);
  Scene& scene = sceneFrom([&](Scene& sc) {
    for (const char* name : {"Streamed", "Whole"})
      sc.root().addChild(name).addComponent<AudioSource>().playOnAwake = false;
  });
  AudioSource& streamed = *scene.root().child(0).getComponent<AudioSource>();
  AudioSource& wholeSource = *scene.root().child(1).getComponent<AudioSource>();
  streamed.setClip(loadAudioClip("sounds/long"));
  wholeSource.setClip(decodedWhole);
  // Far past what is decoded at once: the first step waits for the decoder to get there.
  for (AudioSource* s : {&streamed, &wholeSource}) {
    s->setTime(59.5);
    s->play();
  }
  int played = 0;
  while (wholeSource.isPlaying() && played < 100) {
    frames(1);
    ++played;
    EXPECT_EQ(streamed.isPlaying(), wholeSource.isPlaying()) << played;
    EXPECT_DOUBLE_EQ(streamed.time(), wholeSource.time()) << played;
  }
  EXPECT_EQ(played, 30);
  EXPECT_FALSE(streamed.isPlaying());
}

// The device's callback plays what is decoded and keeps its place where the decoder has not got
// to yet, whatever the decoder's pace.
TEST_F(LongSoundTest, TheDeviceNeverWaitsForTheDecoder) {
  AudioSource& s = source();
  AudioClipRef clip = loadAudioClip("sounds/long");
  s.setClip(clip);
  s.play();
  const std::int64_t asked = 30 * audio::SampleRate;
  const Samples heard = deviceMix(asked);
  const auto played = static_cast<std::int64_t>(std::llround(s.time() * audio::SampleRate));
  ASSERT_GE(played, audio::SampleRate) << "at least the first part";
  ASSERT_LE(played, asked);
  EXPECT_TRUE(std::equal(heard.begin(), heard.begin() + played * audio::Channels, whole->begin()));
  EXPECT_TRUE(std::all_of(heard.begin() + played * audio::Channels, heard.end(), [](float x) {
    return x == 0.0f;
  })) << "silence where nothing was decoded yet";
  EXPECT_TRUE(s.isPlaying());
  clip->samples()->waitFor(played + audio::SampleRate);
  EXPECT_TRUE(deviceMix(audio::SampleRate) == wholeFrom(played, audio::SampleRate))
      << "it goes on where it was";
}

TEST_F(LongSoundTest, ASoundReplacedOrReleasedWhileItDecodesStopsDecoding) {
  AudioSource& s = source();
  AudioClipRef clip = loadAudioClip("sounds/long");
  std::weak_ptr<const ClipSamples> samples = clip->samples();
  s.setClip(clip);
  s.play();
  frames(1);
  AudioClipRef shortClip = loadAudioClip("sounds/short");
  s.setClip(shortClip);
  clip.reset();
  // Nothing holds them now but the decoder while it is at its turn.
  EXPECT_TRUE(framesUntil([&] { return samples.expired(); }));
  EXPECT_TRUE(framesUntil([] { return soundsDecodingInBackground() == 0; }));
  s.play();
  // The short sound plays its 15 frames, and the long one never comes back.
  frames(14);
  EXPECT_TRUE(s.isPlaying());
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  frames(60);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.0);

  // A clip released at once, as the book does when it only checks that a page has a sound.
  std::weak_ptr<const ClipSamples> checked = loadAudioClip("sounds/long")->samples();
  EXPECT_TRUE(framesUntil([&] { return checked.expired(); }));
  EXPECT_TRUE(framesUntil([] { return soundsDecodingInBackground() == 0; }));
}

TEST_F(LongSoundTest, ASoundStoppedWhileItDecodesStaysSilentAndPlaysAgainFromItsStart) {
  AudioSource& s = source();
  AudioClipRef clip = loadAudioClip("sounds/long");
  s.setClip(clip);
  s.play();
  frames(2);
  s.stop();
  EXPECT_TRUE(framesUntil([&] { return clip->samples()->complete(); }));
  frames(30);
  EXPECT_FALSE(s.isPlaying()) << "the end of the decoding does not start it";
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  s.play();
  EXPECT_TRUE(deviceMix(1000) == wholeFrom(0, 1000));
}

// On the way out the decoding thread ends; what it had not decoded is not waited for.
TEST_F(LongSoundTest, StoppingTheBackgroundDecodingEndsUnfinishedSoundsWhereTheyAre) {
  AudioSource& s = source();
  AudioClipRef clip = loadAudioClip("sounds/long");
  s.setClip(clip);
  s.play();
  stopBackgroundDecoding();
  EXPECT_TRUE(clip->samples()->complete());
  EXPECT_EQ(soundsDecodingInBackground(), 0u);
  const std::int64_t kept = clip->samples()->frames();
  EXPECT_LE(kept, static_cast<std::int64_t>(whole->size() / audio::Channels));
  EXPECT_EQ(clip->frameCount(), kept);
  s.setTime(audio::secondsOf(kept) - 0.1);
  frames(7);
  EXPECT_FALSE(s.isPlaying()) << "it ends there, no frame waits for the rest";

  AudioClipRef again = loadAudioClip("sounds/long");
  EXPECT_TRUE(media_test::samplesOf(*again) == *whole) << "a later sound decodes in full";
}

}  // namespace
