// The video player headless: frames follow the engine's fixed step, its sound track follows its
// pictures, seeking, the end of a clip, refused addresses and sources that do not open.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "MediaFixtures.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/store/Resources.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramFolder.h"

namespace {

using namespace engine;

// Drives one headless VideoPlayer through its public calls and checks the picture number, texture,
// sound and trace lines that result. SetUp builds a scene with a single idle player, and a test
// then gives it a source, starts it and steps the engine with frames(). Sixty steps make a second
// and the main clip has 30 pictures a second, so most expected numbers are half the steps run.
// Sound is checked by pulling samples from the mixer by hand, failures by comparing the trace
// history. Expected lines usually match the whole history, so an extra line fails a test too.
class VideoPlayerTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    media_test::useMediaAsResources();
    Mixer::open(false);
    // playOnAwake is cleared inside the builder, before the scene starts; set afterwards it would
    // come too late to keep the player idle.
    Scene& scene = sceneFrom([](Scene& s) {
      s.root().addChild("Video").addComponent<VideoPlayer>().playOnAwake = false;
    });
    // The scene owns the player; this pointer is only borrowed and is looked up anew for every
    // test.
    player = scene.root().child(0).getComponent<VideoPlayer>();
  }
  void TearDown() override {
    // The reverse of SetUp: the engine is torn down while the mixer is still open.
    EngineFixture::TearDown();
    Mixer::close();
  }

  VideoPlayer* player = nullptr;
};

TEST_F(VideoPlayerTest, FrameCountOfTheClip) {
  player->setClip(loadVideoClip("videos/clip"));
  // Setting a clip does not open it, so the count reads 0 until prepare() has been asked for and
  // waited on.
  EXPECT_EQ(player->frameCount(), 0) << "not known before the clip is open";
  player->prepare();
  ASSERT_TRUE(player->waitUntilPrepared());
  EXPECT_TRUE(player->isPrepared());
  EXPECT_EQ(player->frameCount(), 90);
  EXPECT_DOUBLE_EQ(player->frameRate(), 30.0);
  // Preparing only opens the clip; it must not start it.
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, A30FpsClipShowsHalfTheFramesOfA60FpsRun) {
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  // The reference is taken before the first step, so the size checks below read what the player
  // holds at that moment.
  const TextureRef& texture = player->texture();
  int done = 0;
  // These are totals since play(), hence the n - done steps each time. Whole-number halving gives
  // the picture: 1 step shows 0, 2 and 3 show 1, 31 shows 15 and 121 shows 60.
  for (int n : {1, 2, 3, 31, 60, 121}) {
    frames(n - done);
    done = n;
    EXPECT_EQ(player->frame(), n / 2) << "after " << n << " frames";
    EXPECT_EQ(texture->width, 320);
    EXPECT_EQ(texture->height, 240);
    EXPECT_EQ(texture->pixels.size(), 320u * 240u * 4u);
  }
  EXPECT_TRUE(player->isPlaying());
}

TEST_F(VideoPlayerTest, ThePictureChangesWithTheFrame) {
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  frames(1);
  // A copy of the bytes, so that the first picture is still there to compare with once the player
  // has moved on.
  const auto first = player->texture()->pixels;
  const auto version = player->texture()->version;
  frames(2);  // frame 1
  EXPECT_GT(player->texture()->version, version);
  EXPECT_NE(player->texture()->pixels, first) << "the test pattern moves";
}

TEST_F(VideoPlayerTest, SeekShowsTheFrameAskedForAndPlaysOnFromThere) {
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  frames(10);
  // Jumps forward, back, to the very start and to the last of the 90 pictures, as each direction
  // may need different work from the decoder.
  for (std::int64_t target : {45, 7, 0, 89}) {
    player->setFrame(target);
    // The new number is reported at once, before any step has run; the check after the next step
    // shows that decoding did not move it.
    EXPECT_EQ(player->frame(), target);
    frames(1);
    EXPECT_EQ(player->frame(), target) << "the picture of the frame asked for";
  }
  player->setFrame(30);
  // The count starts afresh at the sought picture: 30 + 21 / 2 = 40.
  frames(21);
  EXPECT_EQ(player->frame(), 40);
}

