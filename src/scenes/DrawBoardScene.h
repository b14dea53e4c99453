#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The drawing board: the board behind, a bar of draw modes on the left and the tools on the right.
void buildDrawBoardScene(engine::Scene& scene);

// Binds the drawing board scene's own components in the registry.
void registerDrawBoardSceneClasses();

}  // namespace scenes
