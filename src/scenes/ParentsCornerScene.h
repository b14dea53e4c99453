#pragma once

namespace engine {
class Scene;
}

namespace scenes {

// The parent's corner, reached from the main screen through the parent's gate: the figures of
// every letter, their resets, and the parent's settings.
void buildParentsCornerScene(engine::Scene& scene);

}  // namespace scenes
