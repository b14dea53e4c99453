// The app installed as a desktop app: `cmake --install` into a fresh prefix, then the installed
// binary run from there reads the resources and fonts installed beside it, not the source tree's;
// its desktop entry and AppStream metadata pass the validators desktops use.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/RunApp.h"

namespace {

namespace fs = std::filesystem;

// Single quotes keep spaces and other special characters from the shell that std::system starts.
// The path itself must hold no single quote.
std::string quoted(const fs::path& p) { return "'" + p.string() + "'"; }

// A file that cannot be opened gives an empty string, not an error, so a check that some text is
// absent needs a check beside it that other text is present.
std::string slurp(const fs::path& file) {
  std::ostringstream out;
  out << std::ifstream(file).rdbuf();
  return out.str();
}

// One installation serves all the tests of the suite, so a test must not change the installed
// files. The status is kept and asserted in SetUp, which makes each test fail at once, with the
// reason, when the installation did not succeed.
class Installed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    prefix = testing_support::makeTempDir("huroof-install-");
    std::string command = std::string(HUROOF_CMAKE) + " --install " + quoted(HUROOF_BUILD_DIR) +
                          " --prefix " + quoted(prefix) + " >/dev/null";
    installStatus = std::system(command.c_str());
  }
  static void TearDownTestSuite() { fs::remove_all(prefix); }
  void SetUp() override { ASSERT_EQ(installStatus, 0) << "cmake --install failed"; }

  static inline fs::path prefix;
  // Starts as a failure, so no test can pass unless the install command has run and returned 0.
  static inline int installStatus = -1;
};

TEST_F(Installed, FilesLieInTheStandardPlaces) {
  for (const char* file :
       {"bin/huroof", "lib/huroof/libhuroof_codecs.so",
        "share/huroof/fonts/NotoNaskhArabic-Regular.ttf", "share/huroof/fonts/NotoSans-Regular.ttf",
        "share/applications/org.huroof.letters.desktop",
        "share/metainfo/org.huroof.letters.metainfo.xml",
        "share/icons/hicolor/scalable/apps/org.huroof.letters.svg",
        "share/icons/hicolor/48x48/apps/org.huroof.letters.png"})
    EXPECT_TRUE(fs::exists(prefix / file)) << file;
  EXPECT_TRUE(fs::is_directory(prefix / "share/huroof/AppData"));
}

TEST_F(Installed, TheBinaryReadsTheResourcesAndFontsInstalledBesideIt) {
  fs::path log = prefix / "opened.log";
  testing_support::RunOptions options;
  options.binary = prefix / "bin/huroof";
  // strace records each openat call, and -f follows the threads and child processes too, so files
  // read off the main thread also land in the log.
  options.wrapper = {"strace", "-f", "-e", "trace=openat", "-o", log.string()};
  const auto run = testing_support::runApp(R"(
set NetChcker.ProbeAddress "http://127.0.0.1:1/"
frames 2
click EbookBTN
frames 2
get Ebook.totalPagesCounter
)",
                                           {}, options);
  ASSERT_EQ(run.status, 0) << run.err << run.trace;
  EXPECT_NE(run.out.find("Ebook.totalPagesCounter = 28"), std::string::npos) << run.out;
  std::string opened = slurp(log);
  // The temporary folder may be reached through a symbolic link; the log is searched for the
  // resolved path.
  fs::path installed = fs::canonical(prefix) / "share/huroof";
  EXPECT_NE(opened.find((installed / "fonts/NotoNaskhArabic-Regular.ttf").string()),
            std::string::npos);
  EXPECT_NE(opened.find((installed / "ebook0").string()), std::string::npos)
      << "the book's pages were not read from the installed resources";
  // This absence means something only because the two checks above found installed files in the
  // same log.
  EXPECT_EQ(opened.find(std::string(HUROOF_SOURCE_DIR) + "/assets"), std::string::npos)
      << "the installed binary read the source tree's resources";
  // The codecs module is opened once the first frame is out, from beside the binary.
  EXPECT_NE(opened.find("/bin/../lib/huroof/libhuroof_codecs.so"), std::string::npos) << opened;
  EXPECT_EQ(opened.find(std::string(HUROOF_BUILD_DIR) + "/libhuroof_codecs.so"), std::string::npos)
      << "the installed binary opened the build tree's codecs module";
}

// std::system also returns a nonzero status when the validator is not installed, so both tools
// must be present for this test. The --no-net option keeps the metadata check from depending on a
// network.
TEST_F(Installed, DesktopEntryAndMetadataPassTheirValidators) {
  EXPECT_EQ(std::system(("desktop-file-validate " +
                         quoted(prefix / "share/applications/org.huroof.letters.desktop"))
                            .c_str()),
            0);
  EXPECT_EQ(std::system(("appstreamcli validate --no-net " +
                         quoted(prefix / "share/metainfo/org.huroof.letters.metainfo.xml"))
                            .c_str()),
            0);
}

}  // namespace
