#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

#include "catalog/ContentPaths.h"
#include "catalog/iStaticVars.h"
#include "platform/media/Mixer.h"
#include "platform/media/VideoPlayer.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "support/EngineFixture.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "video/NetChcker.h"
#include "video/UpdateYoutubeURL.h"
#include "video/VideoProgressBar.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;
using testing_support::LocalHttpServer;

// A resource root with the one packaged clip copied under the names of a three-part lesson.
class VideoPartsTest : public testing_support::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    savedRoot_ = Resources::root();
    root_ = testing_support::makeTempDir("huroof-parts-");
    fs::create_directories(root_ / "AppData/videos");
    fs::path clip = fs::path(HUROOF_SOURCE_DIR) / "assets/AppData/videos/u1l1w1.mp4";
    for (int w = 1; w <= 3; ++w)
      fs::copy_file(clip, root_ / ("AppData/videos/u1l3w" + std::to_string(w) + ".mp4"));
    Resources::setRoot(root_);
    savedData_ = DataFolder::path();
    DataFolder::setPath(root_ / "data");
  }
  void TearDown() override {
    EngineFixture::TearDown();
    Resources::setRoot(savedRoot_);
    DataFolder::setPath(savedData_);
    fs::remove_all(root_);
  }

  // The video component, its player and its part controls, as the main scene wires them.
  void build() {
    sceneFrom([this](Scene& scene) {
      SceneObject& video = scene.root().addChild("Video");
      parts_ = &video.addComponent<UpdateYoutubeURL>();
      player_ = &video.addComponent<VideoPlayer>();
      player_->playOnAwake = false;
      player_->withSound = false;
      parts_->_YoutubePlayer = player_;
      controls_ = &video.addChild("next_prev_btn");
      parts_->next_prev_btn = controls_;
      parts_->PleaseUpdateApp = &video.addChild("PleaseUpdateApp");
    });
  }

  // The video component of the online video mode, its links files at `content`.
  void buildOnline(const LocalHttpServer& content) {
    iStaticVars::iS_OnLineVideos = true;
    build();
    parts_->PrePath = content.url("/links/");
  }
  std::string linksFile(const LocalHttpServer& content, const std::string& key) const {
    return content.url("/links/") + Application::identifier() + "/" + key + ".txt";
  }
  // Frames, a little apart in real time, until the trace log holds `line`; how many ran.
  int framesUntilTraced(const std::string& line) {
    const std::int64_t first = engine::Time::frameCount();
    EXPECT_TRUE(framesUntil([&] { return traceContains(line); }, std::chrono::milliseconds(2)))
        << "never traced: " << line;
    return static_cast<int>(engine::Time::frameCount() - first);
  }
  static std::ptrdiff_t at(const std::string& line) {
    const auto history = traceHistory();
    return std::find(history.begin(), history.end(), line) - history.begin();
  }

  std::string playing() const { return player_->clip() ? player_->clip()->name() : "(none)"; }

  fs::path root_, savedRoot_, savedData_;
  UpdateYoutubeURL* parts_ = nullptr;
  VideoPlayer* player_ = nullptr;
  SceneObject* controls_ = nullptr;
};

TEST_F(VideoPartsTest, ThreePartLessonNavigatesWithoutWrapping) {
  build();
  parts_->Restart(1, 3, 3);
  ASSERT_TRUE(parts_->URLYouTubeVedios);
  EXPECT_EQ(*parts_->URLYouTubeVedios,
            (std::vector<std::string>{"AppData/videos/u1l3w1", "AppData/videos/u1l3w2",
                                      "AppData/videos/u1l3w3"}));
  EXPECT_TRUE(controls_->activeSelf());
  EXPECT_TRUE(traceContains("URLYouTubeVedios Array is empty"));
  EXPECT_TRUE(traceContains("Total vedios in this lesson: 3"));
  EXPECT_TRUE(traceContains("First URLLocalFile iS: AppData/videos/u1l3w1"));

  struct Step {
    void (UpdateYoutubeURL::*move)();
    int part;
  };
  const Step steps[] = {
      {&UpdateYoutubeURL::prevVedioPart, 0}, {&UpdateYoutubeURL::nextVedioPart, 1},
      {&UpdateYoutubeURL::nextVedioPart, 2}, {&UpdateYoutubeURL::nextVedioPart, 2},
      {&UpdateYoutubeURL::prevVedioPart, 1}, {&UpdateYoutubeURL::prevVedioPart, 0},
  };
  EXPECT_EQ(playing(), "AppData/videos/u1l3w1");
  EXPECT_TRUE(player_->isPlaying());
  for (const auto& s : steps) {
    std::invoke(s.move, parts_);
    EXPECT_EQ(parts_->VedioPartID, s.part);
    EXPECT_EQ(playing(), "AppData/videos/u1l3w" + std::to_string(s.part + 1));
    EXPECT_TRUE(player_->isPlaying());
  }
}

