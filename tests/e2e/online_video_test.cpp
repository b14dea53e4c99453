// End-to-end runs of the online video mode: the app binary, headless, against HTTP servers on
// 127.0.0.1 that the test starts (scripted replies for the links file; the nginx content server
// of scripts/serve-content for streaming), with a persistent data folder the test reads.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <thread>

#include "platform/media/Picture.h"
#include "platform/net/HttpGet.h"
#include "support/LocalHttpServer.h"
#include "support/RunApp.h"
#include "support/SceneJson.h"

extern char** environ;

namespace {

using testing_support::findNamed;
using testing_support::readFile;

namespace fs = std::filesystem;
using nlohmann::json;
using testing_support::LocalHttpServer;
using Reply = LocalHttpServer::Reply;

void writeFile(const fs::path& file, const std::string& content) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << content;
}

class OnlineVideoE2E : public ::testing::Test {
 protected:
  void SetUp() override {
    out_ = testing_support::makeTempDir("huroof-online-");
    data_ = out_ / "data";
  }
  void TearDown() override { fs::remove_all(out_); }

  // Runs `script` in the online video mode with the links files at `contentServer`.
  testing_support::AppRun run(const std::string& script, const std::string& contentServer,
                              testing_support::RunOptions options = {},
                              const std::vector<std::string>& more = {}) {
    options.data = data_;
    std::vector<std::string> args{"--online-videos", "--content-server", contentServer};
    if (std::find(more.begin(), more.end(), "--probe") == more.end())
      args.insert(args.end(), {"--probe", probe_.url()});
    args.insert(args.end(), more.begin(), more.end());
    return testing_support::runApp(script, args, options);
  }

  std::string cache(const std::string& key) { return readFile(data_ / (key + ".txt")); }
  json dump(const std::string& file) { return json::parse(readFile(out_ / file)); }
  bool shown(const json& tree, const std::string& name) {
    const json* o = findNamed(tree, name);
    return o && (*o)["shown"].get<bool>();
  }

  static std::string parts(const std::vector<std::string>& list) {
    return "UpdateYoutubeURL.URLYouTubeVedios = " + json(list).dump();
  }

  LocalHttpServer probe_{Reply{200, "ok"}};
  fs::path out_, data_;
};

// Addresses where nothing listens: the links are what is tested here, not the videos.
const std::string A = "http://127.0.0.1:9/a.mp4";
const std::string B = "http://127.0.0.1:9/b.mp4";

TEST_F(OnlineVideoE2E, TheServersListBecomesThePartsAndTheCacheServesWhenTheServerFails) {
  struct Case {
    const char* name;
    std::string body;
    std::vector<std::string> parts;
    std::string cacheFile;
    std::string firstPlayed;
  };
  const Case cases[] = {
      {"two addresses, one line feed", A + "\n" + B, {A, B}, A + "\n" + B + "\n", A},
      {"a trailing line feed", A + "\n" + B + "\n", {A, B, ""}, A + "\n" + B + "\n\n", A},
      {"carriage returns",
       A + "\r\n" + B + "\r\n",
       {A + "\r", B + "\r", ""},
       A + "\r\n" + B + "\r\n\n",
       A},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    fs::remove_all(data_);
    // The first download succeeds; the server fails from then on.
    LocalHttpServer content({Reply{200, c.body}, Reply{500, "broken"}});
    auto r = run(R"(frames 1
click LessonButton3
wait-trace "Data Saved Sucsess"
get UpdateYoutubeURL.URLYouTubeVedios
call VideoPlayer.url
dump )" + (out_ / "first.json").string() +
                     R"(
click BackBTN
click LessonButton3
wait-trace "Can't find file on this URL"
get UpdateYoutubeURL.URLYouTubeVedios
call VideoPlayer.url
dump )" + (out_ / "second.json").string() +
                     "\n",
                 content.url("/links/"));
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(content.requests(), 2);
    EXPECT_TRUE(r.traced("LinksFileWebPath: " + content.url("/links/org.huroof.letters/u1l3.txt")));
    EXPECT_NE(r.trace.find("Found on Internet: " + c.body + "\n"), std::string::npos);
    EXPECT_TRUE(r.traced("Total vedios = " + std::to_string(c.parts.size())));
    EXPECT_TRUE(r.traced("URLInternetVeriosn 1= " + c.parts[0]));
    EXPECT_EQ(cache("u1l3"), c.cacheFile);
    json first = dump("first.json");
    EXPECT_TRUE(shown(first, "next_prev_btn"));
    EXPECT_EQ(findNamed(first, "TraceText")->at("text"), c.parts[0]);

    // From the cache: the same parts, the first played without its carriage return.
    EXPECT_TRUE(r.traced("Error .. HTTP status 500"));
    EXPECT_TRUE(r.traced("------------------> Read Data from file<------------------ "));
    EXPECT_TRUE(r.traced("We read: " + c.parts[0]));
    std::string listed = parts(c.parts);
    auto at = r.out.find(listed);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_NE(r.out.find(listed, at + 1), std::string::npos) << r.out;
    EXPECT_TRUE(shown(dump("second.json"), "next_prev_btn"));
    EXPECT_FALSE(shown(dump("second.json"), "PleaseUpdateApp"));
    // Both times the first part played without its carriage return.
    std::string played = "VideoPlayer.url = " + json(c.firstPlayed).dump() + "\n";
    at = r.out.find(played);
    ASSERT_NE(at, std::string::npos) << r.out;
    EXPECT_NE(r.out.find(played, at + 1), std::string::npos) << r.out;
  }
}

