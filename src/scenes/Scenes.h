#pragma once

namespace scenes {

// Registers every scene of the app with the scene manager, by name.
void registerScenes();

}  // namespace scenes
