// A mapped file shows the file's bytes and outlives its descriptor; a file that cannot be mapped
// (missing, a folder, empty) gives null instead of a mapping that would fault when read.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/store/MappedFile.h"
#include "support/RunApp.h"

namespace {

using namespace engine;

TEST(MappedFile, ShowsTheFilesBytesOrIsNullWhenItCannotBeMapped) {
  const std::filesystem::path dir = testing_support::makeTempDir("huroof-mapped-");
  const std::string bytes("glyf\0loca\xff tables", 17);
  std::ofstream(dir / "font.ttf", std::ios::binary) << bytes;
  std::ofstream(dir / "empty.ttf");

  auto mapped = MappedFile::open((dir / "font.ttf").string());
  ASSERT_NE(mapped, nullptr);
  std::filesystem::remove(dir / "font.ttf");  // the mapping keeps what it showed
  EXPECT_EQ(std::string(static_cast<const char*>(mapped->data()), mapped->size()), bytes);

  for (const char* name : {"missing.ttf", "empty.ttf", ""})
    EXPECT_EQ(MappedFile::open((dir / name).string()), nullptr) << "'" << name << "'";
  std::filesystem::remove_all(dir);
}

}  // namespace
