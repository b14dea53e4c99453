// The layers of the source tree, checked on its #include lines: a folder includes its own headers
// and those of lower layers, never a higher layer or a folder of its own layer. The build links
// each folder's library to the libraries below it only; this test names the order.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lowest first. The engine layer knows nothing of the app; the catalog lies below every app
// subsystem; the scenes wire the subsystems together, and main() and the script runner sit on top.
const std::vector<std::vector<std::string>> kLayers = {
    {"platform/engine"},
    {"platform/text", "platform/store", "platform/net"},
    {"platform/media"},
    {"platform/ui", "platform/codecs"},
    {"platform/backend", "platform/ads"},
    {"catalog"},
    {"arabic", "ads", "video", "drawing"},
    {"lessons", "ebook"},
    {"shell"},
    {"scenes"},
    {"app"},
    {"explore"},
};

std::optional<int> layerOf(const std::string& folder) {
  for (int i = 0; i < static_cast<int>(kLayers.size()); ++i)
    if (std::ranges::find(kLayers[i], folder) != kLayers[i].end()) return i;
  return std::nullopt;
}

// Why `folder` may not include `header` (a path from src/), or nothing when it may.
std::optional<std::string> refusal(const std::string& folder, const std::string& header) {
  const std::string target = fs::path(header).parent_path().string();
  if (target == folder) return std::nullopt;
  const auto from = layerOf(folder);
  const auto to = layerOf(target);
  if (!from) return "its folder " + folder + " has no layer";
  if (target.empty()) return "the include does not name its folder under src/";
  if (!to) return "the folder " + target + " has no layer";
  if (*to == *from) return target + " is in the same layer";
  if (*to > *from) return target + " is in a higher layer";
  return std::nullopt;
}

const fs::path kSource = fs::path(HUROOF_SOURCE_DIR) / "src";

}  // namespace

TEST(IncludeLayers, TheRuleRefusesIncludesThatGoUpOrSideways) {
  struct Case {
    std::string folder, header;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {"platform/engine", "platform/engine/Trace.h", true},
      {"platform/engine", "platform/ui/Text.h", false},
      {"platform/media", "catalog/iStaticVars.h", false},
      {"platform/ui", "platform/backend/Renderer.h", false},
      {"platform/ui", "platform/text/Utf8.h", true},
      {"platform/store", "platform/net/HttpGet.h", false},
      {"lessons", "shell/MainHandeler.h", false},
      {"video", "arabic/FixMyArabic.h", false},
      {"shell", "lessons/LessonHanderl.h", true},
      {"catalog", "platform/ui/Geometry.h", true},
      {"catalog", "lessons/LessonHanderl.h", false},
      {"lessons", "LessonText.h", false},
      {"lessons", "ebook/Page.h", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(!refusal(c.folder, c.header), c.allowed) << c.folder << " includes " << c.header;
}

TEST(IncludeLayers, EverySourceFolderHasALayer) {
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = fs::relative(entry.path().parent_path(), kSource).string();
    EXPECT_TRUE(layerOf(folder)) << folder << " (add it to kLayers and to CMakeLists.txt)";
  }
}

TEST(IncludeLayers, NoIncludeUnderSrcGoesUpALayer) {
  const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
  int checked = 0;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string folder = fs::relative(entry.path().parent_path(), kSource).string();
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      ++checked;
      if (auto why = refusal(folder, m[1].str()))
        ADD_FAILURE() << fs::relative(entry.path(), kSource).string() << ":" << number
                      << " includes \"" << m[1].str() << "\": " << *why;
    }
  }
  EXPECT_GT(checked, 100) << "the source tree was not found at " << kSource;
}
