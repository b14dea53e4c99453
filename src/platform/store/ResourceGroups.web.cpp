// The browser's packages (web/pre.js): a path belongs to the package of the folder it lies in,
// and a path of no package came with the first screen's.

#include "platform/store/ResourceGroups.h"

#include <emscripten/emscripten.h>

#include <algorithm>

namespace engine {
namespace {

// How far the package of `path` has arrived, in thousandths; 1000 when it has.
// clang-format off
EM_JS(int, packageArrived, (const char* path), {
  const name = UTF8ToString(path);
  for (const folder in Module.resourcePackages)
    if (name === folder || name.startsWith(folder + "/"))
      return Math.floor(1000 * Module.packageProgress(Module.resourcePackages[folder]));
  return 1000;
});
EM_JS(void, showProgress, (int thousandths), {
  Module.showFetching(thousandths < 0 ? null : thousandths / 1000);
});
// clang-format on

}  // namespace

bool ResourceGroups::arrived(const std::vector<std::string>& paths) {
  int least = 1000;
  for (const std::string& path : paths) least = std::min(least, packageArrived(path.c_str()));
  showProgress(least < 1000 ? least : -1);
  return least == 1000;
}

}  // namespace engine
