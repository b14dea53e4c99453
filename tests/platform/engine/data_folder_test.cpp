// The persistent data folder: names stay inside it, and a replace is atomic even when the process
// dies in the middle of writing.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"
#include "support/RunApp.h"

namespace {

using namespace engine;

class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = testing_support::makeTempDir("huroof-data-");
    DataFolder::setPath(dir);
  }
  void TearDown() override { std::filesystem::remove_all(dir); }
  std::filesystem::path dir;
};

TEST_F(DataFolderTest, WritesReadsAndAppends) {
  EXPECT_FALSE(DataFolder::exists("u1l1"));
  EXPECT_FALSE(DataFolder::read("u1l1"));
  EXPECT_TRUE(DataFolder::write("u1l1", "first"));
  EXPECT_TRUE(DataFolder::write("u1l1", "second"));
  EXPECT_TRUE(DataFolder::append("u1l1", "+more"));
  EXPECT_EQ(DataFolder::read("u1l1"), "second+more");
  // A replaced file is an ordinary one, readable by others, as a fresh file would be.
  auto perms = std::filesystem::status(dir / "u1l1").permissions();
  EXPECT_NE(perms & std::filesystem::perms::others_read, std::filesystem::perms::none);
  // No temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir), {}), 1);
}

TEST_F(DataFolderTest, RefusesNamesOutsideTheFolder) {
  for (const char* name : {"../escape", "/etc/passwd", "sub/file", "..", ""}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(DataFolder::write(name, "x"));
    EXPECT_FALSE(DataFolder::read(name));
  }
}

// A failure says what failed, so the caller can write it to the trace log.
TEST_F(DataFolderTest, FailuresSayWhy) {
  EXPECT_EQ(DataFolder::read("sub/file").error(), "data folder: refused file name \"sub/file\"");
  EXPECT_TRUE(DataFolder::read("missing").error().starts_with("cannot open "));
  // A FIFO in a file's place is refused, not waited on; a file beyond the bound is not read.
  ASSERT_EQ(::mkfifo((dir / "fifo").c_str(), 0644), 0);
  EXPECT_EQ(DataFolder::read("fifo").error(),
            "cannot open " + (dir / "fifo").string() + ": not a regular file");
  std::ofstream(dir / "large") << std::string(DataFolder::MaxFileBytes + 1, 'x');
  EXPECT_EQ(DataFolder::read("large").error(),
            (dir / "large").string() + " is larger than 1048576 bytes");
  EXPECT_EQ(DataFolder::read("large", DataFolder::MaxFileBytes + 1)->size(),
            DataFolder::MaxFileBytes + 1);
  // A folder that cannot be made: its path runs through a file.
  std::ofstream(dir / "plain") << "x";
  DataFolder::setPath(dir / "plain" / "huroof");
  const std::string file = (dir / "plain" / "huroof" / "cache").string();
  EXPECT_EQ(DataFolder::write("cache", "x").error(),
            "data folder: cannot write " + file + ": Not a directory");
  EXPECT_EQ(DataFolder::append("cache", "x").error(),
            "data folder: cannot append to " + file + ": Not a directory");
}

TEST_F(DataFolderTest, AKilledWriterLeavesTheOldContent) {
  const std::string old = "old content";
  ASSERT_TRUE(DataFolder::write("cache", old));
  const std::string big(64 << 20, 'n');  // long enough to be caught in the middle
  for (int attempt = 0; attempt < 5; ++attempt) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      for (;;) (void)DataFolder::write("cache", big);
    }
    // Kill it while a temporary file is being written.
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    bool caught = false;
    while (!caught && std::chrono::steady_clock::now() < deadline) {
      for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.path().filename() != "cache" && std::filesystem::file_size(entry.path()) > 0)
          caught = true;
    }
    EXPECT_TRUE(caught) << "the writer was not caught in the middle of a write";
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
    auto content = DataFolder::read("cache");
    ASSERT_TRUE(content);
    // Either the old content or a whole new one, never a part.
    EXPECT_TRUE(*content == old || *content == big) << "size " << content->size();
    for (const auto& entry : std::filesystem::directory_iterator(dir))
      if (entry.path().filename() != "cache") std::filesystem::remove(entry.path());
    ASSERT_TRUE(DataFolder::write("cache", old));
  }
}

TEST(Resources, FindsByPathWithoutExtensionAndStaysInsideTheRoot) {
  auto root = testing_support::makeTempDir("huroof-res-");
  std::filesystem::create_directories(root / "AppData/videos");
  std::ofstream(root / "AppData/videos/u1l3w1.mp4") << "x";
  std::ofstream(root / "data.xml") << "<a/>";
  std::ofstream(root.parent_path() / "outside.xml") << "<secret/>";
  Resources::setRoot(root);
  EXPECT_EQ(Resources::find("AppData/videos/u1l3w1", ResourceKind::VideoClip),
            root / "AppData/videos/u1l3w1.mp4");
  EXPECT_FALSE(Resources::find("AppData/videos/u1l3w1", ResourceKind::Picture));
  EXPECT_EQ(Resources::loadText("data"), "<a/>");
  EXPECT_FALSE(Resources::loadText("../outside"));
  EXPECT_FALSE(Resources::loadText((root / "data").string()));
  std::filesystem::remove(root.parent_path() / "outside.xml");
  std::filesystem::remove_all(root);
  Resources::setRoot("assets");
}

}  // namespace
