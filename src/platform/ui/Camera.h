#pragma once
// A perspective camera that looks along +z from its position, with a vertical field of view and
// the window's aspect. It converts a screen point (pixels, origin bottom left, z the distance in
// front of the camera) into a world point. At distance 0 every pixel converts to the camera's own
// position, as with any perspective camera: the rays of all pixels start there.

#include "platform/engine/Component.h"
#include "platform/ui/Geometry.h"

namespace engine {

class Camera : public CloneableComponent<Camera> {
 public:
  Vec3 position{0, 0, 0};
  float fieldOfView = 60;  // degrees, vertical

  Vec3 screenToWorld(Vec3 screenPoint) const;

  // The first enabled camera of the current scene, or nullptr.
  static Camera* main();
};

}  // namespace engine
