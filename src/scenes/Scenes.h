#pragma once

#include <string>
#include <vector>

namespace scenes {

// Registers every scene of the app with the scene manager, by name.
void registerScenes();
// The scenes a child uses, in the order they are registered: the ones held to the sizes for
// small fingers and walked by the explorer. "ParentsCorner" is a parent's, behind the gate; the
// others ("Gallery", "Sandbox") are for developers.
std::vector<std::string> learnerScenes();

}  // namespace scenes
