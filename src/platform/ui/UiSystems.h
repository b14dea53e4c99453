#pragma once
// Installs the user interface's engine systems in the frame loop: pointer events and the
// animation of fades and tints before the per-frame work, the layout pass before drawing.

namespace engine {

class SceneObject;

void installUiSystems();

// Applies shape arrangements, box and grid layouts and aspect-ratio fitters from the root down,
// parents before children.
void applyLayout(SceneObject& root);
// The same for what is shown only, as drawing needs it: a hidden subtree is laid out when it is
// shown, before it is drawn.
void applyShownLayout(SceneObject& root);

}  // namespace engine
