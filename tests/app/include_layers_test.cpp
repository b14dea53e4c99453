// The layers of the source tree and the modules' uses, as CMakeLists.txt declares them (written
// to layers.txt of the build tree), checked against each other and against the #include lines
// under src/: a module uses only modules of lower layers, and a file includes only its own folder
// and the folders its module names. The build hands a module nothing it did not name but the
// PUBLIC uses of what it names; this test catches an include that rides on one of those, and a
// use made PUBLIC that no header of the module needs. Only the codecs module includes ffmpeg's
// and libcurl's headers.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct Module {
  int layer = -1;
  std::set<std::string> uses;  // folders under src/
  // Of those, the ones its headers may include: PUBLIC, or compiled against alone (HEADERS).
  std::set<std::string> forHeaders;
  std::set<std::string> publicUses;
};
using Graph = std::map<std::string, Module>;

// One line a module: its folder, its layer (-1: none) and the folders it uses, "+" before a
// PUBLIC one and "~" before one whose headers alone it compiles against.
Graph parseGraph(std::istream& in) {
  Graph graph;
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string folder, used;
    Module module;
    if (!(words >> folder >> module.layer)) continue;
    while (words >> used) {
      const char mark = used.front();
      if (mark == '+' || mark == '~') used.erase(0, 1);
      module.uses.insert(used);
      if (mark == '+') module.publicUses.insert(used);
      if (mark == '+' || mark == '~') module.forHeaders.insert(used);
    }
    graph[folder] = module;
  }
  return graph;
}

// Why `folder` may not use `used`, or nothing when it may.
std::optional<std::string> useRefusal(const Graph& graph, const std::string& folder,
                                      const std::string& used) {
  const auto from = graph.find(folder), to = graph.find(used);
  if (from == graph.end() || from->second.layer < 0) return folder + " has no layer";
  if (to == graph.end() || to->second.layer < 0) return used + " has no layer";
  if (to->second.layer == from->second.layer) return used + " is in the same layer";
  if (to->second.layer > from->second.layer) return used + " is in a higher layer";
  return std::nullopt;
}

// Why a file of `folder` (a header or not) may not include `header` (a path from src/), or
// nothing when it may.
std::optional<std::string> includeRefusal(const Graph& graph, const std::string& folder,
                                          const std::string& header, bool fromHeader) {
  const std::string target = fs::path(header).parent_path().string();
  if (target == folder) return std::nullopt;
  if (target.empty()) return "the include does not name its folder under src/";
  const auto from = graph.find(folder);
  if (from == graph.end()) return folder + " is no module";
  if (!from->second.uses.contains(target)) return target + " is not among the uses of " + folder;
  if (fromHeader && !from->second.forHeaders.contains(target))
    return folder + " uses " + target + " PRIVATE, and its users do not see it";
  return std::nullopt;
}

// ffmpeg and libcurl bring about a hundred libraries with them: their headers are the codecs
// module's alone, which the program opens at run time.
std::optional<std::string> libraryRefusal(const std::string& folder, const std::string& header) {
  const bool codecs =
      header.starts_with("libav") || header.starts_with("libsw") || header.starts_with("curl/");
  if (codecs && folder != "platform/codecs") return "ffmpeg and libcurl belong to platform/codecs";
  return std::nullopt;
}

Graph declaredGraph() {
  std::ifstream in(fs::path(HUROOF_BUILD_DIR) / "layers.txt");
  return parseGraph(in);
}

const fs::path kSource = fs::path(HUROOF_SOURCE_DIR) / "src";

struct Include {
  std::string where;   // file:line, from src/
  std::string folder;  // of the including file
  std::string header;
  bool angled = false;
  bool fromHeader = false;
};

// Every #include line of the headers and sources under src/.
std::vector<Include> includesUnderSrc() {
  const std::regex include(R"re(^\s*#\s*include\s*([<"])([^>"]+)[>"])re");
  std::vector<Include> found;
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    const std::string ext = entry.path().extension().string();
    if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
    const std::string file = fs::relative(entry.path(), kSource).string();
    const std::string folder = fs::relative(entry.path().parent_path(), kSource).string();
    std::ifstream in(entry.path());
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
      std::smatch m;
      if (std::regex_search(line, m, include))
        found.push_back(
            {file + ":" + std::to_string(number), folder, m[2].str(), m[1] == "<", ext == ".h"});
    }
  }
  return found;
}

}  // namespace

