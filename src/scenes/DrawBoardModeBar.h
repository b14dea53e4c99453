#pragma once
// The drawing board's bar of draw modes on the left: the pencil and the eraser large, the line and
// the simple shapes, the mask, the picture shapes behind one button that opens them beside the
// bar, and the arrow that takes back the newest shape.

#include <string>

class DrawShape;
class PickerHandler;

namespace engine {
class SceneObject;
}

namespace scenes {

// The bar's width in canvas units: the board is drawn right of it.
inline constexpr float ModeBarWidth = 216;

// The picture a picture shape (mode 5 to 12, 14 or 15) is drawn with.
std::string shapePicture(int id);

// Builds the bar on `canvas` for `board`; opening the picture shapes closes `picker`.
void modeBar(engine::SceneObject& canvas, DrawShape& board, PickerHandler& picker);

// Binds the bar's own components in the registry.
void registerModeBarClasses();

}  // namespace scenes