// The loudest of the next 10 ms of the mix, which they leave played.
float loudestOfTheNextMix() {
  // 480 sample pairs, left and right interleaved, are 10 ms at 48000 a second.
  std::vector<float> out(480 * 2, 0.0f);
  // Held until the function returns, so the mix runs with the mixer locked.
  auto guard = Mixer::lock();
  Mixer::mix(out.data(), 480);
  float loudest = 0;
  for (float sample : out) loudest = std::max(loudest, std::abs(sample));
  return loudest;
}

// The clip's sound is silent for 1.5 s, then a tone: what plays is where its picture is.
TEST_F(VideoPlayerTest, TheSoundTrackPlaysWithThePicturesThroughSeeksAndPauses) {
  player->setClip(loadVideoClip("videos/late_tone"));
  player->play();
  // The cases run in order on one player and each starts where the one before left it: "resumed"
  // needs the pause before it, and "playing on in it" needs the seek. Reordering them changes what
  // is heard.
  const struct {
    const char* what;
    std::function<void()> act;
    bool heard;
  } cases[] = {
      {"playing from the start", [&] { frames(30); }, false},
      {"a seek into the tone", [&] { player->setFrame(60), frames(2); }, true},
      {"playing on in it", [&] { frames(20); }, true},
      {"a seek back before it", [&] { player->setFrame(10), frames(2); }, false},
      {"paused in the tone", [&] { player->setFrame(60), frames(2), player->pause(), frames(2); },
       false},
      {"resumed", [&] { player->play(), frames(2); }, true},
      {"past the end", [&] { frames(120); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    c.act();
    const float loudest = loudestOfTheNextMix();
    // The two bounds lie far apart, so a faint remainder of the tone after a seek or a pause fails
    // as surely as a missing tone does.
    if (c.heard)
      EXPECT_GT(loudest, 0.3f);
    else
      EXPECT_LT(loudest, 0.01f);
  }
  // The last case ran 120 steps, two seconds, from inside the tone, which took the player past the
  // end of the clip.
  EXPECT_FALSE(player->isPlaying());
}

TEST_F(VideoPlayerTest, SeekBeyondTheEndIsClampedAndPausedPlayerShowsTheSoughtFrame) {
  player->setClip(loadVideoClip("videos/clip"));
  player->prepare();
  ASSERT_TRUE(player->waitUntilPrepared());
  // The count is 90 and pictures are numbered from 0, so 90 is one too far and becomes 89.
  player->setFrame(player->frameCount());  // a drag past the bar's right edge
  EXPECT_EQ(player->frame(), 89);
  player->setFrame(20);
  // The player was never started, so five steps must leave it on picture 20 while still bringing
  // that picture into the texture.
  frames(5);
  EXPECT_EQ(player->frame(), 20);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->texture()->width, 320);
}

TEST_F(VideoPlayerTest, EndOfClipStopsOnTheLastFrameOrLoops) {
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  // 90 pictures last 180 steps; the five beyond them show that the player stays on picture 89
  // rather than wrapping or clearing.
  frames(185);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 89);

  player->isLooping = true;
  // stop() rewinds, so the 190 steps below are counted from picture 0: 190 - 180 = 10 steps into
  // the second round, which is picture 5.
  player->stop();
  player->play();
  frames(190);  // the clip restarts after 180 frames (3 s), then plays 10 more
  EXPECT_TRUE(player->isPlaying());
  EXPECT_EQ(player->frame(), 5);
}

TEST_F(VideoPlayerTest, StopRewindsAndPlayStartsAgain) {
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  frames(20);
  player->stop();
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->frame(), 0);
  // Stopping rewinds but keeps what is known of the clip, so the count does not fall back to 0.
  EXPECT_EQ(player->frameCount(), 90);
  player->play();
  frames(4);
  EXPECT_EQ(player->frame(), 2);
}

TEST_F(VideoPlayerTest, PauseHoldsTheFrame) {
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  frames(20);
  player->pause();
  frames(20);
  // The 20 paused steps count for nothing: picture 10 comes from the first 20 alone, and the 20
  // after resuming lead on to 20.
  EXPECT_EQ(player->frame(), 10);
  player->play();
  frames(20);
  EXPECT_EQ(player->frame(), 20);
}

