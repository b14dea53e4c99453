#pragma once
// The scene "Ebook": the book of the letters, one page at a time, with its sound player.

namespace engine {
class Scene;
}

namespace scenes {

void buildEbookScene(engine::Scene& scene);

// Binds the book scene's own components in the registry.
void registerEbookSceneClasses();

}  // namespace scenes