TEST_F(VideoPartsTest, OnePartLessonHidesTheControlsAndAMissingClipPlaysNothing) {
  build();
  parts_->Restart(1, 3, 3);
  clearTraceHistory();
  parts_->Restart(1, 4, 1);  // no u1l4w1 in this root
  EXPECT_FALSE(traceContains("URLYouTubeVedios Array is empty"));
  EXPECT_EQ(*parts_->URLYouTubeVedios, std::vector<std::string>{"AppData/videos/u1l4w1"});
  EXPECT_EQ(parts_->VedioPartID, 0);
  EXPECT_FALSE(controls_->activeSelf());
  EXPECT_EQ(player_->clip(), nullptr);
}

TEST_F(VideoPartsTest, OnlineModeLeavesLocalRestartAlone) {
  iStaticVars::iS_OnLineVideos = true;
  build();
  iStaticVars::iS_OnLineVideos = false;
  ASSERT_TRUE(parts_->URLYouTubeVedios);  // a new empty list in the online mode
  parts_->Restart(1, 3, 3);
  EXPECT_TRUE(parts_->URLYouTubeVedios->empty());
  EXPECT_FALSE(
      traceContains("------------------> Genrate Video File Local URL <------------------ "));
}

// A silent network froze the window for the whole time-out of the check before the links file
// was fetched. The probe now runs off the main thread: frames go on, and when the probe times out
// the lesson ends with "NO INTERNET" as before, the links file neither fetched nor read from the
// cache.
TEST_F(VideoPartsTest, FramesGoOnWhileTheLinksFilesProbeIsSilent) {
  LocalHttpServer silent({200, "", true});
  LocalHttpServer content({200, "http://127.0.0.1:9/a.mp4"});
  NetChcker::ProbeAddress = silent.url("/probe");
  NetChcker::ProbeTimeoutMs = 700;
  buildOnline(content);
  parts_->PleaseUpdateApp->setActive(true);
  clearTraceHistory();
  parts_->Restart("u1l3");
  EXPECT_FALSE(parts_->PleaseUpdateApp->activeSelf());
  EXPECT_EQ(parts_->LinksFileLocalName, "u1l3");
  EXPECT_TRUE(traceContains("LinksFileWebPath: " + linksFile(content, "u1l3")));

  // 700 ms of waiting at 2 ms a frame and more: the frames went on.
  EXPECT_GT(framesUntilTraced("NO INTERNET"), 60);
  EXPECT_LT(at("LinksFileWebPath: " + linksFile(content, "u1l3")),
            at("Links file u1l3: the network check answered"));
  EXPECT_LT(at("Links file u1l3: the network check answered"), at("NO INTERNET"));
  EXPECT_FALSE(NetChcker::NetFound);
  frames(30);  // past the 0.2 s a fetch would wait
  EXPECT_EQ(content.requests(), 0);
  EXPECT_EQ(silent.requests(), 1);
  EXPECT_FALSE(traceContains("------------------> Check File Existence: " +
                             (root_ / "data/u1l3.txt").string()));
  EXPECT_FALSE(parts_->PleaseUpdateApp->activeSelf());
  EXPECT_TRUE(parts_->URLYouTubeVedios->empty());
}

// A lesson started while the check of the one before is still running takes over: the earlier
// check's late answer starts nothing, and the later lesson is fetched once, as after a blocking
// check.
TEST_F(VideoPartsTest, ALaterLessonTakesOverFromOneWhoseCheckIsRunning) {
  LocalHttpServer probe({LocalHttpServer::Reply{200, "", true}, LocalHttpServer::Reply{204, ""}});
  LocalHttpServer content({200, "http://127.0.0.1:9/a.mp4"});
  NetChcker::ProbeAddress = probe.url("/probe");
  NetChcker::ProbeTimeoutMs = 300;
  buildOnline(content);
  clearTraceHistory();
  parts_->Restart("u1l1");
  // The first check, which gets no answer, has reached the server before the second starts.
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
  while (probe.requests() < 1 && std::chrono::steady_clock::now() < giveUp)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  parts_->Restart("u1l2");

  framesUntilTraced("Data Saved Sucsess");
  framesUntilTraced("Dropped the network check of u1l1, which answered after another lesson began");
  frames(30);
  EXPECT_EQ(content.requests(), 1);
  EXPECT_EQ(*parts_->URLYouTubeVedios, std::vector<std::string>{"http://127.0.0.1:9/a.mp4"});
  EXPECT_EQ(DataFolder::read("u1l2.txt").value(), "http://127.0.0.1:9/a.mp4\n");
  EXPECT_FALSE(DataFolder::exists("u1l1.txt"));
  EXPECT_FALSE(traceContains("NO INTERNET"));
  EXPECT_LT(at("LinksFileWebPath: " + linksFile(content, "u1l2")),
            at("Found on Internet: http://127.0.0.1:9/a.mp4"));
}

TEST(VideoPartPath, NumbersAreOneBased) {
  EXPECT_EQ(catalog::videoPart(1, 3, 2), "AppData/videos/u1l3w2");
  EXPECT_EQ(catalog::videoPart(2, 14, 10), "AppData/videos/u2l14w10");
}

