/*
 * Walks the scene tree depth first, turns each object into a JSON object and serialises the
 * root's. What an object reports depends on the components found on it, so a key such as rect,
 * color or points appears only where a component supplies it. Positions go through the nearest
 * canvas at or above the object, which turns them into window pixels, the same space in which
 * scripts place the pointer.
 */
#include "app/SceneDump.h"

#include <nlohmann/json.hpp>

#include "drawing/FreehandStroke.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Trace.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CircleWidget.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/LineWidget.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "shell/PressAndHold.h"

namespace app {
namespace {

using nlohmann::json;

using engine::widen;

json colorJson(const engine::Color& c) {
  return json::array({widen(c.r), widen(c.g), widen(c.b), widen(c.a)});
}

engine::Canvas* canvasOf(const engine::SceneObject& o) {
  for (const engine::SceneObject* p = &o; p; p = p->parent())
    if (auto* c = p->getComponent<engine::Canvas>()) return c;
  return nullptr;
}

// Several components may write the same key, and the later block wins: an object with both a Text
// and an Image reports the image's color, not the text's.
json objectJson(const engine::SceneObject& o) {
  json j;
  j["name"] = o.name();
  j["active"] = o.activeSelf();
  j["shown"] = o.activeInHierarchy();
  if (auto* rect = o.getComponent<engine::LayoutRect>()) {
    if (auto* canvas = canvasOf(o)) {
      engine::Rect r = canvas->rectToWindow(rect->worldRect());
      j["rect"] = json::array({widen(r.x), widen(r.y), widen(r.width), widen(r.height)});
    }
  }
  if (auto* text = o.getComponent<engine::Text>()) {
    j["text"] = text->text();
    j["color"] = colorJson(text->color);
  }
  if (auto* image = o.getComponent<engine::Image>()) {
    j["color"] = colorJson(image->color);
    j["fill"] = widen(image->fillAmount);
    j["picture"] = static_cast<bool>(image->sprite);
  }
  if (auto* raw = o.getComponent<engine::RawImage>()) {
    j["color"] = colorJson(raw->color);
    j["picture"] = static_cast<bool>(raw->texture);
  }
  if (auto* circle = o.getComponent<engine::CircleWidget>()) j["color"] = colorJson(circle->color);
  if (auto* line = o.getComponent<engine::LineWidget>()) {
    j["color"] = colorJson(line->color);
    j["thickness"] = widen(line->thickness);
    // The points in window pixels, where they are drawn.
    json points = json::array();
    // Without a layout rect or a canvas no point can be placed, so the array stays empty although
    // the key is present.
    auto* rect = o.getComponent<engine::LayoutRect>();
    auto* canvas = canvasOf(o);
    for (engine::Vec2 p : line->points)
      if (rect && canvas) {
        engine::Vec2 w = canvas->canvasToWindow(rect->position() + p);
        points.push_back(json::array({widen(w.x), widen(w.y)}));
      }
    j["points"] = std::move(points);
  }
  if (auto* graphic = o.getComponent<engine::Graphic>()) j["alpha"] = widen(graphic->fadeAlpha());
  if (auto* selectable = o.getComponent<engine::Selectable>())
    j["interactable"] = selectable->interactable();
  // A control behind the parent's gate acts only when held this long: a tap rightly does nothing.
  if (auto* gate = o.getComponent<PressAndHold>()) j["hold"] = widen(gate->holdSeconds);
  json children = json::array();
  for (const auto& child : o.children()) children.push_back(objectJson(*child));
  // A freehand segment's line is its stroke's record of it, in the order of the segments: shown
  // on the segment, as a line widget's is.
  if (auto* stroke = o.getComponent<FreehandStroke>()) {
    // The points are relative to the stroke's own rect, not to the segment's. Segment i fills in
    // child i and the loop ends at the shorter list: with 5 segments and 3 children, three are
    // written. The inner j is the child's object and hides the stroke's.
    auto* rect = o.getComponent<engine::LayoutRect>();
    auto* canvas = canvasOf(o);
    auto segments = stroke->segments();
    for (std::size_t i = 0; i < segments.size() && i < children.size(); ++i) {
      json& j = children[i];
      j["color"] = colorJson(segments[i].color);
      j["thickness"] = widen(segments[i].thickness);
      json points = json::array();
      for (engine::Vec2 p : segments[i].points)
        if (rect && canvas) {
          engine::Vec2 w = canvas->canvasToWindow(rect->position() + p);
          points.push_back(json::array({widen(w.x), widen(w.y)}));
        }
      j["points"] = std::move(points);
    }
  }
  j["children"] = std::move(children);
  return j;
}

}  // namespace

std::string dumpScene(const engine::Scene& scene) {
  // Indents by one space. Bytes that are not valid UTF-8 are replaced, where the default handler
  // would throw and lose the whole dump over one bad text.
  return objectJson(scene.root()).dump(1, ' ', false, json::error_handler_t::replace);
}

}  // namespace app
