/*
 * Builds the tests' sounds, videos and pictures by running sox and ffmpeg, and gives the tests
 * access to them. The first call of mediaFolder() fills the folder through make(), whose steps run
 * in a fixed order because some files are made from earlier ones. useMediaAsResources() points the
 * engine's resources at that folder, and samplesOf() reads a clip back as one buffer once its
 * decoding has ended.
 */
#include "MediaFixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <limits>
#include <string>

#include "platform/media/AudioFormat.h"
#include "platform/store/Resources.h"
#include "support/ProgramFolder.h"

namespace media_test {
namespace {

using testing_support::runTool;

// The folder's path goes into the shell commands unquoted, so it must hold no spaces or characters
// special to the shell.
void make(const std::filesystem::path& root) {
  for (const char* sub : {"sounds", "videos", "pictures", "broken"})
    std::filesystem::create_directories(root / sub);
  const std::string r = root.string();
  const std::string ff = "ffmpeg -nostdin -y -loglevel error ";
  runTool("sox -n -r 44100 -c 1 " + r + "/sounds/tone_wav.wav synth 1.5 sine 440");
  runTool("sox -n -r 48000 -c 2 " + r + "/sounds/short.wav synth 0.25 sine 660");
  runTool(ff + "-f lavfi -i sine=f=330:r=22050:d=2 -ac 2 -c:a libvorbis " + r +
          "/sounds/tone_ogg.ogg");
  runTool(ff + "-f lavfi -i sine=f=550:r=44100:d=1 -c:a libmp3lame " + r + "/sounds/tone_mp3.mp3");
  // The fixed seed gives the same noise in every run.
  runTool(ff + "-f lavfi -i anoisesrc=d=60:r=22050:seed=7 -c:a libvorbis " + r +
          "/sounds/long.ogg");
  runTool(ff + "-i " + r + "/sounds/long.ogg " + r + "/broken/long.wav");
  const auto longSize = std::filesystem::file_size(root / "broken/long.wav");
  // Multiplies before dividing, so the integer division loses less than a byte: 60 s becomes about
  // 24 s. The cut takes bytes off the end only, so the header still declares the full length.
  runTool("head -c " + std::to_string(longSize * 2 / 5) + " " + r + "/broken/long.wav > " + r +
          "/broken/cut_long.wav && rm " + r + "/broken/long.wav");
  runTool(ff + "-f lavfi -i testsrc=size=320x240:rate=30:duration=3 -f lavfi -i sine=f=440:d=3 " +
          "-c:v libx264 -pix_fmt yuv420p -g 30 -c:a aac -shortest " + r + "/videos/clip.mp4");
  runTool(ff +
          "-f lavfi -i testsrc=size=320x240:rate=30:duration=3 -f lavfi -i "
          "\"aevalsrc=if(gt(t\\,1.5)\\,0.8*sin(2*PI*440*t)\\,0):d=3\" " +
          "-c:v libx264 -pix_fmt yuv420p -g 30 -c:a aac -shortest " + r + "/videos/late_tone.mp4");
  // Half a second at 320 x 240, then half a second at 160 x 96, in one stream of JPEG pictures.
  runTool(ff + "-f lavfi -i testsrc=size=320x240:rate=30:duration=0.5 -c:v mjpeg " + r +
          "/videos/big.mkv");
  runTool(ff + "-f lavfi -i testsrc=size=160x96:rate=30:duration=0.5 -c:v mjpeg " + r +
          "/videos/small.mkv");
  // The temporary stream is closed at the end of this statement, so the list is on disk before
  // ffmpeg reads it. Copying the streams, not encoding them again, keeps both picture sizes.
  std::ofstream(root / "videos/sizes.txt") << "file big.mkv\nfile small.mkv\n";
  runTool(ff + "-f concat -i " + r + "/videos/sizes.txt -c copy " + r + "/videos/resized.mkv");
  runTool(ff +
          "-f rawvideo -pix_fmt uyyvyy411 -s 32x24 -r 30 -i /dev/zero -frames:v 10 -c:v copy " + r +
          "/videos/no_rgba.mkv");
  runTool(ff + "-f lavfi -i testsrc=size=64x48 -frames:v 1 " + r + "/pictures/pic.png");
  runTool(ff + "-f lavfi -i testsrc=size=64x48 -frames:v 1 " + r + "/pictures/pic.jpg");
  // The bytes follow from the index, 0, 138, 25 and so on, so the broken files are the same in
  // every run.
  for (const char* name : {"bad.wav", "bad.ogg", "bad.mp3", "bad.mp4", "bad.png", "bad.jpg"}) {
    std::ofstream out(root / "broken" / name, std::ios::binary);
    for (int i = 0; i < 4096; ++i) out.put(static_cast<char>((i * 7919) % 251));
  }
}

}  // namespace

const std::filesystem::path& mediaFolder() {
  static const std::filesystem::path root = testing_support::programFolder("huroof-media-", make);
  return root;
}

void useMediaAsResources() { engine::Resources::setRoot(mediaFolder()); }

engine::Samples samplesOf(const engine::AudioClip& clip) {
  const auto& samples = *clip.samples();
  // Must come before frames() is read, as the count can still change while the clip decodes. The
  // clip must not be unloaded: its samples() would be null.
  samples.waitFor(std::numeric_limits<std::int64_t>::max());
  engine::Samples all(static_cast<std::size_t>(samples.frames() * engine::audio::Channels), 0.0f);
  // Mixing at volume 1 into a buffer of zeros yields the samples unchanged.
  samples.mixInto(all.data(), 0, samples.frames(), 1.0f);
  return all;
}

}  // namespace media_test