TEST_F(VideoPlayerTest, OnlyHttpAndHttpsAddressesAreTaken) {
  // Local paths, other schemes and ffmpeg's own protocol prefixes, in either letter case. The last
  // is a good address but for its leading blank, which is not trimmed away.
  for (const char* address :
       {"file:///etc/passwd", "FILE:/etc/hosts", "/etc/passwd", "videos/clip.mp4",
        "data:video/mp4;base64,AAAA", "ftp://127.0.0.1/clip.mp4", "concat:a.mp4|b.mp4",
        "subfile:,start,0,end,0,:/etc/passwd", " http://127.0.0.1/leading-blank"}) {
    SCOPED_TRACE(address);
    clearTraceHistory();
    player->setURL(address);
    // A refused address is not stored, so the play() that follows has no source and adds no second
    // trace line.
    EXPECT_EQ(player->url(), "");
    player->play();
    frames(2);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->texture()->width, 0);
    EXPECT_EQ(traceHistory(),
              std::vector<std::string>{std::string("Video address refused, only http and https are "
                                                   "streamed: ") +
                                       address});
  }
  // The scheme is matched without regard to case and the address is kept as it was written. It is
  // not played, so nothing here depends on a connection.
  player->setURL("HTTPS://127.0.0.1:9/clip.mp4");
  EXPECT_EQ(player->url(), "HTTPS://127.0.0.1:9/clip.mp4");
}

TEST_F(VideoPlayerTest, SourcesThatDoNotOpenLeaveNoPictureAndOneTraceLine) {
  struct Case {
    const char* name;
    std::function<void()> setSource;
    std::string traceStart;
  } cases[] = {
      {"broken file", [&] { player->setClip(loadVideoClip("broken/bad")); },
       "Video could not be opened: broken/bad ("},
      {"nothing listening", [&] { player->setURL("http://127.0.0.1:9/clip.mp4"); },
       "Video could not be opened: http://127.0.0.1:9/clip.mp4 ("},
      {"missing clip", [&] { player->setClip(loadVideoClip("videos/none")); },
       "Video clip not found: videos/none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case begins with a good clip on show, so an empty texture afterwards means that the old
    // picture was taken away, not that there never was one.
    player->setClip(loadVideoClip("videos/clip"));
    player->play();
    frames(2);
    ASSERT_EQ(player->texture()->width, 320);
    // Cleared before the source is set, because a line written while the clip is looked up or set
    // counts as well.
    clearTraceHistory();
    c.setSource();
    player->play();
    frames(5);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->texture()->width, 0);
    EXPECT_TRUE(player->texture()->pixels.empty());
    EXPECT_EQ(player->frameCount(), 0);
    ASSERT_EQ(traceHistory().size(), 1u);
    // Only the start is compared: the reason in the brackets comes from opening the source and is
    // not pinned here.
    EXPECT_TRUE(traceHistory()[0].starts_with(c.traceStart)) << traceHistory()[0];
  }
}

// A server that takes the connection and never answers, one that sends the clip a byte a second,
// and one that stops sending in the middle of it: the decoder waited on each for ever, and
// headless every frame waited on the decoder. Now each is given up after the stream timeout with
// one trace line while the frames go on.
TEST_F(VideoPlayerTest, ASilentOrStalledServerIsGivenUpAfterTheStreamTimeout) {
  using testing_support::LocalHttpServer;
  const std::string clip = *readWholeFile(media_test::mediaFolder() / "videos/big.mkv");
  LocalHttpServer::Reply silent, drip{200, clip}, stall{200, clip};
  silent.silent = true;
  // One second between bytes is longer than the 600 ms timeout set below, so neither server can
  // finish in time.
  drip.drip = stall.drip = std::chrono::seconds(1);
  // The first half arrives without delay, enough for pictures to be shown before the stream
  // stalls; this is why only that case expects picturesFirst and a decoding failure instead of an
  // opening one.
  stall.dripAfter = clip.size() / 2;
  struct Case {
    const char* name;
    LocalHttpServer::Reply reply;
    std::string traceStart;
    bool picturesFirst;
  } cases[] = {
      {"silent", silent, "Video could not be opened: ", false},
      {"a byte a second", drip, "Video could not be opened: ", false},
      {"stalled in the middle", stall, "Video could not be decoded: ", true},
  };
  // The timeout is static and so shared by all players; the old value is kept for the last line of
  // the test.
  const auto timeout = VideoPlayer::streamTimeout;
  VideoPlayer::streamTimeout = std::chrono::milliseconds(600);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer server(c.reply);
    clearTraceHistory();
    player->setURL(server.url("/clip.mkv"));
    player->play();
    int framesRun = 0;
    bool pictureShown = false;
    ASSERT_TRUE(framesUntil([&] {
      ++framesRun;
      // Remembered from step to step, since the texture is emptied once the stream is given up and
      // a look at the end would find width 0.
      pictureShown = pictureShown || player->texture()->width == 320;
      return !traceHistory().empty();
    }));
    EXPECT_EQ(traceHistory(), std::vector<std::string>{c.traceStart + server.url("/clip.mkv") +
                                                       " (no complete answer within 600 ms)"});
    // A frame waits at most a tenth of a second for a stream, so several ran meanwhile.
    EXPECT_GT(framesRun, 3);
    EXPECT_EQ(pictureShown, c.picturesFirst);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(player->texture()->width, 0);
  }
  VideoPlayer::streamTimeout = timeout;
}

