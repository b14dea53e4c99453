// The browser's packages (web/pre.js): a path belongs to the package whose prefix it has, and a
// path of no package came with the first screen's.

#include "platform/store/ResourceGroups.h"

#include <emscripten/emscripten.h>

#include <algorithm>

#include "platform/engine/Trace.h"

namespace engine {
namespace {

// How far the packages of `path` have arrived, in thousandths; 1000 when they have, -1 when one
// could not be had: the package that holds it, or for a folder, every package under it.
// clang-format off
EM_JS(int, packageArrived, (const char* path), {
  const name = UTF8ToString(path) + "/";
  let least = 1;
  for (const prefix in Module.resourcePackages)
    if (name.startsWith(prefix) || prefix.startsWith(name))
      least = Math.min(least, Module.packageProgress(Module.resourcePackages[prefix]));
  return Math.floor(1000 * least);
});
EM_JS(void, showProgress, (int thousandths), {
  Module.showFetching(thousandths < 0 ? null : thousandths / 1000);
});
// clang-format on

}  // namespace

Arrival ResourceGroups::arrival(const std::vector<std::string>& paths) {
  int least = 1000;
  for (const std::string& path : paths) {
    const int come = packageArrived(path.c_str());
    if (come < 0) traceError(cat("resources not to be had now: ", path));
    least = std::min(least, come);
  }
  showProgress(least >= 0 && least < 1000 ? least : -1);
  return least == 1000 ? Arrival::Here : least < 0 ? Arrival::Unavailable : Arrival::OnTheWay;
}

}  // namespace engine
