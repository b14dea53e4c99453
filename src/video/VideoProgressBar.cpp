/*
 * Shows the player's position as the fill of the image on the same object, and turns a pointer
 * position on that image into a seek. update() sets the fill from frame and frame count; a press
 * or drag goes through TrySkip, which finds the fraction of the bar, and SkipToPercent, which
 * finds the frame.
 */
#include "video/VideoProgressBar.h"

#include <algorithm>
#include <cstdint>

#include "platform/media/VideoPlayer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"

void VideoProgressBar::start() { progress = object().getComponent<engine::Image>(); }

void VideoProgressBar::update() {
  if (!progress) return;
  std::int64_t count = videoPlayer->frameCount();
  // While the count is 0 the fill keeps its last value, which also avoids a division by zero.
  if (count > 0)
    progress->fillAmount =
        static_cast<float>(static_cast<double>(videoPlayer->frame()) / static_cast<double>(count));
}

void VideoProgressBar::TrySkip(const engine::PointerEvent& eventData) {
  if (!progress) return;
  auto* rect = progress->object().getComponent<engine::LayoutRect>();
  engine::Canvas* canvas = nullptr;
  // Takes the nearest canvas, from the bar's own object upwards; its coordinates are what toLocal
  // is given.
  for (engine::SceneObject* o = &progress->object(); o && !canvas; o = o->parent())
    canvas = o->getComponent<engine::Canvas>();
  if (!rect || !canvas) return;
  engine::Vec2 local = rect->toLocal(canvas->screenToCanvas(eventData.screenPosition));
  engine::Rect area = rect->localRect();
  SkipToPercent(barPercentAt(local.x, area.left(), area.right()));
}

void VideoProgressBar::SkipToPercent(float pct) {
  videoPlayer->setFrame(frameAtPercent(videoPlayer->frameCount(), pct));
}

float barPercentAt(float x, float left, float right) {
  // On a bar from -100 to 100, x = 50 gives 150 / 200 = 0.75; a drag past the right edge, to x =
  // 130, is held at 1.
  return left == right ? 0.f : std::clamp((x - left) / (right - left), 0.f, 1.f);
}

std::int64_t frameAtPercent(std::int64_t frameCount, float pct) {
  // 0.75 of 300 frames is frame 225; 0.5 of 301 is 150.5 and becomes 150.
  return static_cast<std::int64_t>(static_cast<double>(frameCount) * pct);
}

void VideoProgressBar::bind(engine::ClassBinder<VideoProgressBar>& b) {
  b.method("SkipToPercent", &VideoProgressBar::SkipToPercent)
      .field("videoPlayer", &VideoProgressBar::videoPlayer)
      .field("progress", &VideoProgressBar::progress);
}
