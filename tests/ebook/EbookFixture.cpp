/*
 * Builds the sound and picture files the ebook tests load, by running sox and ffmpeg.
 * fixtureFolder hands make to programFolder and keeps the resulting path in a local static, so the
 * first call in a test program does the work and later calls return the same folder; webSoundBytes
 * reads from that folder and so triggers the work too.
 */
#include "EbookFixture.h"

#include "platform/store/Resources.h"
#include "support/ProgramFolder.h"

namespace ebook_tests {
namespace {

using testing_support::runTool;

void make(const std::filesystem::path& root) {
  namespace fs = std::filesystem;
  for (const char* sub : {"sounds", "ebook0/pages", "ebook0/sounds", "web"})
    fs::create_directories(root / sub);
  const std::string r = root.string();
  const std::pair<const char*, int> tones[] = {{"a", 440}, {"b", 550}, {"c", 660}};
  for (const auto& [name, hz] : tones)
    runTool("sox -n -r 48000 -c 2 " + r + "/sounds/" + name + ".wav synth 0.5 sine " +
            std::to_string(hz));
  runTool("sox -n -r 48000 -c 2 " + r + "/sounds/long.wav synth 3 sine 330");
  for (const char* page : {"s_3", "s_8"})
    runTool("sox -n -r 48000 -c 2 " + r + "/ebook0/sounds/" + page + ".wav synth 0.5 sine 770");
  const std::string ff = "ffmpeg -nostdin -y -loglevel error ";
  runTool(ff + "-f lavfi -i sine=f=880:r=22050:d=0.5 -c:a libvorbis " + r + "/web/sound.ogg");
  // Several of the reads a download is made of.
  runTool(ff + "-f lavfi -i anoisesrc=d=8:c=pink:r=22050:a=0.2 -c:a libvorbis " + r +
          "/web/long.ogg");
  runTool(ff + "-f lavfi -i testsrc=size=40x30 -frames:v 1 " + r + "/ebook0/pages/p_1.png");
  // One picture is encoded and then copied 119 times, so the pages differ in name only.
  for (int n = 2; n <= 120; ++n)
    fs::copy_file(root / "ebook0/pages/p_1.png",
                  root / "ebook0/pages" / ("p_" + std::to_string(n) + ".png"));
}

}  // namespace

const std::filesystem::path& fixtureFolder() {
  static const std::filesystem::path root = testing_support::programFolder("huroof-ebook-", make);
  return root;
}

// Only sound and long exist under web, so name must be one of them.
std::string webSoundBytes(const std::string& name) {
  return *engine::readWholeFile(fixtureFolder() / "web" / (name + ".ogg"));
}

}  // namespace ebook_tests