TEST_F(OnlineVideoE2E, AFailedDownloadFallsBackToTheCacheOrShowsPleaseUpdateApp) {
  struct Case {
    const char* name;
    Reply reply;
    std::string error;         // the text after "Error .. ", when the download counts as failed
    std::vector<bool> caches;  // without a cache file, with one
    bool refused = false;      // nothing listens where the links file is
  };
  const Case cases[] = {
      {"a refused connection", Reply{}, "", {false, true}, true},
      // Read no further than the bound, and the frames go on meanwhile.
      {"a body of 100 MB",
       Reply{200, std::string(100 << 20, 'a')},
       "the links file is larger than 1048576 bytes",
       {true}},
      {"an error status", Reply{404, "missing"}, "HTTP status 404", {false, true}},
      {"an HTML page",
       Reply{200, "<!DOCTYPE html><html><body>Not here</body></html>", false, -1, false,
             "text/html"},
       "",
       {false, true}},
      {"a body too big for a links file",
       Reply{200, std::string((1 << 20) + 1, 'a')},
       "the links file is larger than 1048576 bytes",
       {true}},
      {"a body that is not UTF-8",
       Reply{200, A + "\n\xff\xfe"},
       "the links file is not UTF-8 text",
       {false}},
      // Each replaced a good cache with a list that plays nothing.
      {"a captive portal's page in lower case",
       Reply{200, "<!doctype html><html><body>Log in</body></html>", false, -1, false, "text/html"},
       "the links file does not start with a web address",
       {false, true}},
      {"an empty body",
       Reply{200, ""},
       "the links file does not start with a web address",
       {false, true}},
      {"plain text",
       Reply{200, "Welcome\n" + A},
       "the links file does not start with a web address",
       {true}},
  };
  for (const Case& c : cases)
    for (bool withCache : c.caches) {
      SCOPED_TRACE(std::string(c.name) + (withCache ? ", with a cache" : ", without a cache"));
      fs::remove_all(data_);
      if (withCache) writeFile(data_ / "u1l1.txt", B + "\n");
      LocalHttpServer content(c.reply);
      const std::string server =
          c.refused
              ? "http://127.0.0.1:" + std::to_string(LocalHttpServer::closedPort()) + "/links/"
              : content.url("/links/");
      const char* waitFor =
          withCache ? "Total vedios = 1" : "Can't find file LOCL AND (NO INTERNET OR BAD URL)";
      auto r = run(std::string("frames 1\nclick LessonButton1\nwait-trace \"") + waitFor +
                       "\"\nget UpdateYoutubeURL.URLYouTubeVedios\ndump " +
                       (out_ / "after.json").string() + "\n",
                   server);
      ASSERT_EQ(r.status, 0) << r.err;
      if (!c.error.empty()) {
        EXPECT_TRUE(r.traced("Error .. " + c.error));
        EXPECT_TRUE(r.traced("Can't find file on this URL"));
      }
      json after = dump("after.json");
      EXPECT_EQ(shown(after, "PleaseUpdateApp"), !withCache);
      EXPECT_NE(r.out.find(parts(withCache ? std::vector{B} : std::vector<std::string>{})),
                std::string::npos)
          << r.out;
      // The cache is left as it was.
      EXPECT_EQ(fs::exists(data_ / "u1l1.txt"), withCache);
      if (withCache) {
        EXPECT_EQ(cache("u1l1"), B + "\n");
      }
    }
}

