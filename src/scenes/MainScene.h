#pragma once
// The scene "Main": the lesson list of the current unit, the video view of a lesson with its part
// controls and progress bar, and the lesson screen over it.

namespace engine {
class Scene;
}

namespace scenes {

// The lesson button's template, in the packaged resources' templates.
inline constexpr const char* LessonButtonTemplatePath = "Prefabs/LessonButton";

// Registers the scene's object templates; before the scene is first built.
void registerMainTemplates();
void buildMainScene(engine::Scene& scene);

}  // namespace scenes
