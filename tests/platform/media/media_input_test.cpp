// Packaged media open only as the containers the app ships, and never open another file from
// inside them: a packaged "video" that is really a playlist once played a file from anywhere.
// Web streams keep to the same containers and to servers whose certificate the system trusts.

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <thread>

#include "MediaFixtures.h"
#include "platform/codecs/MediaInput.h"
#include "platform/store/Resources.h"
#include "support/LocalHttpServer.h"
#include "support/ProgramFolder.h"

namespace {

using engine::MediaInput;

TEST(MediaInput, PlaylistsAndFileListsAreNotOpened) {
  const auto folder = media_test::mediaFolder() / "lists";
  std::filesystem::create_directories(folder);
  // The clip lies in the resources here; outside them it would be the same to ffmpeg.
  const std::string clip = (media_test::mediaFolder() / "videos/clip.mp4").string();
  const std::pair<const char*, std::string> cases[] = {
      {"hls.mp4",
       "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\nfile:" + clip + "\n#EXT-X-ENDLIST\n"},
      {"concat.mp4", "ffconcat version 1.0\nfile '" + clip + "'\n"},
      {"sound.ogg", "#EXTM3U\n#EXTINF:3,\n" + clip + "\n"},
  };
  for (const auto& [name, text] : cases) {
    std::ofstream(folder / name) << text;
    EXPECT_FALSE(MediaInput::openFile(folder / name)) << name;
    EXPECT_FALSE(MediaInput::openBytes(text)) << name;
  }
  for (const char* shipped :
       {"videos/clip.mp4", "sounds/tone_ogg.ogg", "sounds/tone_wav.wav", "sounds/tone_mp3.mp3"})
    EXPECT_TRUE(MediaInput::openFile(media_test::mediaFolder() / shipped)) << shipped;
}

// Containers ffmpeg reads but the app never ships stay closed, however plain they are.
TEST(MediaInput, ContainersTheAppDoesNotShipAreRefused) {
  const auto folder = media_test::mediaFolder() / "unshipped";
  std::filesystem::create_directories(folder);
  for (const char* name : {"tone.nut", "tone.avi", "tone.flv"}) {
    SCOPED_TRACE(name);
    const auto file = folder / name;
    testing_support::runTool("ffmpeg -nostdin -y -loglevel error -f lavfi -i sine=d=0.2 " +
                             file.string());
    EXPECT_FALSE(MediaInput::openFile(file));
    auto bytes = std::ifstream(file, std::ios::binary);
    EXPECT_FALSE(MediaInput::openBytes(std::string(std::istreambuf_iterator<char>(bytes), {})));
  }
}

// openssl's test server on 127.0.0.1, serving the files of `folder` over TLS with a certificate
// of its own that nobody signed.
class SelfSignedServer {
 public:
  explicit SelfSignedServer(const std::filesystem::path& folder)
      : port_(testing_support::LocalHttpServer::closedPort()) {
    testing_support::runTool(
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1"
        " -addext subjectAltName=IP:127.0.0.1 -keyout " +
        (folder / "key.pem").string() + " -out " + (folder / "cert.pem").string());
    pid_ = ::fork();
    if (pid_ == 0) {
      if (::chdir(folder.c_str()) != 0) ::_exit(1);
      const std::string port = std::to_string(port_);
      ::execlp("openssl", "openssl", "s_server", "-quiet", "-WWW", "-accept", port.c_str(), "-cert",
               "cert.pem", "-key", "key.pem", static_cast<char*>(nullptr));
      ::_exit(1);
    }
    for (int tries = 0; tries < 500 && !accepts(); ++tries)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  ~SelfSignedServer() {
    ::kill(pid_, SIGTERM);
    ::waitpid(pid_, nullptr, 0);
  }
  std::string url(const std::string& path) const {
    return "https://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  bool accepts() const {
    int fd = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(port_);
    const bool ok = ::connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
    ::close(fd);
    return ok;
  }
  int port_;
  pid_t pid_;
};

TEST(MediaInput, WebStreamsOpenOnlyShippedContainersFromTrustedServers) {
  using testing_support::LocalHttpServer;
  const auto folder = media_test::mediaFolder() / "served";
  std::filesystem::create_directories(folder);
  const std::string clip = *engine::readWholeFile(media_test::mediaFolder() / "videos/clip.mp4");
  std::ofstream(folder / "clip.mp4", std::ios::binary) << clip;
  {
    LocalHttpServer server({200, clip});
    EXPECT_TRUE(MediaInput::openWeb(server.url("/clip.mp4")));
  }
  {
    // A playlist names its parts by address; the one of the packaged path is refused on the web.
    LocalHttpServer parts({200, clip});
    LocalHttpServer playlist({200, "#EXTM3U\n#EXT-X-TARGETDURATION:3\n#EXTINF:3,\n" +
                                       parts.url("/clip.mp4") + "\n#EXT-X-ENDLIST\n"});
    EXPECT_FALSE(MediaInput::openWeb(playlist.url("/clip.m3u8")));
    EXPECT_EQ(parts.requests(), 0);
  }
  {
    // ffmpeg follows a redirect itself; one off the server is refused before anything plays.
    LocalHttpServer elsewhere({200, clip});
    LocalHttpServer::Reply toElsewhere{302, ""}, toItself{302, ""};
    toElsewhere.location = elsewhere.url("/clip.mp4");
    toItself.location = "/clip.mp4";
    LocalHttpServer redirected({toElsewhere});
    auto refused = MediaInput::openWeb(redirected.url("/moved.mp4"));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.error(), "redirected to another server: " + elsewhere.url("/clip.mp4"));
    LocalHttpServer moved({toItself, {200, clip}});
    EXPECT_TRUE(MediaInput::openWeb(moved.url("/moved.mp4")));
  }
  SelfSignedServer server(folder);
  EXPECT_FALSE(MediaInput::openWeb(server.url("/clip.mp4")));
}

}  // namespace