TEST(IncludeLayers, TheRulesRefuseUsesAndIncludesOutsideTheGraph) {
  std::istringstream text(
      "platform/engine 0\n"
      "platform/ui 1 +platform/engine\n"
      "catalog 2 +platform/engine platform/ui\n"
      "video 2 platform/engine catalog\n"
      "shell 3 platform/engine catalog video scenes\n"
      "scenes 4 platform/engine +shell\n"
      "codecs 2 ~platform/engine\n"
      "stray -1 platform/engine\n");
  const Graph graph = parseGraph(text);
  enum Check { Use, Include, IncludeFromHeader, Library };
  struct Case {
    Check check;
    std::string folder, other;
    bool allowed;
  };
  const std::vector<Case> cases = {
      {Use, "platform/ui", "platform/engine", true},
      {Use, "scenes", "shell", true},
      {Use, "video", "catalog", false},
      {Use, "shell", "scenes", false},
      {Use, "platform/engine", "platform/ui", false},
      {Use, "stray", "platform/engine", false},
      {Use, "catalog", "nowhere", false},
      {Include, "platform/engine", "platform/engine/Trace.h", true},
      {Include, "platform/engine", "platform/ui/Text.h", false},
      {Include, "shell", "catalog/iStaticVars.h", true},
      // What shell uses is not what scenes uses, even when scenes gets its headers through shell.
      {Include, "scenes", "catalog/iStaticVars.h", false},
      {Include, "scenes", "shell/MainHandeler.h", true},
      {Include, "scenes", "MainScene.h", false},
      {Include, "nowhere", "platform/engine/Trace.h", false},
      {IncludeFromHeader, "catalog", "platform/engine/Trace.h", true},
      {IncludeFromHeader, "catalog", "platform/ui/Text.h", false},
      {IncludeFromHeader, "codecs", "platform/engine/Result.h", true},
      {IncludeFromHeader, "catalog", "catalog/Color32.h", true},
      {Library, "platform/codecs", "libavcodec/avcodec.h", true},
      {Library, "platform/media", "libavutil/rational.h", false},
      {Library, "platform/net", "curl/curl.h", false},
      {Library, "platform/media", "png.h", true},
  };
  for (const Case& c : cases) {
    const auto why = c.check == Use ? useRefusal(graph, c.folder, c.other)
                     : c.check == Library
                         ? libraryRefusal(c.folder, c.other)
                         : includeRefusal(graph, c.folder, c.other, c.check == IncludeFromHeader);
    EXPECT_EQ(!why, c.allowed) << c.folder << (c.check == Use ? " uses " : " includes ") << c.other;
  }
}

TEST(IncludeLayers, EveryModuleUsesLowerLayersOnly) {
  const Graph graph = declaredGraph();
  ASSERT_GT(graph.size(), 10u) << "no layers.txt in " << HUROOF_BUILD_DIR;
  for (const auto& [folder, module] : graph) {
    EXPECT_GE(module.layer, 0) << folder << " has no layer (add it to huroof_layers)";
    for (const std::string& used : module.uses)
      if (auto why = useRefusal(graph, folder, used))
        ADD_FAILURE() << folder << " uses " << used << ": " << *why;
  }
}

TEST(IncludeLayers, EverySourceFolderIsAModule) {
  const Graph graph = declaredGraph();
  for (const auto& entry : fs::recursive_directory_iterator(kSource)) {
    if (!entry.is_regular_file()) continue;
    const std::string folder = fs::relative(entry.path().parent_path(), kSource).string();
    EXPECT_TRUE(graph.contains(folder)) << folder << " (give it a huroof_module line)";
  }
}

TEST(IncludeLayers, EveryIncludeUnderSrcIsOfAFolderItsModuleUses) {
  const Graph graph = declaredGraph();
  const std::vector<Include> includes = includesUnderSrc();
  EXPECT_GT(includes.size(), 100u) << "the source tree was not found at " << kSource;
  for (const Include& i : includes)
    if (auto why = i.angled ? libraryRefusal(i.folder, i.header)
                            : includeRefusal(graph, i.folder, i.header, i.fromHeader))
      ADD_FAILURE() << i.where << " includes " << (i.angled ? "<" : "\"") << i.header
                    << (i.angled ? ">" : "\"") << ": " << *why;
}

// PRIVATE is the default: a use is PUBLIC only when a header of the module includes it.
TEST(IncludeLayers, APublicUseIsOneTheModulesHeadersInclude) {
  const Graph graph = declaredGraph();
  std::map<std::string, std::set<std::string>> includedByHeaders;
  for (const Include& i : includesUnderSrc())
    if (i.fromHeader && !i.angled)
      includedByHeaders[i.folder].insert(fs::path(i.header).parent_path().string());
  for (const auto& [folder, module] : graph)
    for (const std::string& used : module.publicUses)
      EXPECT_TRUE(includedByHeaders[folder].contains(used))
          << folder << " uses " << used << " PUBLIC, but no header of it includes " << used;
}
