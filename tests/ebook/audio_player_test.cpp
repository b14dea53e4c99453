#include <algorithm>

#include "EbookFixture.h"
#include "ebook/AudioPlayer.h"
#include "platform/engine/Trace.h"
#include "platform/media/AudioSource.h"
#include "platform/ui/Image.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "scenes/AudioPlayerPanel.h"
#include "scenes/SceneKit.h"
#include "support/LocalHttpServer.h"

namespace ebook_tests {
namespace {

using engine::traceContains;
using testing_support::LocalHttpServer;
using Names = std::vector<std::string>;

// Compares whole lines, so a line with anything after the given text is not counted. The count
// runs from the last time the history was cleared.
int traceCount(const std::string& line) {
  const auto& h = engine::traceHistory();
  return static_cast<int>(std::count(h.begin(), h.end(), line));
}

// player_ is null until open() has run, and play(), source() and clipName() use it without a
// check, so open() comes first in a test.
class Player : public EbookFixture {
 protected:
  AudioPlayer& open(bool testSound = false, std::string testAddress = {}) {
    sceneFrom([&](engine::Scene& scene) {
      // The test fields are set while the scene is being built, because the test playlist is
      // already playing by the time open() returns.
      AudioPlayer& p = scenes::buildAudioPlayer(scenes::addCanvas(scene));
      p.TestSound = testSound;
      if (!testAddress.empty()) p.TestWebSoundAddress = testAddress;
    });
    // The reference in the builder ends with the lambda, so the player is looked up again in the
    // scene that is now current.
    player_ = engine::SceneManager::current()->findComponent<AudioPlayer>();
    return *player_;
  }
  void play(Names paths, Names names, bool autoPlay = true) {
    // Filling the list does not start it; StartPlayList does. There may be fewer names than paths.
    player_->AddToPlayList(std::move(paths), std::move(names), autoPlay);
    player_->StartPlayList();
  }
  engine::AudioSource& source() const { return *player_->auidoSource; }
  // A widget under an inactive parent counts as hidden, even if its own object is switched on.
  bool shown(engine::Component* widget) const { return widget->object().activeInHierarchy(); }
  std::string clipName() const {
    return source().clip() ? source().clip()->name() : std::string("(none)");
  }