// A stream of 8192 x 8192 pictures took 948 MB: pictures above 4K are refused, streamed or
// packaged, as the stream declares them.
TEST_F(VideoPlayerTest, PicturesLargerThan4KAreRefused) {
  using testing_support::LocalHttpServer;
  const auto file = media_test::mediaFolder() / "videos/huge.mkv";
  // 4000 x 2200 is over the limit on both sides, yet small enough to make quickly. The file is
  // written before the server reads it and before the packaged case looks it up.
  testing_support::runTool(
      "ffmpeg -nostdin -y -loglevel error -f lavfi -i color=size=4000x2200:rate=5:duration=0.4 "
      "-c:v mjpeg " +
      file.string());
  LocalHttpServer server({200, *readWholeFile(file)});
  const std::string refusal = " (a picture of 4000 x 2200, larger than 3840 x 2160)";
  struct Case {
    const char* name;
    std::function<void()> setSource;
    std::string trace;
  } cases[] = {
      {"streamed", [&] { player->setURL(server.url("/huge.mkv")); },
       "Video could not be opened: " + server.url("/huge.mkv") + refusal},
      {"packaged", [&] { player->setClip(loadVideoClip("videos/huge")); },
       "Video could not be opened: videos/huge" + refusal},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    clearTraceHistory();
    c.setSource();
    player->play();
    // Opening takes no fixed number of steps, so the test runs until a trace line appears.
    ASSERT_TRUE(framesUntil([&] { return !traceHistory().empty(); }));
    EXPECT_EQ(traceHistory(), std::vector<std::string>{c.trace});
    EXPECT_EQ(player->texture()->width, 0);
  }
}

// The texture kept the first size, so the smaller pictures after it showed garbled.
TEST_F(VideoPlayerTest, APictureSizeChangeInTheStreamIsFollowed) {
  player->setClip(loadVideoClip("videos/resized"));
  player->play();
  frames(2);
  EXPECT_EQ(player->texture()->width, 320);
  EXPECT_EQ(player->texture()->height, 240);
  frames(40);  // past the 15 pictures of the first half
  // Makes sure that the second half has been reached; without it a slow player would fail on the
  // sizes below for the wrong reason.
  ASSERT_GE(player->frame(), 15);
  EXPECT_EQ(player->texture()->width, 160);
  EXPECT_EQ(player->texture()->height, 96);
  EXPECT_EQ(player->texture()->pixels.size(), 160u * 96u * 4u);
}

TEST_F(VideoPlayerTest, PicturesWithoutAConverterStopThePlayerWithOneTraceLine) {
  // Such a clip used to play to its end showing nothing, without a word.
  player->setClip(std::make_shared<VideoClip>(media_test::mediaFolder() / "videos/no_rgba.mkv",
                                              "videos/no_rgba"));
  player->play();
  frames(10);
  EXPECT_FALSE(player->isPlaying());
  EXPECT_EQ(player->texture()->width, 0);
  EXPECT_EQ(traceHistory(),
            std::vector<std::string>{"Video could not be decoded: videos/no_rgba (no converter "
                                     "from pixel format uyyvyy411 to RGBA)"});

  // The failure belongs to that one clip. The history is not cleared here, so its size of 1 at the
  // end shows that the good clip added nothing.
  player->setClip(loadVideoClip("videos/clip"));
  player->play();
  frames(4);
  EXPECT_EQ(player->frame(), 2) << "the next clip plays";
  EXPECT_EQ(player->texture()->width, 320);
  EXPECT_EQ(traceHistory().size(), 1u);
}

