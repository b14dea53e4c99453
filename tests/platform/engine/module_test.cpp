// The engine's run-time module: found among its candidate files, opened once however many threads
// ask at the same time, and every way of not having it is a failure that says why. The codecs
// module itself opens without any undefined name and has no other program libraries in it.

#include "platform/engine/Module.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "platform/media/MediaCodecs.h"
#include "platform/net/HttpTransfer.h"
#include "support/RunApp.h"

namespace {

namespace fs = std::filesystem;
using engine::Module;

const fs::path Built = fs::path(HUROOF_BUILD_DIR) / "libhuroof_codecs.so";

TEST(ModuleTest, EveryWayOfNotHavingItIsAFailureThatSaysWhy) {
  const fs::path folder = testing_support::makeTempDir("huroof-module-");
  std::ofstream(folder / "not-a-library.so") << "plain text";
  struct Case {
    const char* what;
    std::vector<fs::path> candidates;
    const char* name;
    std::string says;
  } cases[] = {
      {"no candidate file exists",
       {folder / "a.so", folder / "b.so"},
       "anything",
       "no codecs module: none of " + (folder / "a.so").string() + " " +
           (folder / "b.so").string()},
      {"the file is no library", {folder / "not-a-library.so"}, "anything", "not-a-library.so"},
      {"the module lacks the name",
       {Built},
       "no_such_entry",
       "the codecs module has no no_such_entry"},
  };
  for (const Case& c : cases) {
    Module module(c.candidates);
    auto found = module.symbol(c.name);
    ASSERT_FALSE(found) << c.what;
    EXPECT_NE(found.error().find(c.says), std::string::npos) << c.what << ": " << found.error();
  }
  fs::remove_all(folder);
}

TEST(ModuleTest, TheFirstExistingCandidateIsOpenedOnceForEveryThreadThatAsks) {
  Module module({"/nonexistent/libhuroof_codecs.so", Built});
  std::array<void*, 4> found{};
  std::array<std::thread, 4> askers;
  for (std::size_t i = 0; i < askers.size(); ++i)
    askers[i] = std::thread([&, i] {
      auto entry = module.symbol(engine::MediaCodecsEntry);
      found[i] = entry ? entry.value() : nullptr;
    });
  for (auto& asker : askers) asker.join();
  ASSERT_NE(found[0], nullptr);
  for (void* f : found) EXPECT_EQ(f, found[0]);
  auto transfer = module.symbol(engine::HttpTransferEntry);
  EXPECT_TRUE(transfer) << (transfer ? "" : transfer.error());
}

std::string commandOutput(const std::string& command) {
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen(command.c_str(), "r"), pclose);
  std::string out;
  char buffer[4096];
  while (pipe && fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  return out;
}

// The point of the module: the program starts without ffmpeg, libcurl and the image codecs it
// never reads, and the module, which has them, links nothing of the program.
TEST(ModuleTest, TheProgramLinksNoCodecAndTheModuleNoPartOfTheProgram) {
  const std::string program = commandOutput("readelf -d '" + std::string(HUROOF_BINARY) + "'");
  ASSERT_NE(program.find("NEEDED"), std::string::npos) << "readelf failed";
  for (const char* library : {"libavcodec", "libavformat", "libswscale", "libswresample",
                              "libavutil", "libcurl", "libSDL2_image", "libtiff", "libwebp"})
    EXPECT_EQ(program.find(library), std::string::npos) << library;
  const std::string module = commandOutput("readelf -d '" + Built.string() + "'");
  EXPECT_NE(module.find("libavcodec"), std::string::npos);
  EXPECT_NE(module.find("libcurl"), std::string::npos);
  const std::string undefined = commandOutput("nm -D --undefined-only '" + Built.string() + "'");
  EXPECT_EQ(undefined.find("engine"), std::string::npos) << undefined;
}

}  // namespace
