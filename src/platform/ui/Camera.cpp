/*
 * Converts screen points to world points and finds a scene's camera by a depth-first search.
 */
#include "platform/ui/Camera.h"

#include <cmath>
#include <numbers>

#include "platform/engine/Scene.h"
#include "platform/ui/Canvas.h"

namespace engine {

Vec3 Camera::screenToWorld(Vec3 p) const {
  Vec2 window = Canvas::windowSize();
  if (window.x <= 0 || window.y <= 0) return position;
  // Dividing by 360 halves the angle while turning it to radians: 60 degrees at z = 10 gives 10 *
  // tan(30 degrees), about 5.77.
  float halfHeight = p.z * std::tan(fieldOfView * std::numbers::pi_v<float> / 360);
  float halfWidth = halfHeight * window.x / window.y;
  float nx = p.x / window.x * 2 - 1, ny = p.y / window.y * 2 - 1;
  return position + Vec3{nx * halfWidth, ny * halfHeight, p.z};
}

namespace {

// An object is tested before its children, and a disabled camera does not stop the search below
// it.
Camera* firstCamera(const SceneObject& o) {
  if (auto* camera = o.getComponent<Camera>(); camera && camera->enabled()) return camera;
  for (const auto& child : o.children())
    if (Camera* camera = firstCamera(*child)) return camera;
  return nullptr;
}

}  // namespace

Camera* Camera::main() {
  Scene* scene = SceneManager::current();
  return scene ? firstCamera(scene->root()) : nullptr;
}

}  // namespace engine
