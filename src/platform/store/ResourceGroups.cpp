#include "platform/store/ResourceGroups.h"

namespace engine {

// Installed or in a build tree, the packaged resources are one folder, all there.
bool ResourceGroups::arrived(const std::vector<std::string>&) { return true; }

}  // namespace engine
