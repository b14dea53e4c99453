// Pictures from the packaged resources and from files; missing and broken ones.

#include "platform/media/Picture.h"

#include <gtest/gtest.h>

#include "MediaFixtures.h"
#include "platform/engine/Trace.h"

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

}  // namespace
