// Where the praise pops up after a right answer: where the screen put it, or off the answers.

#include <algorithm>
#include <vector>

#include "lessons/LessonHanderl.h"
#include "lessons/PraisePopup.h"
#include "lessons/TraceBoard.h"
#include "platform/engine/SceneObject.h"
#include "platform/ui/LayoutRect.h"
#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"

namespace {

bool overlapping(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

// What a child still reads or touches after a right answer: the answers, their marks and the
// question's text.
void busyRects(const engine::SceneObject& o, std::vector<engine::Rect>& out) {
  if (!o.activeInHierarchy()) return;
  if (o.getComponent<engine::Selectable>())
    if (auto* rect = o.getComponent<engine::LayoutRect>()) out.push_back(rect->worldRect());
  for (const auto& child : o.children()) busyRects(*child, out);
}

}  // namespace

// Where the screen put the praise, unless that covers an answer (a step without a picture has
// its answers in the picture's place, a connect step its rows) or a traced letter: then the
// highest place under the question's text, where the screen put it, in the middle or at either
// side, that covers none.
void LessonHanderl::placePraise() {
  constexpr float Margin = 20;
  auto* rect = Praise->object().getComponent<engine::LayoutRect>();
  engine::SceneObject* panel = Praise->object().parent();
  auto* panelRect = panel ? panel->getComponent<engine::LayoutRect>() : nullptr;
  auto* navRect = NextButton->object().parent()
                      ? NextButton->object().parent()->getComponent<engine::LayoutRect>()
                      : nullptr;
  if (!rect || !panelRect || !navRect) return;
  std::vector<engine::Rect> busy;
  if (engine::SceneObject* area = TF_Panel->parent()) busyRects(*area, busy);
  busyRects(*ConnectPanel, busy);
  // A traced letter stays the child's to look at, with the stars it earns under it.
  if (LetterTraceBoard->object().activeInHierarchy())
    for (const engine::SceneObject* traced :
         {&LetterTraceBoard->object(), &TraceStarsText->object()})
      if (auto* tracedRect = traced->getComponent<engine::LayoutRect>())
        busy.push_back(tracedRect->worldRect());
  for (engine::SceneObject* mark :
       {right_AnswersCaseImageObject.get(), wrog_AnswersCaseImageObject.get()})
    if (mark->activeInHierarchy())
      if (auto* markRect = mark->getComponent<engine::LayoutRect>())
        busy.push_back(markRect->worldRect());
  float top = HeaderTextObject->rect()->worldRect().y;
  for (engine::Text* text : {HeaderTextObject.get(), ParegraphSubTextObject.get()})
    if (text->object().activeInHierarchy() && !text->text().empty()) {
      busy.push_back(text->rect()->worldRect());
      top = std::min(top, text->rect()->worldRect().y);
    }
  engine::Vec2 size = Praise->fullSize();
  const engine::Rect panelWorld = panelRect->worldRect();
  const float centreX = panelWorld.x + panelWorld.width / 2;
  const float panelTop = panelWorld.top();
  auto at = [&](engine::Vec2 anchored) {
    return engine::Rect{centreX + anchored.x - size.x / 2, panelTop + anchored.y - size.y, size.x,
                        size.y};
  };
  auto free = [&](engine::Vec2 anchored) {
    const engine::Rect r = at(anchored);
    if (r.y < navRect->worldRect().top()) return false;
    return std::none_of(busy.begin(), busy.end(),
                        [&](const engine::Rect& b) { return overlapping(r, b); });
  };
  // Smaller, but still large, where the screen has no room for it whole; in the middle, where the
  // screen put it, or at either side.
  const engine::Vec2 full = size;
  for (float share : {1.f, 0.8f, 0.65f, 0.5f}) {
    size = full * share;
    Praise->fitTo(share);
    const float side = (panelWorld.width - size.x) / 2 - Margin;
    if (free(praiseHome_)) {
      rect->setAnchoredPosition(praiseHome_);
      return;
    }
    for (float y = top - panelTop; y - size.y > navRect->worldRect().top() - panelTop; y -= 4)
      for (float x : {praiseHome_.x, 0.f, side, -side})
        if (free({x, y})) {
          rect->setAnchoredPosition({x, y});
          return;
        }
  }
  Praise->fitTo(1);
  rect->setAnchoredPosition(praiseHome_);
}
