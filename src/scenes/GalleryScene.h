#pragma once
// "Gallery": every widget kind of the user interface on one screen, with Latin and Arabic text,
// for visual checks and the window tests. The button "GalleryButton" writes "Gallery button
// clicked" to the trace log; every change of the input field "GalleryInput" writes
// "Gallery input: " and its text.

namespace engine {
class Scene;
}

namespace scenes {

void buildGalleryScene(engine::Scene& scene);

// Binds the gallery's own components in the registry.
void registerGallerySceneClasses();

}  // namespace scenes
