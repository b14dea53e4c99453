#pragma once
// Shows how far the playing video part has got as a filled bar, and seeks when the bar is pressed
// or dragged over.

#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class Image;
class VideoPlayer;
}  // namespace engine

class VideoProgressBar : public engine::CloneableComponent<VideoProgressBar>,
                         public engine::PointerDownHandler,
                         public engine::DragHandler {
 public:
  engine::Handle<engine::VideoPlayer> videoPlayer;
  engine::Handle<engine::Image> progress;

  void start() override;
  void update() override;

  void onPointerDown(const engine::PointerEvent& eventData) override { TrySkip(eventData); }
  void onDrag(const engine::PointerEvent& eventData) override { TrySkip(eventData); }

  void TrySkip(const engine::PointerEvent& eventData);
  void SkipToPercent(float pct);

  static void bind(engine::ClassBinder<VideoProgressBar>& b);
};

// Where x lies between a bar's left and right edges, from 0 to 1; 0 for a bar of no width.
float barPercentAt(float x, float left, float right);
// The frame at that fraction of a part, truncated.
std::int64_t frameAtPercent(std::int64_t frameCount, float pct);
