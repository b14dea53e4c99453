// Pictures from the packaged resources and from files; missing and broken ones.

#include "platform/media/Picture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "MediaFixtures.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Trace.h"
#include "platform/media/PictureCodecs.h"
#include "platform/ui/Image.h"

namespace {

using namespace engine;

class PictureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    media_test::useMediaAsResources();
    clearTraceHistory();
  }
};

TEST_F(PictureTest, PngAndJpegLoadWithTheirSizeAsRgba) {
  for (const char* file : {"pic.png", "pic.jpg"}) {
    SCOPED_TRACE(file);
    TextureRef t = loadPictureFile(media_test::mediaFolder() / "pictures" / file);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->width, 64);
    EXPECT_EQ(t->height, 48);
    EXPECT_EQ(t->pixels.size(), 64u * 48u * 4u);
    EXPECT_GT(t->version, 0u);
    EXPECT_EQ(t->pixels[3], 255) << "opaque pictures keep a full alpha";
  }
}

TEST_F(PictureTest, PackagedPictureIsFoundWithoutItsExtension) {
  TextureRef t = loadPicture("pictures/pic");
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->width, 64);
}

TEST_F(PictureTest, MissingPictureIsNothingAndSilent) {
  EXPECT_EQ(loadPicture("pictures/none"), nullptr);
  EXPECT_EQ(loadPictureFile(media_test::mediaFolder() / "pictures" / "none.png"), nullptr);
  EXPECT_TRUE(traceHistory().empty());
}

TEST_F(PictureTest, BrokenPictureIsNothingWithOneTraceLine) {
  EXPECT_EQ(loadPictureFile(media_test::mediaFolder() / "broken" / "bad.png"), nullptr);
  EXPECT_EQ(loadPicture("broken/bad"), nullptr);
  ASSERT_EQ(traceHistory().size(), 1u);
  EXPECT_EQ(traceHistory()[0], "Picture could not be decoded: broken/bad");
}

// A PNG whose header declares the given size, with no picture data after it.
std::vector<std::uint8_t> pngHeader(std::uint32_t w, std::uint32_t h) {
  std::vector<std::uint8_t> b = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n',
                                 0,    0,   0,   13,  'I',  'H',  'D',  'R'};
  for (std::uint32_t v : {w, h})
    for (int shift : {24, 16, 8, 0}) b.push_back(static_cast<std::uint8_t>(v >> shift));
  for (std::uint8_t rest : {8, 6, 0, 0, 0, 0, 0, 0, 0}) b.push_back(rest);  // depth ... CRC
  return b;
}

// A JPEG whose first segment is a start of frame of the given size.
std::vector<std::uint8_t> jpegHeader(std::uint16_t w, std::uint16_t h) {
  return {0xFF,
          0xD8,
          0xFF,
          0xE0,
          0,
          4,
          0,
          0,  // an application segment first
          0xFF,
          0xC0,
          0,
          11,
          8,
          static_cast<std::uint8_t>(h >> 8),
          static_cast<std::uint8_t>(h),
          static_cast<std::uint8_t>(w >> 8),
          static_cast<std::uint8_t>(w),
          1,
          1,
          0x11,
          0};
}

std::vector<std::uint8_t> bytesOf(std::string_view text) { return {text.begin(), text.end()}; }

// Picture bombs: a few bytes of a header that claims gigabytes. Each is refused before any
// decoding, and formats the app does not ship are not decoded at all.
TEST_F(PictureTest, PicturesAreRefusedByTheirHeaderBeforeDecoding) {
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string why;
  } cases[] = {
      {"PNG of 30000 x 30000", pngHeader(30000, 30000),
       "30000 x 30000, larger than 8192 on a side"},
      {"PNG of 8193 x 1", pngHeader(8193, 1), "8193 x 1, larger than 8192 on a side"},
      {"PNG of 2^32-1 on a side", pngHeader(0xFFFFFFFF, 1),
       "2147483647 x 2147483647, larger than 8192 on a side"},
      {"PNG of 0 x 5", pngHeader(0, 5), "an empty picture"},
      {"JPEG of 65535 x 65535", jpegHeader(65535, 65535),
       "65535 x 65535, larger than 8192 on a side"},
      {"PNG cut short",
       [] {
         auto b = pngHeader(1, 1);
         b.resize(20);
         return b;
       }(),
       "no picture size in its header"},
      {"XPM", bytesOf("/* XPM */\nstatic char *x[]={\"60000 60000 1 1\",\"a c #000\"};"),
       "not a PNG or JPEG picture"},
      {"BMP", bytesOf("BM\x46\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\xff\xff\0\0"),
       "not a PNG or JPEG picture"},
      {"GIF", bytesOf("GIF89a\xff\xff\xff\xff"), "not a PNG or JPEG picture"},
  };
  for (const Case& c : cases) {
    auto picture = decodePicture(c.bytes);
    ASSERT_FALSE(picture) << c.what;
    EXPECT_EQ(picture.error(), c.why) << c.what;
  }
  const auto jpeg = jpegHeader(640, 480);
  ASSERT_TRUE(pictureHeaderSize(jpeg));
  EXPECT_EQ(pictureHeaderSize(jpeg)->width, 640);
  EXPECT_EQ(pictureHeaderSize(jpeg)->height, 480);
}

