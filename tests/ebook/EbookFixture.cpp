#include "EbookFixture.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>

#include "platform/store/Resources.h"

namespace ebook_tests {
namespace {

void run(const std::string& command) {
  const std::string quiet = command + " >/dev/null 2>&1";
  ASSERT_EQ(std::system(quiet.c_str()), 0) << command;
}

std::filesystem::path make() {
  namespace fs = std::filesystem;
  auto root = fs::temp_directory_path() / ("huroof-ebook-" + std::to_string(getpid()));
  fs::remove_all(root);
  for (const char* sub : {"sounds", "ebook0/pages", "ebook0/sounds", "web"})
    fs::create_directories(root / sub);
  const std::string r = root.string();
  const std::pair<const char*, int> tones[] = {{"a", 440}, {"b", 550}, {"c", 660}};
  for (const auto& [name, hz] : tones)
    run("sox -n -r 48000 -c 2 " + r + "/sounds/" + name + ".wav synth 0.5 sine " +
        std::to_string(hz));
  run("sox -n -r 48000 -c 2 " + r + "/sounds/long.wav synth 3 sine 330");
  for (const char* page : {"s_3", "s_8"})
    run("sox -n -r 48000 -c 2 " + r + "/ebook0/sounds/" + page + ".wav synth 0.5 sine 770");
  run("ffmpeg -nostdin -y -loglevel error -f lavfi -i sine=f=880:r=22050:d=0.5 -c:a libvorbis " +
      r + "/web/sound.ogg");
  run("ffmpeg -nostdin -y -loglevel error -f lavfi -i testsrc=size=40x30 -frames:v 1 " + r +
      "/ebook0/pages/p_1.png");
  for (int n = 2; n <= 120; ++n)
    fs::copy_file(root / "ebook0/pages/p_1.png",
                  root / "ebook0/pages" / ("p_" + std::to_string(n) + ".png"));
  return root;
}

struct Cleanup {
  std::filesystem::path root;
  ~Cleanup() {
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
  }
};

}  // namespace

const std::filesystem::path& fixtureFolder() {
  static const std::filesystem::path root = make();
  static const Cleanup cleanup{root};
  return root;
}

std::string webSoundBytes() { return *engine::readWholeFile(fixtureFolder() / "web/sound.ogg"); }

}  // namespace ebook_tests