// A server that takes the connection and never answers, and one that sends its answer a byte a
// second, as the links file's server and as the network check's: each is given up at its timeout
// with the reason, the frames went on meanwhile, and the links cache is as it was.
TEST_F(OnlineVideoE2E, ASilentOrDrippingServerIsGivenUpAtItsTimeoutAndTheCacheKept) {
  Reply silent, drip{200, A + "\n" + A};
  silent.silent = true;
  drip.drip = std::chrono::seconds(1);
  struct Case {
    const char* name;
    Reply reply;
    bool atTheProbe;  // else at the links file's server
  } cases[] = {
      {"a silent links server", silent, false},
      {"a links server that drips", drip, false},
      {"a silent network check", silent, true},
      {"a network check that drips", drip, true},
  };
  for (const Case& c : cases)
    for (bool withCache : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (withCache ? ", with a cache" : ", without a cache"));
      fs::remove_all(data_);
      if (withCache) writeFile(data_ / "u1l1.txt", B + "\n");
      LocalHttpServer faulty(c.reply), content(Reply{200, A});
      std::vector<std::string> args{"--links-timeout", "400", "--probe-timeout", "400"};
      if (c.atTheProbe) args.insert(args.end(), {"--probe", faulty.url("/generate_204")});
      const std::string waitFor = c.atTheProbe ? "Lesson tap 1: the network check answered"
                                  : withCache  ? "Total vedios = 1"
                                              : "Can't find file LOCL AND (NO INTERNET OR BAD URL)";
      auto r = run("frames 1\nclick LessonButton1\nwait-trace \"" + waitFor +
                       "\"\nget UpdateYoutubeURL.URLYouTubeVedios\ndump " +
                       (out_ / "after.json").string() + "\n",
                   (c.atTheProbe ? content : faulty).url("/links/"), {}, args);
      ASSERT_EQ(r.status, 0) << r.err;
      if (c.atTheProbe) {
        EXPECT_TRUE(r.traced("Network check failed: no complete answer within 400 ms"));
        EXPECT_TRUE(shown(dump("after.json"), "NoInternetPanel"));
        EXPECT_EQ(content.requests(), 0);
      } else {
        EXPECT_TRUE(r.traced("Error .. no complete answer within 400 ms"));
        EXPECT_EQ(shown(dump("after.json"), "PleaseUpdateApp"), !withCache);
        EXPECT_NE(r.out.find(parts(withCache ? std::vector{B} : std::vector<std::string>{})),
                  std::string::npos)
            << r.out;
      }
      // The frames went on while the server held the download: each waits on nothing.
      auto waited = r.out.find("wait-trace: ");
      ASSERT_NE(waited, std::string::npos) << r.out;
      EXPECT_GT(std::stol(r.out.substr(waited + 12)), 10) << r.out;
      EXPECT_EQ(fs::exists(data_ / "u1l1.txt"), withCache);
      if (withCache) {
        EXPECT_EQ(cache("u1l1"), B + "\n");
      }
    }
}

TEST_F(OnlineVideoE2E, ALinksFileThatComesAfterTheLessonWasLeftIsDropped) {
  // The server answers the first request late; by then the learner has gone back to the list,
  // and in the second case opened another lesson, whose links file then arrives.
  for (bool another : {false, true}) {
    SCOPED_TRACE(another ? "another lesson" : "back to the list");
    fs::remove_all(data_);
    LocalHttpServer content(
        {Reply{200, A, false, -1, false, "text/plain", std::chrono::milliseconds(600)},
         Reply{200, B}});
    std::string script =
        "frames 1\nclick LessonButton1\nwait-trace \"Links file u1l1: the network check "
        "answered\"\nframes 3\n"
        "get UpdateYoutubeURL.URLYouTubeVedios\nclick BackBTN\n";
    if (another) script += "click LessonButton2\nwait-trace \"Data Saved Sucsess\"\n";
    script +=
        "wait-trace \"Dropped the links file of u1l1, which came after the lesson was "
        "left\"\nframes 2\ncall VideoPlayer.url\nget UpdateYoutubeURL.URLYouTubeVedios\n";
    auto r = run(script, content.url("/links/"));
    ASSERT_EQ(r.status, 0) << r.err;
    // While the server took its time, frames went on: nothing waited on the network.
    // (The first wait is the network checks of the tap and of the links file.)
    auto waited = r.out.find("wait-trace: ", r.out.find("wait-trace: ") + 1);
    ASSERT_NE(waited, std::string::npos);
    EXPECT_GT(std::stol(r.out.substr(waited + 12)), 10) << r.out;
    EXPECT_FALSE(fs::exists(data_ / "u1l1.txt"));
    EXPECT_FALSE(r.traced("Found on Internet: " + A));
    EXPECT_EQ(r.out.find("VideoPlayer.url = " + json(A).dump()), std::string::npos);
    EXPECT_EQ(
        r.out.rfind(parts(another ? std::vector{B} : std::vector<std::string>{})),
        r.out.size() - parts(another ? std::vector{B} : std::vector<std::string>{}).size() - 1)
        << r.out;
    EXPECT_EQ(fs::exists(data_ / "u1l2.txt"), another);
  }
}