TEST(ProgressBarSeek, PercentAndFrameTables) {
  struct Case {
    float x, left, right, pct;
  };
  const Case bars[] = {
      {0, -100, 100, 0.5f},                   // the exact middle
      {-150, -100, 100, 0},                   // left of the bar
      {250, -100, 100, 1},                    // right of the bar
      {-50, -100, 100, 0.25f}, {5, 5, 5, 0},  // a bar of no width
  };
  for (const auto& c : bars) EXPECT_FLOAT_EQ(barPercentAt(c.x, c.left, c.right), c.pct) << c.x;

  EXPECT_EQ(frameAtPercent(1001, 0.5f), 500);
  EXPECT_EQ(frameAtPercent(1001, 0), 0);
  EXPECT_EQ(frameAtPercent(1001, 1), 1001);
  EXPECT_EQ(frameAtPercent(0, 0.7f), 0);
  EXPECT_EQ(frameAtPercent(std::int64_t{1} << 40, 0.5f), std::int64_t{1} << 39);
}

// The bar against the real player: its fill follows the frames, and a touch seeks.
// An ended part could not be played again, and seeking showed a still frame (issue 12): the
// view's play/pause and replay controls play it again from its start.
TEST_F(VideoPartsTest, PlayPauseAndReplayPlayAnEndedPartAgain) {
  Mixer::open(false);  // the frame loop presents the video by engine time
  build();
  parts_->Restart(1, 3, 3);
  frames(10);
  ASSERT_TRUE(player_->isPlaying());
  parts_->PlayPause();  // pauses where it is
  EXPECT_FALSE(player_->isPlaying());
  const std::int64_t where = player_->frame();
  frames(10);
  EXPECT_EQ(player_->frame(), where);
  parts_->PlayPause();  // goes on from there
  frames(10);
  EXPECT_TRUE(player_->isPlaying());
  EXPECT_GT(player_->frame(), where);
  EXPECT_LT(player_->frame(), where + 20);

  for (auto replay : {&UpdateYoutubeURL::PlayPause, &UpdateYoutubeURL::Replay}) {
    player_->setFrame(player_->frameCount() - 5);
    frames(30);  // to the end of the part
    ASSERT_FALSE(player_->isPlaying());
    ASSERT_TRUE(parts_->PartEnded());
    std::invoke(replay, *parts_);
    frames(10);
    EXPECT_TRUE(player_->isPlaying());
    EXPECT_FALSE(parts_->PartEnded());
    EXPECT_GT(player_->frame(), 0);
    EXPECT_LT(player_->frame(), 20);
    EXPECT_EQ(playing(), "AppData/videos/u1l3w1");  // the same part
  }
  // Replay while playing starts the part over as well.
  frames(30);
  parts_->Replay();
  frames(5);
  EXPECT_LT(player_->frame(), 10);
  Mixer::close();
}

TEST_F(VideoPartsTest, ProgressBarFollowsAndSeeksThePlayer) {
  VideoProgressBar* bar = nullptr;
  sceneFrom([&](Scene& scene) {
    SceneObject& canvas = scene.root().addChild("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<LayoutRect>();
    player_ = &canvas.addComponent<VideoPlayer>();
    player_->playOnAwake = false;
    player_->withSound = false;
    SceneObject& progress = canvas.addChild("progress");
    progress.addComponent<LayoutRect>().place({0.5f, 0.5f}, {400, 40});
    auto& image = progress.addComponent<Image>();
    image.type = Image::Type::Filled;
    image.fillAmount = 0.25f;
    bar = &progress.addComponent<VideoProgressBar>();
    bar->videoPlayer = player_;
  });
  ASSERT_NE(bar->progress, nullptr);

  // Nothing loaded: the fill stays and a touch asks for frame 0.
  frames(2);
  EXPECT_EQ(player_->frameCount(), 0);
  EXPECT_FLOAT_EQ(bar->progress->fillAmount, 0.25f);
  PointerEvent middle;
  middle.screenPosition = {640, 360};
  bar->onPointerDown(middle);
  EXPECT_EQ(player_->frame(), 0);

  player_->setClip(loadVideoClip("AppData/videos/u1l3w1"));
  player_->prepare();
  ASSERT_TRUE(player_->waitUntilPrepared());
  std::int64_t count = player_->frameCount();
  ASSERT_GT(count, 10);
  bar->onPointerDown(middle);
  EXPECT_EQ(player_->frame(), count / 2);
  PointerEvent leftOfBar;
  leftOfBar.screenPosition = {100, 360};
  bar->onDrag(leftOfBar);
  EXPECT_EQ(player_->frame(), 0);

  bar->SkipToPercent(0.5f);
  frames(1);
  EXPECT_FLOAT_EQ(bar->progress->fillAmount,
                  static_cast<float>(static_cast<double>(player_->frame()) / count));
}

}  // namespace
