/*
 * Holds the building blocks the scenes are put together from. The lowest helpers add a child with
 * a LayoutRect in a given position; the next put an image or text on an object; buttons, labels
 * and sliders combine the two. Each returns a reference to what it made, so that callers can
 * adjust it or add children. Colours for words and icons on a caption button come from captionInk,
 * which picks by contrast with the background.
 */
#include "scenes/SceneKit.h"

#include <algorithm>

#include "arabic/FixMyArabic.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Picture.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ColorSpace.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "shell/PressAndHold.h"

namespace scenes {

using namespace engine;

SceneObject& addCanvas(Scene& scene) {
  SceneObject& canvas = scene.root().addChild("Canvas");
  canvas.addComponent<Canvas>();
  canvas.addComponent<LayoutRect>();
  return canvas;
}

// The four numbers are margins inside the parent; a negative one reaches past the parent's edge,
// as the corner's list of missed items does.
SceneObject& panel(SceneObject& parent, std::string name, float left, float bottom, float right,
                   float top) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().stretch(left, bottom, right, top);
  return o;
}

SceneObject& placed(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position) {
  SceneObject& o = parent.addChild(std::move(name));
  o.addComponent<LayoutRect>().place(anchor, size, position);
  return o;
}

// Takes y as a distance down from the top and negates it, since layout offsets grow upward.
SceneObject& topLeft(SceneObject& parent, std::string name, float x, float y, Vec2 size) {
  return placed(parent, std::move(name), {0, 1}, size, {x, -y});
}

// With side 24, top 24 and height 100 the offsets are {24, -124} and {-24, -24}: the width follows
// the parent, the height stays fixed.
SceneObject& topBand(SceneObject& parent, std::string name, float side, float top, float height) {
  SceneObject& o = parent.addChild(std::move(name));
  auto& rect = o.addComponent<LayoutRect>();
  rect.anchorMin = {0, 1};
  rect.anchorMax = {1, 1};
  rect.pivot = {0.5f, 1};
  rect.offsetMin = {side, -top - height};
  rect.offsetMax = {-side, -top};
  return o;
}

SceneObject& bottomBand(SceneObject& parent, std::string name, float height) {
  SceneObject& o = parent.addChild(std::move(name));
  auto& rect = o.addComponent<LayoutRect>();
  rect.anchorMin = {0, 0};
  rect.anchorMax = {1, 0};
  rect.pivot = {0.5f, 0};
  rect.offsetMin = {0, 0};
  rect.offsetMax = {0, height};
  return o;
}

Image& box(SceneObject& o, Color color, float radius) {
  auto& image = o.addComponent<Image>();
  image.color = color;
  image.cornerRadius = radius;
  return image;
}

// Text is no raycast target, so a press on a button's words reaches the button behind them.
Text& text(SceneObject& o, int size, Color color, bool bold) {
  auto& t = o.addComponent<Text>();
  t.fontSize = size;
  t.color = color;
  t.bold = bold;
  t.raycastTarget = false;
  return t;
}

Text& arabicText(SceneObject& o, int size, Color color, bool bold) {
  Text& t = text(o, size, color, bold);
  o.addComponent<arabic::FixMyArabic>();
  return t;
}

Text& label(SceneObject& parent, std::string name, std::string words, int size, Color color,
            bool bold) {
  Text& t = arabicText(panel(parent, std::move(name)), size, color, bold);
  t.setText(std::move(words));
  return t;
}

Image& pictureIn(SceneObject& o, const std::string& picture, Color ink) {
  Image& icon = box(o, ink);
  icon.sprite = findPicture(picture);
  icon.preserveAspect = true;
  icon.raycastTarget = false;
  return icon;
}

Button& iconButton(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
                   Color color, const std::string& picture, Color ink, float inset,
                   std::function<void()> action) {
  SceneObject& o = placed(parent, std::move(name), anchor, size, position);
  // The corner radius is a quarter of the shorter side: 20 for a button of 200 by 80.
  box(o, color, std::min(size.x, size.y) / 4);
  auto& b = o.addComponent<Button>();
  if (action) b.onClick.addListener(std::move(action));
  pictureIn(panel(o, "Icon", inset, inset, inset, inset), picture, ink);
  return b;
}

