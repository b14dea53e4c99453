// Audio sources played by the mixer without a device: positions follow the engine's fixed step.

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/media/AudioFormat.h"
#include "platform/media/AudioSource.h"
#include "platform/media/Mixer.h"
#include "support/EngineFixture.h"

namespace {

using namespace engine;

class AudioSourceTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    media_test::useMediaAsResources();
    // Opened without a device, so only the engine's frames, or a test's own call of mix(), move
    // the voices on.
    Mixer::open(false);
    wav = loadAudioClip("sounds/tone_wav");     // 1.5 s
    shortClip = loadAudioClip("sounds/short");  // 0.25 s
    // A fatal failure here keeps the test body from running with a null clip.
    ASSERT_NE(wav, nullptr);
    ASSERT_NE(shortClip, nullptr);
  }
  void TearDown() override {
    Mixer::close();
    EngineFixture::TearDown();
  }

  // Builds a new scene with one source in it. The settings are made inside the builder, so
  // playOnAwake has its value before the scene starts. The reference belongs to that scene.
  AudioSource& sourceWith(AudioClipRef clip, bool playOnAwake = false) {
    SceneObject& o = sceneFrom([&](Scene& s) {
                       auto& source = s.root().addChild("Speaker").addComponent<AudioSource>();
                       source.playOnAwake = playOnAwake;
                       source.setClip(clip);
                     })
                         .root()
                         .child(0);
    return *o.getComponent<AudioSource>();
  }

  AudioClipRef wav;
  AudioClipRef shortClip;
};

TEST_F(AudioSourceTest, PositionFollowsTheFramesPlayed) {
  AudioSource& s = sourceWith(wav);
  EXPECT_FALSE(s.isPlaying()) << "playOnAwake off";
  s.play();
  EXPECT_TRUE(s.isPlaying());
  // The frames add up from step to step: 1, then 30, then 60 in all, which gives 1/60, 0.5 and 1.0
  // s.
  const struct {
    int frames;
    double seconds;
  } steps[] = {{1, 1.0 / 60}, {29, 0.5}, {30, 1.0}};
  for (const auto& step : steps) {
    frames(step.frames);
    // Whole sample frames: at most one frame short of the engine time.
    EXPECT_NEAR(s.time(), step.seconds, 1.5 / audio::SampleRate) << step.frames;
  }
  EXPECT_TRUE(s.isPlaying());
}

TEST_F(AudioSourceTest, PauseKeepsThePositionAndStopRewinds) {
  AudioSource& s = sourceWith(wav);
  s.play();
  frames(30);
  s.pause();
  frames(30);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.5);
  // Goes on from 0.5 s: six more frames add 0.1 s, and the 30 frames spent paused add nothing.
  s.play();
  frames(6);
  EXPECT_DOUBLE_EQ(s.time(), 0.6);
  s.stop();
  EXPECT_FALSE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  frames(3);
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
}

TEST_F(AudioSourceTest, SetPositionThenPlayStartsThere) {
  AudioSource& s = sourceWith(wav);
  s.setTime(1.25);
  EXPECT_DOUBLE_EQ(s.time(), 1.25);
  s.play();
  // 12 frames are 0.2 s, which ends at 1.45 s, short of the clip's 1.5 s, so the end does not
  // rewind it.
  frames(12);
  EXPECT_DOUBLE_EQ(s.time(), 1.45);
  s.setTime(-3);
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  s.setTime(99);
  EXPECT_DOUBLE_EQ(s.time(), 1.5) << "clamped to the length";
}

TEST_F(AudioSourceTest, EndOfClipStopsAndRewinds) {
  AudioSource& s = sourceWith(shortClip);  // 0.25 s = 15 frames at 60 fps
  s.play();
  frames(14);
  EXPECT_TRUE(s.isPlaying());
  // The 15th frame reaches 0.25 s exactly, and the source stops in that same frame, not one later.
  frames(1);
  EXPECT_FALSE(s.isPlaying());
  EXPECT_DOUBLE_EQ(s.time(), 0.0);
  s.play();
  EXPECT_TRUE(s.isPlaying()) << "plays again from the start";
}

TEST_F(AudioSourceTest, LoopingPlaysOn) {
  AudioSource& s = sourceWith(shortClip);
  s.setLoop(true);
  s.play();
  frames(20);
  EXPECT_TRUE(s.isPlaying());
  // 20 frames are 0.333 s; less one pass of 0.25 s, the position is 0.083 s into the second pass.
  EXPECT_NEAR(s.time(), 20.0 / 60 - 0.25, 1.0 / audio::SampleRate);
}