TEST_F(PictureTest, APackagedPictureTooLargeIsOneTraceLine) {
  const auto folder = media_test::mediaFolder() / "bombs";
  std::filesystem::create_directories(folder);
  const auto bomb = pngHeader(20000, 20000);
  std::ofstream(folder / "huge.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(bomb.data()), static_cast<std::streamsize>(bomb.size()));
  EXPECT_EQ(loadPicture("bombs/huge"), nullptr);
  ASSERT_EQ(traceHistory().size(), 1u);
  EXPECT_EQ(traceHistory()[0],
            "Picture is too large: bombs/huge (20000 x 20000, larger than 8192 on a side)");
}

// The decoders' own failures, past a header within bounds: each is a failure, not a crash or a
// half-filled picture (libjpeg reports its errors by a jump out of the decoder).
// Pictures within the side bound each, many of them together took gigabytes. While the pictures
// held take the whole bound, the next is refused with one trace line; one let go makes room.
TEST_F(PictureTest, PicturesBeyondTheTotalBoundAreNotLoadedUntilOthersAreLetGo) {
  const std::size_t bound = maxLoadedPictureBytes;
  maxLoadedPictureBytes = 2 * 64 * 48 * 4 + 100;  // two of the 64 x 48 fixture picture
  TextureRef first = loadPicture("pictures/pic");
  TextureRef second = loadPicture("pictures/pic");
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(loadPicture("pictures/pic"), nullptr);
  EXPECT_EQ(traceHistory(), std::vector<std::string>{
                                "Picture is too large: pictures/pic (the pictures loaded would "
                                "take more than 24676 bytes)"});
  first.reset();
  TextureRef third = loadPicture("pictures/pic");
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->width, 64);
  maxLoadedPictureBytes = bound;
}

// A found picture is only checked: a header within bounds with broken data after it is found
// silently, and fails, with its one trace line, when its pixels are first asked for (on the main
// thread, also after a decoding ahead). A good one holds its pixels once decoded.
TEST_F(PictureTest, AFoundPictureDecodesWhenFirstNeeded) {
  const auto folder = media_test::mediaFolder() / "bombs";
  std::filesystem::create_directories(folder);
  const auto cut = pngHeader(64, 48);
  std::ofstream(folder / "cut.png", std::ios::binary)
      .write(reinterpret_cast<const char*>(cut.data()), static_cast<std::streamsize>(cut.size()));
  for (bool ahead : {false, true}) {
    SCOPED_TRACE(ahead ? "decoded ahead" : "decoded on need");
    clearTraceHistory();
    PictureRef broken = findPicture("bombs/cut");
    ASSERT_TRUE(broken);
    EXPECT_EQ(broken.size().width, 64);
    EXPECT_TRUE(traceHistory().empty());
    if (ahead) broken.decodeAhead();
    EXPECT_EQ(broken.texture(), nullptr);
    EXPECT_EQ(broken.texture(), nullptr);
    EXPECT_EQ(traceHistory(), std::vector<std::string>{"Picture could not be decoded: bombs/cut"});

    PictureRef good = findPicture("pictures/pic");
    if (ahead) good.decodeAhead();
    TextureRef pixels = good.texture();
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->pixels.size(), 64u * 48u * 4u);
    EXPECT_EQ(good.texture().get(), pixels.get());
  }
  EXPECT_FALSE(findPicture("pictures/none"));
}