Button& button(SceneObject& parent, std::string name, Vec2 anchor, Vec2 size, Vec2 position,
               Color color, Caption caption, std::function<void()> action) {
  SceneObject& o = placed(parent, std::move(name), anchor, size, position);
  box(o, color, std::min(size.x, size.y) / 4);
  auto& b = o.addComponent<Button>();
  if (action) b.onClick.addListener(std::move(action));
  const Vec2 m = caption.margin;
  // The icon starts with no size; placeCaptionPicture gives it one below, and so has to run after
  // both children exist. Without a picture there is no icon, and the label keeps its even margins.
  if (!caption.picture.empty())
    pictureIn(placed(o, "Icon", {1, 0.5f}, {}, {}), caption.picture, captionInk(color));
  SceneObject& labelObject = panel(o, "Label", m.x, m.y, m.x, m.y);
  // White, or the dark ink where white reads poorly (on yellow, green, sky blue).
  arabicText(labelObject, caption.fontSize, captionInk(color), true)
      .setText(std::move(caption.words));
  placeCaptionPicture(o, size);
  return b;
}

// Finds the two children by name, so "Icon" and "Label" must match what button creates. The margin
// is read from the label's offsetMin, which is never written here, so a repeated call with a new
// size starts from the same margin.
void placeCaptionPicture(SceneObject& button, Vec2 size) {
  SceneObject* icon = button.find("Icon");
  SceneObject* label = button.find("Label");
  auto* labelRect = label ? label->getComponent<LayoutRect>() : nullptr;
  if (!icon || !labelRect) return;
  auto* iconRect = icon->getComponent<LayoutRect>();
  const Vec2 margin = labelRect->offsetMin;
  if (size.y > size.x) {
    // Taller than wide: the picture over the words, which keep the whole width.
    const float side = std::min(size.x * 0.6f, size.y * 0.4f);
    // For 100 by 200 with a margin of 10, side is 60 and edge 17.5, so the words begin 77.5 below
    // the top.
    const float edge = std::max(margin.y, (size.y - side) / 8);
    if (iconRect) iconRect->place({0.5f, 1}, {side, side}, {0, -edge});
    labelRect->offsetMax = {-margin.x, -(edge + side)};
    return;
  }
  // A little smaller than the button's height, and never more than half its width.
  const float side = std::min(size.y * 0.55f, size.x / 2);
  // For 300 by 100 with a margin of 10, side is 55 and edge 11.25. The label then ends 76.25 from
  // the right, which leaves the margin of 10 between words and picture.
  const float edge = std::max(margin.x, (size.y - side) / 4);
  if (iconRect) iconRect->place({1, 0.5f}, {side, side}, {-edge, 0});
  labelRect->offsetMax = {-(margin.x + side + edge), -margin.y};
}

// Drops the button's click listeners, so a plain tap no longer runs them, and runs the action from
// onHeld instead. A click listener added after this call would get round the hold.
Button& parentsGate(Button& button, std::function<void()> action) {
  button.onClick.removeAllListeners();
  auto& gate = button.object().addComponent<PressAndHold>();
  gate.ringColor = palette::Ink;
  gate.onHeld.addListener(std::move(action));
  return button;
}

Color captionInk(Color background) {
  return moreContrasting(background, palette::Card, palette::Ink);
}

// Adds a fully transparent image, Touch high and centred on the object's middle, so that a thin
// control can be pressed over a larger height than it shows.
Image& touchStrip(SceneObject& o) {
  SceneObject& strip = o.addChild("TouchStrip");
  auto& rect = strip.addComponent<LayoutRect>();
  rect.anchorMin = {0, 0.5f};
  rect.anchorMax = {1, 0.5f};
  rect.offsetMin = {0, -Touch / 2};
  rect.offsetMax = {0, Touch / 2};
  return box(strip, {1, 1, 1, 0});
}

Slider& slider(SceneObject& o, Color track, Color fill, Color handle, Vec2 handleOut,
               float radius) {
  box(o, track, radius);
  auto& widget = o.addComponent<Slider>();
  SceneObject& fillArea = panel(o, "FillArea");
  SceneObject& fillObject = fillArea.addChild("Fill");
  widget.fillRect = &fillObject.addComponent<LayoutRect>();
  widget.fillRect->stretch();
  box(fillObject, fill, radius).raycastTarget = false;
  SceneObject& handleObject = fillArea.addChild("Handle");
  auto& handleRect = handleObject.addComponent<LayoutRect>();
  // Both anchors share one x, so the handle's width comes from the offsets alone: a handleOut of
  // {12, 6} makes it 24 wide and lets it stand 6 above and below the track.
  handleRect.anchorMin = {0, 0};
  handleRect.anchorMax = {0, 1};
  handleRect.offsetMin = {-handleOut.x, -handleOut.y};
  handleRect.offsetMax = handleOut;
  widget.handleRect = &handleRect;
  widget.targetGraphic = &box(handleObject, handle, handleOut.x);
  return widget;
}

}  // namespace scenes
