#pragma once
// The lesson screen "AllLessonsPannel" of the scene "Main": every widget of the lesson screen,
// wired to its LessonHanderl and SoundPlayer. Built hidden, stretched over its parent.

namespace engine {
class SceneObject;
}

namespace scenes {

engine::SceneObject& buildLessonPanel(engine::SceneObject& parent);

}  // namespace scenes