// Found pictures count against the bound before they are decoded, and as long as their pixels
// are held, also past their reference.
TEST_F(PictureTest, FoundPicturesCountAgainstTheTotalBound) {
  const std::size_t bound = maxLoadedPictureBytes;
  maxLoadedPictureBytes = 64 * 48 * 4 + 100;  // one of the 64 x 48 fixture picture
  TextureRef pixels;
  {
    PictureRef first = findPicture("pictures/pic");
    ASSERT_TRUE(first);
    EXPECT_FALSE(findPicture("pictures/pic"));
    pixels = first.texture();
  }
  EXPECT_FALSE(findPicture("pictures/pic"));
  pixels.reset();
  EXPECT_TRUE(findPicture("pictures/pic"));
  maxLoadedPictureBytes = bound;
}

// An image's packaged picture is read when the image is first drawn or looked at, not when it is
// given: a screen builds all its panels at once and shows few of them. Copies of the image share
// the one decoding.
TEST_F(PictureTest, AnImagesPictureIsReadWhenFirstDrawnOrLookedAt) {
  const auto folder = media_test::mediaFolder() / "later";
  std::filesystem::create_directories(folder);
  auto paint = [&](std::uint8_t red) {
    std::vector<std::uint8_t> rgba(64 * 48 * 4, 255);
    for (std::size_t i = 0; i < rgba.size(); i += 4) rgba[i] = red;
    ASSERT_TRUE(writePng(folder / "pic.png", rgba.data(), 64, 48, 64 * 4));
  };
  for (bool drawn : {false, true}) {
    SCOPED_TRACE(drawn ? "drawn" : "looked at");
    paint(10);
    SceneObject o("o");
    Image& image = o.addComponent<Image>();
    image.sprite = findPicture("later/pic");
    const Sprite copy = image.sprite;
    paint(200);
    const Texture* shown = nullptr;
    if (drawn) {
      DrawList list;
      image.emit(list, {nullptr, 1, {0, 0, 64, 48}, {}}, {1, 1, 1, 1});
      ASSERT_EQ(list.size(), 1u);
      const auto* picture = std::get_if<draw::Picture>(&list.front());
      ASSERT_NE(picture, nullptr);
      shown = picture->texture->get();
    } else {
      ASSERT_TRUE(image.sprite);
      shown = image.sprite.texture().get();
    }
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->pixels[0], 200) << "decoded when given";
    EXPECT_EQ(copy.texture().get(), shown);
  }
  const TextureRef given = loadPicture("pictures/pic");
  EXPECT_EQ(Sprite(given).texture(), given);
  EXPECT_FALSE(Sprite(findPicture("pictures/none")));
}

TEST_F(PictureTest, AHeaderWithoutPictureDataFailsToDecode) {
  for (const auto& bytes : {pngHeader(64, 48), jpegHeader(64, 48)}) {
    auto picture = decodePicture(bytes);
    ASSERT_FALSE(picture);
    EXPECT_EQ(picture.error(), "broken");
  }
}

// Both formats decode to the pixels ffmpeg, which made them, reads from them: rows from the top,
// RGBA in that byte order.
TEST_F(PictureTest, PixelsAreThoseTheFileHolds) {
  for (const char* file : {"pic.png", "pic.jpg"}) {
    SCOPED_TRACE(file);
    const auto path = media_test::mediaFolder() / "pictures" / file;
    const auto raw = media_test::mediaFolder() / "pictures" / (std::string(file) + ".rgba");
    const std::string command = "ffmpeg -v error -y -i '" + path.string() +
                                "' -f rawvideo -pix_fmt rgba '" + raw.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream in(raw, std::ios::binary);
    const std::vector<std::uint8_t> expected{std::istreambuf_iterator<char>(in), {}};
    TextureRef t = loadPictureFile(path);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->pixels.size(), expected.size());
    int worst = 0;
    for (std::size_t i = 0; i < expected.size(); ++i)
      worst = std::max(worst, std::abs(int{t->pixels[i]} - int{expected[i]}));
    // JPEG decoders may round their colour conversion a little differently.
    EXPECT_LE(worst, std::string(file).ends_with(".png") ? 0 : 8);
  }
}

}  // namespace
