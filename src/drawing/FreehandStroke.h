#pragma once
// The line of a freehand stroke, on the stroke's container: each of its segments, a child element
// of the container, has a record here (its two points, in layout units from the container's
// pivot, its colour and its thickness), in the order of those children. One graphic draws and
// hits them all, so that a segment element needs no rectangle, widget or point list of its own:
// a board holds many thousands of segments. Segments are made and removed only with their stroke.

#include <array>
#include <span>
#include <vector>

#include "platform/ui/Graphic.h"

class FreehandStroke final : public engine::CloneableComponent<FreehandStroke, engine::Graphic> {
 public:
  struct Segment {
    std::array<engine::Vec2, 2> points{};
    engine::Color color{};
    float thickness = 0;
  };

  // As a line widget's: the pointer hits a segment within a band as wide as it and at least this.
  float hitWidth = 24;

  // A new segment, first (drawn behind the others) or last; it is the newest until the next.
  Segment& begin(bool first);
  Segment* newest();
  std::span<const Segment> segments() const { return segments_; }

  bool hitsPoint(engine::Vec2 canvasPoint) const override;
  engine::Rect hitReach() const override;
  void emit(engine::DrawList& out, const engine::DrawPlacement& at, engine::Color color) override;

 private:
  float reach(const Segment& s) const;

  std::vector<Segment> segments_;
  bool newestFirst_ = false;
};
