#pragma once

namespace scenes {

// Binds the scenes' own components in the registry.
void registerSceneClasses();

}  // namespace scenes
