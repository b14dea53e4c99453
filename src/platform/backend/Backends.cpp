#include "platform/backend/Backends.h"

#include "platform/backend/HeadlessBackend.h"

namespace engine {

std::unique_ptr<Backend> makeBackend(const BackendOptions& options, std::string& why) {
  if (options.headless)
    return std::make_unique<HeadlessBackend>(options.width, options.height,
                                             options.framesPerSecond);
  why = "this build has no desktop window yet; run with --headless";
  return nullptr;
}

}  // namespace engine
