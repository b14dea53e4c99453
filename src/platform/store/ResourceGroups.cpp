#include "platform/store/ResourceGroups.h"

namespace engine {

// Installed or in a build tree, the packaged resources are one folder, all there.
Arrival ResourceGroups::arrival(const std::vector<std::string>&) { return Arrival::Here; }

}  // namespace engine