TEST_F(AudioSourceTest, SeveralSourcesPlayAtOnceAndEndOnTheirOwn) {
  Scene& scene = sceneFrom([&](Scene& sc) {
    for (int i = 0; i < 3; ++i) {
      auto& source = sc.root().addChild("S" + std::to_string(i)).addComponent<AudioSource>();
      source.playOnAwake = false;
      source.setClip(i == 0 ? shortClip : wav);
    }
  });
  // Looks the source up by the order in which the children were added, so index 0 is the one with
  // the short clip.
  auto at = [&](int i) { return scene.root().child(i).getComponent<AudioSource>(); };
  at(0)->play();
  at(1)->play();
  frames(6);
  at(2)->play();
  frames(12);  // 0.3 s: the short clip is over
  EXPECT_FALSE(at(0)->isPlaying());
  EXPECT_TRUE(at(1)->isPlaying());
  EXPECT_TRUE(at(2)->isPlaying());
  // The second source has played 6 + 12 = 18 frames, 0.3 s; the third started 6 frames later and
  // has 12, 0.2 s.
  EXPECT_DOUBLE_EQ(at(1)->time(), 0.3);
  EXPECT_DOUBLE_EQ(at(2)->time(), 0.2);
}

TEST_F(AudioSourceTest, MixSumsThePlayingSources) {
  // 100 frames of two channels, each sample 0.25, so any sample of the mix can be worked out by
  // hand.
  Samples constant(2 * 100, 0.25f);
  auto clip = std::make_shared<AudioClip>("dc", constant);
  Scene& scene = sceneFrom([&](Scene& sc) {
    for (const char* name : {"A", "B"}) {
      auto& source = sc.root().addChild(name).addComponent<AudioSource>();
      source.playOnAwake = false;
      source.setClip(clip);
    }
  });
  scene.root().child(0).getComponent<AudioSource>()->play();
  auto& b = *scene.root().child(1).getComponent<AudioSource>();
  b.setVolume(0.5f);
  b.play();
  std::vector<float> out(2 * 150, 0.0f);
  {
    // The mixer's lock is held around mix(), as in a device callback, and released by the end of
    // the block before the source is asked again.
    auto guard = Mixer::lock();
    Mixer::mix(out.data(), 150);
  }
  // A gives 0.25 at full volume and B 0.25 * 0.5 = 0.125, together 0.375. The next check reads the
  // right channel of frame 99, the last one with sound.
  EXPECT_FLOAT_EQ(out[0], 0.375f);
  EXPECT_FLOAT_EQ(out[2 * 99 + 1], 0.375f);
  EXPECT_FLOAT_EQ(out[2 * 100], 0.0f) << "both clips ended after 100 frames";
  // No engine frame has run: mix() itself moves the voices on and ends them.
  EXPECT_FALSE(b.isPlaying());
}

// The parent's volume scales every voice on top of its own volume, and stays within 0 and 1.
TEST_F(AudioSourceTest, TheMasterVolumeScalesEveryVoice) {
  Samples constant(2 * 100, 0.25f);
  auto clip = std::make_shared<AudioClip>("dc", constant);
  Scene& scene = sceneFrom([&](Scene& sc) {
    auto& source = sc.root().addChild("A").addComponent<AudioSource>();
    source.playOnAwake = false;
    source.setClip(clip);
  });
  auto& a = *scene.root().child(0).getComponent<AudioSource>();
  a.setVolume(0.5f);
  a.play();
  // The source alone gives 0.25 * 0.5 = 0.125; a master of 0.4 makes it 0.05. -1 counts as 0 and 3
  // as 1, so the last case also leaves the master volume at 1.
  const struct {
    float master, heard, out;
  } cases[] = {{1, 1, 0.125f}, {0.4f, 0.4f, 0.05f}, {0, 0, 0}, {-1, 0, 0}, {3, 1, 0.125f}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.master);
    Mixer::setMasterVolume(c.master);
    EXPECT_FLOAT_EQ(Mixer::masterVolume(), c.heard);
    // Five cases of 10 frames use 50 of the clip's 100, so a zero comes from the volume and not
    // from the clip's end.
    std::vector<float> out(2 * 10, 0.0f);
    {
      auto guard = Mixer::lock();
      Mixer::mix(out.data(), 10);
    }
    EXPECT_FLOAT_EQ(out[0], c.out);
    EXPECT_FLOAT_EQ(out[19], c.out);
  }
}

TEST_F(AudioSourceTest, PlayOnAwakeStartsWithTheScene) {
  AudioSource& s = sourceWith(wav, true);
  // No frame has run and play() was not called: the source already plays when the scene has been
  // made.
  EXPECT_TRUE(s.isPlaying());
  // The clone takes over the settings and shares the clip, but not the state of playing.
  auto copy = s.clone();
  auto& copied = static_cast<AudioSource&>(*copy);
  EXPECT_TRUE(copied.playOnAwake);
  EXPECT_EQ(copied.clip(), wav);
  EXPECT_FALSE(copied.isPlaying()) << "a copy has its own voice";
}

TEST_F(AudioSourceTest, UnloadedClipDoesNotPlayButAPlayingOneFinishes) {
  AudioSource& s = sourceWith(shortClip);
  s.play();
  shortClip->unloadAudioData();
  // 5 frames are a third of the clip, so the source would still be playing if nothing had been
  // unloaded.
  frames(5);
  EXPECT_TRUE(s.isPlaying()) << "the voice keeps its samples";
  s.stop();
  // stop() gave up the playing voice, and a new one would need the clip's samples, which are gone,
  // so play() starts nothing.
  s.play();
  EXPECT_FALSE(s.isPlaying());
}

}  // namespace
