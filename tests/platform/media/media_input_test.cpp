// Packaged media open only as the containers the app ships, and never open another file from
// inside them: a packaged "video" that is really a playlist once played a file from anywhere.

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "MediaFixtures.h"
#include "platform/codecs/MediaInput.h"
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

}  // namespace