  AudioPlayer* player_ = nullptr;
};

TEST_F(Player, ALocalPathPlaysAtOnceAndAOneEntryListCannotMove) {
  AudioPlayer& p = open();
  play({"ebook0/sounds/s_3"}, {"Sound"});
  EXPECT_TRUE(source().isPlaying());
  EXPECT_TRUE(traceContains("Local Sound File:"));
  EXPECT_FALSE(shown(p.LoadingSign));
  EXPECT_FALSE(shown(p.PlayBTN));
  EXPECT_TRUE(shown(p.PauseBTN));
  EXPECT_EQ(p.SoundNameLable->text(), "Sound");
  EXPECT_FLOAT_EQ(p.TimeSlider->maxValue, 0.5f);
  EXPECT_FALSE(p.NextBTN->interactable());
  EXPECT_FALSE(p.PrevBTN->interactable());
  // Cleared here so that the empty history at the end proves both calls return without even a
  // trace, not just that the sound plays on.
  engine::clearTraceHistory();
  p.nextSound();
  p.PrevSound();
  EXPECT_TRUE(source().isPlaying());
  EXPECT_EQ(p.CurrenSoundID, 0);
  EXPECT_TRUE(engine::traceHistory().empty());
}

TEST_F(Player, WhatCountsAsAWebAddress) {
  const std::pair<const char*, bool> cases[] = {
      {"ebook0/sounds/s_3", false}, {"https://host/a.ogg", true}, {"http://host/a.ogg", true},
      {"www.host/a.ogg", true},     {"sounds/x.com/a", true},     {"a.net", true},
      {"HTTP://HOST/A", false},     {"WWW.HOST.ORG/A", false},    {"", false},
  };
  for (const auto& [path, web] : cases) EXPECT_EQ(AudioPlayer::IfStringIsURL(path), web) << path;
  EXPECT_EQ(AudioPlayer::addHttpIfNotFound("www.host/a"), "http://www.host/a");
  EXPECT_EQ(AudioPlayer::addHttpIfNotFound("https://host/a"), "https://host/a");
  // A scheme found anywhere in the text, not just at its start, keeps the prefix from being added.
  EXPECT_EQ(AudioPlayer::addHttpIfNotFound("x/http://y"), "x/http://y");
  // Cuts down to tenths rather than rounding: 2.97 gives 2.9, not 3.0.
  EXPECT_FLOAT_EQ(AudioPlayer::FloorToTens(2.97f), 2.9f);
  EXPECT_FLOAT_EQ(AudioPlayer::FloorToTens(3.0f), 3.0f);
}

TEST_F(Player, AutoPlayRunsThroughThePlaylist) {
  AudioPlayer& p = open();
  play({"sounds/a", "sounds/b", "sounds/c"}, {"A", "B", "C"});
  Names heard{clipName()};
  // The i == 0 lets the first pass in. After that the loop ends at the first frame that leaves the
  // source silent, so the next sound has to start within the frame that ends the one before. Three
  // sounds of 0.5 s take about 90 frames at 60 a second; 200 is the stop for a list that never
  // ends.
  for (int i = 0; i < 200 && (source().isPlaying() || i == 0); ++i) {
    frames(1);
    if (source().isPlaying() && clipName() != heard.back()) heard.push_back(clipName());
  }
  EXPECT_EQ(heard, (Names{"a", "b", "c"}));
  EXPECT_FALSE(source().isPlaying());
  EXPECT_EQ(p.CurrenSoundID, 2);
  EXPECT_EQ(p.SoundNameLable->text(), "C");
  EXPECT_TRUE(p.PrevBTN->interactable());
  EXPECT_FALSE(p.NextBTN->interactable());
}

TEST_F(Player, WithoutAutoPlayTheFirstSoundPlaysToItsEndAndGivesThePlayButtonBack) {
  AudioPlayer& p = open();
  play({"sounds/a", "sounds/b", "sounds/c"}, {"A", "B", "C"}, false);
  // The length in tenths less one tenth: 0.5 - 0.1 = 0.4. The position is cut the same way before
  // it is compared, so 0.43 becomes 0.4 and is late, while 0.39 becomes 0.3 and is not.
  const float threshold = AudioPlayer::FloorToTens(0.5f) - 0.1f;
  int lateFrames = 0;
  while (source().isPlaying()) {
    frames(1);
    // Asked again after the frame, so the frame in which the sound ends is not counted.
    if (source().isPlaying() && AudioPlayer::FloorToTens(p.playingPosition) >= threshold)
      ++lateFrames;
  }
  EXPECT_GE(lateFrames, 5);  // 0.4 s to 0.5 s at 60 frames a second
  // The line is traced in each late frame, not once per sound, so the two counts must agree
  // exactly.
  EXPECT_EQ(traceCount("Curretn Track Finished"), lateFrames);
  // Half a second more, in which a player that wrongly moved on would have reached "b".
  frames(30);
  EXPECT_EQ(p.CurrenSoundID, 0);
  EXPECT_EQ(clipName(), "a");
  // The natural end gives the play button back, which plays the sound again from its start.
  EXPECT_TRUE(shown(p.PlayBTN));
  EXPECT_FALSE(shown(p.PauseBTN));
  p.PlayBTN->press();
  EXPECT_TRUE(source().isPlaying());
  EXPECT_DOUBLE_EQ(source().time(), 0);
  EXPECT_TRUE(shown(p.PauseBTN));
  // Stop brings the play button back; repeat plays the sound again from the start.
  p.StopBTN->press();
  EXPECT_TRUE(shown(p.PlayBTN));
  p.ReapetBTN->press();
  EXPECT_TRUE(source().isPlaying());
  EXPECT_DOUBLE_EQ(source().time(), 0);
}

TEST_F(Player, PauseRemembersThePositionAndContinueReturnsToIt) {
  AudioPlayer& p = open();
  play({"sounds/long"}, {"L"});
  // 60 frames are one second, which is where the 1.0 below comes from; 0.02 allows for about one
  // frame.
  frames(60);
  p.Pause();
  EXPECT_FALSE(source().isPlaying());
  EXPECT_NEAR(p.playingPosition, 1.0f, 0.02f);
  EXPECT_TRUE(shown(p.PlayBTN));
  EXPECT_FALSE(shown(p.PauseBTN));
  p.continuePlaing();
  EXPECT_TRUE(source().isPlaying());
  EXPECT_NEAR(source().time(), 1.0, 0.02);
  EXPECT_TRUE(
      traceContains(engine::cat("Called..........continuePlaing from: ", p.playingPosition)));
  // Moving the slider seeks and plays.
  p.Stop();
  // Setting the value from code works like a drag: it starts the sound at 2 s although the player
  // was stopped.
  p.TimeSlider->setValue(2);
  EXPECT_TRUE(source().isPlaying());
  EXPECT_NEAR(source().time(), 2.0, 0.001);
}

TEST_F(Player, ReplacingThePlaylistWhilePlayingStopsTheSound) {
  AudioPlayer& p = open();
  play({"sounds/long"}, {"L"});
  frames(30);
  // Taken before the list is replaced, as the stop traces the position it stopped at.
  const float position = p.playingPosition;
  ASSERT_GT(position, 0.4f);
  engine::clearTraceHistory();
  p.AddToPlayList({"sounds/a", "sounds/b"}, {"A"}, true);
  EXPECT_FALSE(source().isPlaying());
  const auto& h = engine::traceHistory();
  ASSERT_GE(h.size(), 2u);
  // The order matters: the old sound is stopped first and the new list is counted last.
  EXPECT_EQ(h.front(), engine::cat("Called..........StopSound and playingPosition: ", position));
  EXPECT_EQ(h.back(), "Total Songes in play List is: 2");
  EXPECT_EQ(p.CurrenSoundID, 0);
  // A name list shorter than the path list only keeps the label.
  p.StartPlayList();
  EXPECT_EQ(p.SoundNameLable->text(), "A");
  // Entry 1 has a path but no name, so the sound changes to "b" while the label still says "A".
  p.nextSound();
  EXPECT_TRUE(traceContains("Cant Set Sound Name"));
  EXPECT_EQ(p.SoundNameLable->text(), "A");
  EXPECT_EQ(clipName(), "b");
  EXPECT_TRUE(source().isPlaying());
}

TEST_F(Player, NothingStartsOnAnEmptyPlaylistOrOutsideIt) {
  AudioPlayer& p = open();
  p.AddToPlayList({}, {}, true);
  engine::clearTraceHistory();
  p.StartPlayList();
  p.AddToPlayList({"sounds/a"}, {"A"}, true);
  // The list has one entry, so 5 lies past its end and -1 before its start. Neither start gets as
  // far as looking for a file.
  p.CurrenSoundID = 5;
  p.StartPlayList();
  p.CurrenSoundID = -1;
  p.StartPlayList();
  EXPECT_FALSE(source().isPlaying());
  EXPECT_FALSE(traceContains("Local Sound File:"));
  // A path that names no sound leaves the player silent, with its play button.
  p.AddToPlayList({"sounds/none"}, {"N"}, true);
  // Refilling the list brought the index back from -1 to 0; otherwise this start would be refused
  // too and trace nothing.
  p.StartPlayList();
  EXPECT_TRUE(traceContains("Local Sound File not found: sounds/none"));
  EXPECT_FALSE(source().isPlaying());
  EXPECT_TRUE(shown(p.PlayBTN));
}

TEST_F(Player, AWebSoundIsDownloadedThenPlayed) {
  LocalHttpServer server({200, webSoundBytes()});
  AudioPlayer& p = open();
  // No scheme, so the prefix is added; "www." makes it a web address.
  const std::string path = "127.0.0.1:" + std::to_string(server.port()) + "/www.sound.ogg";
  play({path, "sounds/a"}, {"Web", "A"}, false);
  EXPECT_TRUE(traceContains("Web Sound File Path: " + path));
  EXPECT_TRUE(traceContains("We add http:// to path"));
  // The prefixed address is written back into the playlist, so a later start of the same entry
  // reads it with its scheme.
  EXPECT_EQ(p.PlayListPathes[0], "http://" + path);
  EXPECT_TRUE(shown(p.LoadingSign));
  EXPECT_FALSE(source().isPlaying());
  ASSERT_TRUE(framesUntil([&] { return source().isPlaying(); }));
  EXPECT_TRUE(traceContains("Web Sound Has no Error: "));
  EXPECT_TRUE(traceContains("isWatingForDowenload And ready and not play"));
  EXPECT_FALSE(shown(p.LoadingSign));
  // The flag goes up when a download has ended, well or badly, and is down again once its sound
  // plays. Other tests wait on it to see a failure.
  EXPECT_FALSE(p.isWatingForDowenload);
  EXPECT_EQ(p.SoundNameLable->text(), "Web");
  EXPECT_NEAR(p.TimeSlider->maxValue, 0.5f, 0.03f);
  // Played again, the stored address keeps its one prefix.
  p.nextSound();
  p.PrevSound();
  EXPECT_EQ(p.PlayListPathes[0], "http://" + path);
  ASSERT_TRUE(framesUntil([&] { return source().isPlaying(); }));
  // Coming back to the entry downloads it again; the first answer is not reused.
  EXPECT_EQ(server.requests(), 2);
}

// Only the first read of the body was kept, which cut a sound of 8 s at a few kilobytes.
TEST_F(Player, AWebSoundLongerThanOneReadPlaysWhole) {
  const std::string bytes = webSoundBytes("long");
  // A body above 32 KB takes at least three such reads, so a player that kept one would show a
  // much shorter length below.
  ASSERT_GT(bytes.size(), 32u << 10);  // libcurl hands a body over in reads of 16 KB
  LocalHttpServer server({200, bytes});
  AudioPlayer& p = open();
  play({server.url("/long.ogg")}, {"Long"});
  ASSERT_TRUE(framesUntil([&] { return source().isPlaying(); }));
  EXPECT_NEAR(p.TimeSlider->maxValue, 8.f, 0.05f);
}

// A body above the bound was cut there and decoded, so a truncated sound played as if whole. Now
// it is refused like any failed download; a sound of exactly the bound still plays.
TEST_F(Player, AWebSoundLargerThanTheBoundIsRefusedNotCut) {
  const std::string bytes = webSoundBytes("long");
  // The bound is static and so outlives this player; it is kept here to be put back at the end.
  const std::size_t bound = AudioPlayer::MaxWebSoundBytes;
  struct Case {
    std::size_t bound;
    bool plays;
  };
  // One byte over the bound is refused and a body of exactly the bound is accepted, so the
  // comparison must let equal sizes through.
  for (const Case& c : {Case{bytes.size() - 1, false}, Case{bytes.size(), true}}) {
    SCOPED_TRACE(c.bound);
    AudioPlayer::MaxWebSoundBytes = c.bound;
    LocalHttpServer server({200, bytes});
    AudioPlayer& p = open();
    engine::clearTraceHistory();
    play({server.url("/long.ogg")}, {"Long"});
    ASSERT_TRUE(framesUntil([&] { return p.isWatingForDowenload; }));
    // Gives an accepted sound time to start, and a refused one time to show that it does not.
    frames(10);
    EXPECT_EQ(source().isPlaying(), c.plays);
    EXPECT_EQ(traceContains(engine::cat("Web Sound File not found: the sound is larger than ",
                                        c.bound, " bytes")),
              !c.plays);
    if (c.plays) {
      EXPECT_NEAR(p.TimeSlider->maxValue, 8.f, 0.05f);
      EXPECT_FALSE(shown(p.LoadingSign));
    } else {
      EXPECT_EQ(source().clip(), nullptr);
      EXPECT_TRUE(shown(p.LoadingSign));  // as with every failed web sound, until stopped
    }
  }
  AudioPlayer::MaxWebSoundBytes = bound;
}

// A redirect to another port of 127.0.0.1 (a local service) was followed. Only the same server
// is followed now; any other answers with the redirect's own status, which is no sound.
TEST_F(Player, AWebSoundFollowsRedirectsOnlyOnTheSameServer) {
  LocalHttpServer elsewhere({200, webSoundBytes()});
  struct Case {
    const char* name;
    std::string location;
    bool plays;
  } cases[] = {
      {"the same server", "/sound.ogg", true},
      {"another port", elsewhere.url("/sound.ogg"), false},
      {"another scheme", "ftp://127.0.0.1/sound.ogg", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LocalHttpServer::Reply redirect{302, ""};
    redirect.location = c.location;
    // The first request gets the redirect, and the next one, if it comes, the sound. A followed
    // redirect therefore counts two requests here and a refused one counts one.
    LocalHttpServer server({redirect, {200, webSoundBytes()}});
    open();
    engine::clearTraceHistory();
    play({server.url("/moved.ogg")}, {"Moved"});
    // Waits for either outcome, so a wrong one fails the checks below.
    ASSERT_TRUE(framesUntil([&] {
      return traceContains("Web Sound Has no Error: ") ||
             traceContains("Web Sound File not found: HTTP status 302");
    }));
    frames(2);
    EXPECT_EQ(source().isPlaying(), c.plays);
    EXPECT_EQ(server.requests(), c.plays ? 2 : 1);
  }
  // A refused redirect is not even tried: the other port sees no request at all.
  EXPECT_EQ(elsewhere.requests(), 0);
}

// A server that takes the connection and never answers, and one that sends its answer a byte a
// second: the download is given up at the sound timeout with the reason, the frames going on.
TEST_F(Player, ASilentOrDrippingServerIsGivenUpAtTheSoundTimeout) {
  LocalHttpServer::Reply silent, drip{200, webSoundBytes()};
  silent.silent = true;
  drip.drip = std::chrono::seconds(1);
  const int timeout = AudioPlayer::WebSoundTimeoutMs;
  // Short enough to keep the test quick; the trace line below quotes this value.
  AudioPlayer::WebSoundTimeoutMs = 400;
  for (const auto& reply : {silent, drip}) {
    SCOPED_TRACE(reply.silent ? "silent" : "a byte a second");
    LocalHttpServer server(reply);
    AudioPlayer& p = open();
    engine::clearTraceHistory();
    play({server.url("/a.ogg")}, {"W"});
    int framesRun = 0;
    ASSERT_TRUE(framesUntil([&] {
      ++framesRun;
      return p.isWatingForDowenload;
    }));
    EXPECT_TRUE(traceContains("Web Sound File not found: no complete answer within 400 ms"));
    // Several frames passed during the wait, so the download does not hold up the frame loop.
    EXPECT_GT(framesRun, 3);
    EXPECT_FALSE(source().isPlaying());
  }
  AudioPlayer::WebSoundTimeoutMs = timeout;
}

TEST_F(Player, WithoutThePrefixFlagTheAddressIsFetchedAsWritten) {
  LocalHttpServer server({200, webSoundBytes()});
  AudioPlayer& p = open();
  // Set before play(), which both fills the list and starts it.
  p.AddHttpToWebPath = false;
  const std::string path = server.url("/www.sound.ogg");
  play({path}, {"Web"});
  EXPECT_FALSE(traceContains("We add http:// to path"));
  EXPECT_EQ(p.PlayListPathes[0], path);
  ASSERT_TRUE(framesUntil([&] { return source().isPlaying(); }));
}

TEST_F(Player, AFailedWebSoundKeepsTheLoadingSignUntilStopped) {
  LocalHttpServer server({404, "<!DOCTYPE HTML><title>404</title>"});
  AudioPlayer& p = open();
  play({server.url("/missing.ogg")}, {"Web"});
  // The flag rises for a failed download as well, so this ends although no sound will ever play.
  ASSERT_TRUE(framesUntil([&] { return p.isWatingForDowenload; }));
  EXPECT_TRUE(traceContains("Web Sound File not found: HTTP status 404"));
  frames(10);
  EXPECT_FALSE(source().isPlaying());
  EXPECT_TRUE(shown(p.LoadingSign));
  p.Stop();
  EXPECT_FALSE(shown(p.LoadingSign));
  // Nothing listens here: the error says why.
  engine::clearTraceHistory();
  play({"http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/a.ogg"}, {"W"});
  ASSERT_TRUE(framesUntil([&] { return p.isWatingForDowenload; }));
  const auto& h = engine::traceHistory();
  EXPECT_TRUE(std::any_of(h.begin(), h.end(), [](const std::string& line) {
    // The prefix is 26 characters long, so a length above 27 means at least two characters of
    // reason follow. The wording itself is left open.
    return line.starts_with("Web Sound File not found: ") && line.size() > 27;
  }));
}

TEST_F(Player, AWebSoundThatArrivesAfterAnotherSoundStartedIsDropped) {
  LocalHttpServer server({200, webSoundBytes()});
  AudioPlayer& p = open();
  const std::string url = server.url("/late.ogg");
  play({url}, {"Web"});
  // A handle of the test's own, so it can wait for this download to end whatever the player does
  // with www afterwards.
  engine::Task<engine::AudioClipRef> late = p.www;
  // The download cannot finish before the next frame, so this replacement always comes first.
  play({"sounds/long"}, {"L"});
  ASSERT_TRUE(framesUntil([&] { return late.done(); }));
  // The task being done is not enough: the player still needs frames to look at the result and
  // drop it.
  frames(2);
  EXPECT_TRUE(traceContains("Web Sound dropped, another sound was started: " + url));
  EXPECT_FALSE(traceContains("Web Sound Has no Error: "));
  EXPECT_EQ(clipName(), "long");
  EXPECT_TRUE(source().isPlaying());
  EXPECT_FALSE(p.isWatingForDowenload);
  // The same when the other sound is the next entry of the same playlist.
  play({url, "sounds/long"}, {"Web", "L"});
  late = p.www;
  p.nextSound();
  ASSERT_TRUE(framesUntil([&] { return late.done(); }));
  frames(2);
  EXPECT_EQ(clipName(), "long");
  // The history was not cleared in between, so this is one drop from each half of the test.
  EXPECT_EQ(traceCount("Web Sound dropped, another sound was started: " + url), 2);
}

TEST_F(Player, TheTestPlaylistPlaysItsOwnSoundsAndEndsOnTheWeb) {
  // The test playlist names packaged sounds, which the fixture's folder does not hold, so the root
  // changes before open() starts it.
  engine::Resources::setRoot(HUROOF_SOURCE_DIR "/assets");
  LocalHttpServer server({200, webSoundBytes()});
  // The packaged address has no scheme and starts with "www."; here it leads to 127.0.0.1.
  AudioPlayer& p = open(true, "127.0.0.1:" + std::to_string(server.port()) + "/www.web.ogg");
  EXPECT_TRUE(traceContains("Total Songes in play List is: 12"));
  EXPECT_EQ(p.PlayListNames, (Names{"Ha2", "waw", "ya2", "WebSound"}));
  EXPECT_TRUE(source().isPlaying());
  EXPECT_EQ(p.SoundNameLable->text(), "Ha2");
  // The index reaches 11 while the last sound is still downloading, so the source must be playing
  // as well.
  ASSERT_TRUE(framesUntil([&] { return p.CurrenSoundID == 11 && source().isPlaying(); }));
  EXPECT_EQ(traceCount("Local Sound File:"), 11);
  // 12 entries less 4 names leave 8 without one, entries 4 to 11. The label therefore says
  // "WebSound" from entry 3 on, and still does at the end.
  EXPECT_EQ(traceCount("Cant Set Sound Name"), 8);
  EXPECT_EQ(p.SoundNameLable->text(), "WebSound");
  EXPECT_EQ(server.requests(), 1);
}

}  // namespace
}  // namespace ebook_tests