TEST_F(VideoPlayerTest, PlayOnAwakePlaysTheSceneClipWhenTheSceneStarts) {
  VideoClipRef clip = loadVideoClip("videos/clip");
  // Here playOnAwake keeps its default, and the player is already playing when the scene is
  // returned, before any step. The player from SetUp belongs to another scene and is not used.
  Scene& scene = sceneFrom(
      [&](Scene& s) { s.root().addChild("Video").addComponent<VideoPlayer>().setClip(clip); },
      "Awake");
  auto* awake = scene.root().child(0).getComponent<VideoPlayer>();
  EXPECT_TRUE(awake->isPlaying());
  frames(8);
  EXPECT_EQ(awake->frame(), 4);
}

}  // namespace

// A preload opens the clip while the player goes on with what it shows; the setClip of the same
// file that follows takes that decoder over, and playing it shows the very frames, trace lines
// and failures a clip set without a preload shows.
TEST_F(VideoPlayerTest, APreloadedClipIsTakenOverAndPlaysAsIfSetThen) {
  // Functions rather than ready clips: each is called once for the preload and again for setClip,
  // so noRgba yields two separate objects that name the same file.
  const auto clipFile = [] { return loadVideoClip("videos/clip"); };
  const auto broken = [] { return loadVideoClip("broken/bad"); };
  const auto noRgba = [] {
    return std::make_shared<VideoClip>(media_test::mediaFolder() / "videos/no_rgba.mkv",
                                       "videos/no_rgba");
  };
  struct Case {
    const char* name;
    std::function<VideoClipRef()> clip;
    bool opens;
  } cases[] = {
      {"clip", clipFile, true}, {"broken file", broken, false}, {"no converter", noRgba, false}};
  struct Seen {
    std::vector<std::int64_t> frames;
    std::vector<std::vector<std::uint8_t>> pictures;
    std::vector<std::string> trace;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Indexed by the bool preloaded: the plain run fills 0 and serves as the model for the
    // preloaded run in 1.
    Seen seen[2];
    for (bool preloaded : {false, true}) {
      player->setClip(loadVideoClip("videos/clip"));
      player->play();
      frames(4);
      if (preloaded) player->preload(c.clip());
      frames(6);
      EXPECT_EQ(player->frame(), 5) << "the clip on show plays on meanwhile";
      // Drops anything traced so far. As the traces must match in the end, a preload that fails
      // has to report it only after its clip is set.
      clearTraceHistory();
      player->setClip(c.clip());
      if (c.opens) {
        // Nothing has asked for the clip to be opened in the plain run, so there is nothing to
        // wait for and the answer is false; true can only come from the preload's decoder.
        EXPECT_EQ(player->waitUntilPrepared(), preloaded) << "open at once only when preloaded";
      }
      player->play();
      // Steps since play() add up to 1, 3 and 33, so both runs are compared at the start, just
      // after it and well into the clip.
      for (int n : {1, 2, 30}) {
        frames(n);
        seen[preloaded].frames.push_back(player->frame());
        // A failure may show in the first frame or the next, as it may without a preload.
        if (n > 1) seen[preloaded].pictures.push_back(player->texture()->pixels);
      }
      seen[preloaded].trace = traceHistory();
    }
    EXPECT_EQ(seen[true].frames, seen[false].frames);
    // Compared inside EXPECT_TRUE, so a mismatch does not print whole pictures of 320 x 240 x 4 =
    // 307200 bytes.
    EXPECT_TRUE(seen[true].pictures == seen[false].pictures);
    EXPECT_EQ(seen[true].trace, seen[false].trace);
  }
}

TEST_F(VideoPlayerTest, APreloadIsDroppedByAnotherSource) {
  struct Case {
    const char* name;
    std::function<void()> setSource;
  } cases[] = {
      {"another clip", [&] { player->setClip(loadVideoClip("videos/resized")); }},
      {"an address", [&] { player->setURL("http://127.0.0.1:9/clip.mp4"); }},
      {"a later preload",
       [&] {
         // Only one preload is held: this one replaces the first, and then does not fit the clip
         // set next.
         player->preload(loadVideoClip("videos/resized"));
         player->setClip(loadVideoClip("videos/clip"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->preload(loadVideoClip("videos/clip"));
    c.setSource();
    // The file first preloaded is set again. Had its decoder survived the source in between, the
    // wait below would return true.
    player->setClip(loadVideoClip("videos/clip"));
    EXPECT_FALSE(player->waitUntilPrepared()) << "no decoder was kept for it";
    player->play();
    // Without a preload the clip still opens in the usual way and keeps the usual pace, 4 steps to
    // picture 2.
    frames(4);
    EXPECT_EQ(player->frame(), 2);
  }
}
