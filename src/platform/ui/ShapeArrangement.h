#pragma once
// Picks one of several arrangements of its object's children by the shape of its own rectangle,
// so that "the answers beside the picture in a landscape window" is data: the first arrangement
// whose shape holds (width over height, and height, in layout units) gives each named descendant
// its layout rectangle, and may turn its object's box layout. It arranges again only when the
// rectangle's size changes or another arrangement is picked. Applied in the layout pass before
// its descendants', and at once by apply().

#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/ui/BoxLayout.h"
#include "platform/ui/Geometry.h"

namespace engine {

class LayoutRect;

class ShapeArrangement final : public CloneableComponent<ShapeArrangement> {
 public:
  bool arranges() const override { return true; }

  // Which rectangles an arrangement is for; the bounds are inclusive.
  struct Shape {
    float minAspect = 0;
    float maxAspect = std::numeric_limits<float>::infinity();
    float minHeight = 0;
    float maxHeight = std::numeric_limits<float>::infinity();
    bool holdsFor(Vec2 size) const;
  };
  struct Place {
    std::string path;  // of a descendant, as SceneObject::findPath takes it
    Vec2 anchorMin, anchorMax, pivot, offsetMin, offsetMax;
    static Place of(std::string path, const LayoutRect& rect);
  };
  struct Arrangement {
    std::string name;
    Shape shape;
    std::vector<Place> places;
    // The direction the object's BoxLayout takes, if it has one; unset keeps it.
    std::optional<BoxLayout::Direction> boxDirection;
  };

  std::vector<Arrangement> arrangements;  // the first that holds is taken; none, nothing moves

  void apply();
  // The name of the arrangement last applied; empty before any.
  const std::string& current() const { return current_; }

 private:
  std::string current_;
  Vec2 arrangedFor_{-1, -1};
};

}  // namespace engine