TEST_F(OnlineVideoE2E, AnAppKilledWhileWritingTheCacheKeepsTheOldOne) {
  writeFile(data_ / "u1l1.txt", B + "\n");
  LocalHttpServer content(Reply{200, A + "\n" + A});
  // The kill comes as the new cache, fully written to its temporary file, is about to replace
  // the old one: the last moment of the write.
  testing_support::RunOptions options;
  options.wrapper = {"strace",
                     "-f",
                     "-qq",
                     "-o",
                     "/dev/null",
                     "-e",
                     "trace=rename,renameat,renameat2",
                     "-e",
                     "inject=rename,renameat,renameat2:signal=KILL"};
  auto r = run("frames 1\nclick LessonButton1\nwait-trace \"Data Saved Sucsess\"\n",
               content.url("/links/"), options);
  EXPECT_EQ(r.status, 128 + SIGKILL) << r.err;
  EXPECT_NE(r.trace.find("Try to write: " + A + "\n" + A + "\n"), std::string::npos);
  EXPECT_FALSE(r.traced("Data Saved Sucsess"));
  EXPECT_EQ(cache("u1l1"), B + "\n");
}

TEST_F(OnlineVideoE2E, AddressesOfTheLinksFilePlayOnlyOverHttpOrHttps) {
  // A file whose first part is no web address is not taken at all (a case of the table above).
  LocalHttpServer content(Reply{200, A + "\nfile:///etc/passwd"});
  auto r =
      run("frames 1\nclick LessonButton1\nwait-trace \"Data Saved Sucsess\"\n"
          "call VideoPlayer.url\ncall UpdateYoutubeURL.nextVedioPart\ncall VideoPlayer.url\n",
          content.url("/links/"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(
      r.traced("Video address refused, only http and https are streamed: file:///etc/passwd"));
  EXPECT_NE(r.out.find("VideoPlayer.url = " + json(A).dump() + "\nVideoPlayer.url = \"\"\n"),
            std::string::npos)
      << r.out;
}

// The content server of scripts/serve-content, on a port of its own, for one test.
class ContentServer {
 public:
  ContentServer(const fs::path& folder, const fs::path& log) {
    port_ = LocalHttpServer::closedPort();
    std::string script = (fs::path(HUROOF_SOURCE_DIR) / "scripts/serve-content").string();
    std::vector<std::string> args{script, folder.string(), std::to_string(port_)};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    for (int i = 0; i < 100 && !answers(); ++i)
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  ~ContentServer() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  bool answers() const {
    auto response = engine::httpGet(url("/generate_204"));
    return response && response->status == 204;
  }
  std::string url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  pid_t pid_ = -1;
  int port_ = 0;
};

// The colour of a pixel of a PNG, as 0xRRGGBB.
std::uint32_t pixelAt(const fs::path& png, int x, int y) {
  engine::TextureRef picture = engine::loadPictureFile(png);
  if (!picture) return 0xFFFFFFFF;
  const std::uint8_t* p = picture->pixels.data() + (y * picture->width + x) * 4;
  return std::uint32_t{p[0]} << 16 | std::uint32_t{p[1]} << 8 | p[2];
}

bool near(std::uint32_t rgb, std::uint32_t expected) {
  for (int shift : {0, 8, 16})
    if (std::abs(static_cast<int>((rgb >> shift) & 0xFF) -
                 static_cast<int>((expected >> shift) & 0xFF)) > 40)
      return false;
  return true;
}

TEST_F(OnlineVideoE2E, AVideoFromTheContentServerPlaysAndSeeksByRangeRequests) {
  // Three seconds, one colour a second: red, green, blue.
  fs::path content = out_ / "content";
  fs::create_directories(content / "videos");
  std::string make =
      "ffmpeg -y -loglevel error -f lavfi -i color=c=red:s=320x180:r=25:d=1 "
      "-f lavfi -i color=c=lime:s=320x180:r=25:d=1 "
      "-f lavfi -i color=c=blue:s=320x180:r=25:d=1 "
      "-filter_complex '[0][1][2]concat=n=3:v=1:a=0' -c:v libx264 -pix_fmt yuv420p "
      "-g 10 -movflags +faststart " +
      (content / "videos/colours.mp4").string();
  ASSERT_EQ(std::system(make.c_str()), 0);
  ContentServer server(content, out_ / "server.log");
  ASSERT_TRUE(server.answers()) << readFile(out_ / "server.log");
  writeFile(content / "AssetBundle/you_tube_links/org.huroof.letters/u1l1.txt",
            server.url("/videos/colours.mp4"));

  auto r =
      run("frames 1\nclick LessonButton1\nwait-trace \"Data Saved Sucsess\"\nframes 12\n"
          "screenshot " +
              (out_ / "start.png").string() +
              "\n"
              "call VideoProgressBar.SkipToPercent 0.5\nframes 6\n"
              "screenshot " +
              (out_ / "middle.png").string() +
              "\n"
              "call VideoPlayer.frame\n",
          server.url("/AssetBundle/you_tube_links/"));
  ASSERT_EQ(r.status, 0) << r.err << r.trace;
  EXPECT_TRUE(r.traced("Data Saved Sucsess"));
  // The middle of the picture, which fills the video area above the 150-unit controls bar.
  EXPECT_PRED2(near, pixelAt(out_ / "start.png", 640, 280), 0xFF0000u);
  EXPECT_PRED2(near, pixelAt(out_ / "middle.png", 640, 280), 0x00FF00u);
  auto at = r.out.find("VideoPlayer.frame = ");
  ASSERT_NE(at, std::string::npos) << r.out;
  long frame = std::stol(r.out.substr(at + 20));
  EXPECT_GE(frame, 37);
  EXPECT_LT(frame, 50);
  // The seek was a range request of the video, which nginx answers with 206.
  std::string log = readFile(out_ / "server.log");
  EXPECT_NE(log.find("GET /videos/colours.mp4 HTTP/1.1\" 206"), std::string::npos) << log;
}

// The learner opened the questions before the links file came: its first part waits under the
// lesson screen, silent, and plays once the questions are closed. A real stream from the content
// server; the links file from a server that answers late.
TEST_F(OnlineVideoE2E, ALinksFileThatComesWhileTheQuestionsAreOpenWaitsForTheVideoView) {
  fs::path content = out_ / "content";
  fs::create_directories(content / "videos");
  ASSERT_EQ(std::system(("ffmpeg -y -loglevel error -f lavfi -i color=c=red:s=320x180:r=25:d=2 "
                         "-c:v libx264 -pix_fmt yuv420p -movflags +faststart " +
                         (content / "videos/red.mp4").string())
                            .c_str()),
            0);
  ContentServer video(content, out_ / "server.log");
  ASSERT_TRUE(video.answers()) << readFile(out_ / "server.log");
  LocalHttpServer links({Reply{200, video.url("/videos/red.mp4"), false, -1, false, "text/plain",
                               std::chrono::milliseconds(600)}});
  auto r = run(R"(frames 1
click LessonButton1
wait-trace "Lesson tap 1: the network check answered"
frames 2
click showQuestionsBTN
wait-trace "Data Saved Sucsess"
frames 30
call VideoPlayer.isPlaying
call VideoPlayer.frame
click CloseLessonBTN
frames 30
call VideoPlayer.isPlaying
)",
               links.url("/links/"));
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(r.traced("The video part waits under the lesson screen")) << r.trace;
  const auto under = r.out.find("VideoPlayer.isPlaying = false");
  ASSERT_NE(under, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("VideoPlayer.frame = 0", under), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("VideoPlayer.isPlaying = true", under), std::string::npos) << r.out;
}

}  // namespace
