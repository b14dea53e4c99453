// The text file store of the links cache files, in the persistent data folder.

#include <gtest/gtest.h>

#include "platform/engine/Trace.h"
#include "platform/store/DataFolder.h"
#include "support/RunApp.h"
#include "video/ReadWrtieTextFile.h"
#include "video/UpdateYoutubeURL.h"

namespace {

using engine::traceContains;

class LinksCacheTest : public ::testing::Test {
 protected:
  void SetUp() override {
    saved_ = engine::DataFolder::path();
    folder_ = testing_support::makeTempDir("huroof-cache-");
    engine::DataFolder::setPath(folder_);
    engine::clearTraceHistory();
  }
  void TearDown() override {
    engine::DataFolder::setPath(saved_);
    std::filesystem::remove_all(folder_);
  }
  std::filesystem::path saved_, folder_;
};

TEST_F(LinksCacheTest, WritesReplacesAppendsAndReadsWithOneLineTerminatorEach) {
  const std::string path = folder_.string() + "/u1l3.txt";
  EXPECT_FALSE(ReadWrtieTextFile::IsFileFound("u1l3"));
  EXPECT_TRUE(traceContains("------------------> Check File Existence: " + path));

  EXPECT_TRUE(ReadWrtieTextFile::WriteTxtFile("u1l3", "a\nb", false));
  EXPECT_TRUE(traceContains("------------------> Try To Write File To: " + path));
  EXPECT_EQ(ReadWrtieTextFile::ReadTxtFile("u1l3"), "a\nb\n");
  EXPECT_TRUE(traceContains("------------------> Try To Read File From: " + path));
  EXPECT_TRUE(ReadWrtieTextFile::IsFileFound("u1l3"));

  EXPECT_TRUE(ReadWrtieTextFile::WriteTxtFile("u1l3", "c", true));
  EXPECT_EQ(ReadWrtieTextFile::ReadTxtFile("u1l3"), "a\nb\nc\n");
  EXPECT_TRUE(ReadWrtieTextFile::WriteTxtFile("u1l3", "d", false));
  EXPECT_EQ(ReadWrtieTextFile::ReadTxtFile("u1l3"), "d\n");

  // The cache of the longest links file taken reads back whole; one byte more is refused.
  const std::string longest(UpdateYoutubeURL::MaxLinksFileBytes, 'a');
  EXPECT_TRUE(ReadWrtieTextFile::WriteTxtFile("u1l3", longest, false));
  EXPECT_EQ(ReadWrtieTextFile::ReadTxtFile("u1l3"), longest + "\n");
  EXPECT_TRUE(ReadWrtieTextFile::WriteTxtFile("u1l3", longest + "a", false));
  EXPECT_EQ(ReadWrtieTextFile::ReadTxtFile("u1l3"), "");

  // No file reads as the empty text; a name that is not a plain file name is refused.
  EXPECT_EQ(ReadWrtieTextFile::ReadTxtFile("u9l9"), "");
  EXPECT_FALSE(ReadWrtieTextFile::WriteTxtFile("../u1l3", "x", false).ok());
}

}  // namespace
