#pragma once
// The scene "Main": the lesson list of the current unit, the video view of a lesson with its part
// controls and progress bar, and the lesson screen over it.

namespace engine {
class Scene;
}

namespace scenes {

void buildMainScene(engine::Scene& scene);

}  // namespace scenes
