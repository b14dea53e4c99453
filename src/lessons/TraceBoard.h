#pragma once
// The board a letter is traced on, laid over the step's picture of the letter: numbered start
// points and arrows along each stroke, and the learner's pen strokes drawn as freehand lines.
// Points are kept in the letter's units (fractions of the board, origin top left), so the guides
// and the ink follow the board when its size changes.

#include <vector>

#include "lessons/TraceJudge.h"
#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"
#include "platform/ui/Event.h"
#include "platform/ui/PointerEvents.h"

namespace engine {
class LineWidget;
class SceneObject;
}  // namespace engine

class TraceBoard : public engine::CloneableComponent<TraceBoard>,
                   public engine::PointerDownHandler,
                   public engine::PointerClickHandler,
                   public engine::DragHandler {
 public:
  engine::Color InkColor{0.11f, 0.21f, 0.34f, 1};
  engine::Color GuideColor{0.84f, 0.16f, 0.16f, 0.55f};
  engine::Color HintColor{0.84f, 0.16f, 0.16f, 1};
  float InkWidth = 16;
  float GuideWidth = 5;
  engine::Event<> onPenDown;  // as every pen stroke begins
  engine::Event<> onPenUp;    // after every pen stroke

  void setLetter(std::vector<lessons::TracePath> strokes);
  void clearBoard();
  // Takes the last pen stroke back off the board.
  void eraseLastPenStroke();
  // Strokes before `done` lose their guides; stroke `hinted` shows its arrow strongly.
  void showGuides(int done, int hinted);

  const std::vector<lessons::TracePath>& letter() const { return letter_; }
  const std::vector<lessons::TracePath>& pen() const { return pen_; }

  void update() override;
  void onPointerDown(const engine::PointerEvent& event) override;
  void onPointerUp(const engine::PointerEvent& event) override;
  void onDrag(const engine::PointerEvent& event) override;
  // A tap on the board is tracing, not a tap on the picture under it.
  void onPointerClick(const engine::PointerEvent&) override {}

  static void bind(engine::ClassBinder<TraceBoard>& b);

 private:
  engine::Vec2 toLetter(const engine::PointerEvent& event) const;
  engine::Vec2 toLocal(engine::Vec2 letterPoint) const;
  void redraw();
  engine::LineWidget& addLine(const char* name, engine::Color color, float width);

  std::vector<lessons::TracePath> letter_;
  std::vector<lessons::TracePath> pen_;
  bool penDown_ = false;
  int done_ = 0;
  int hinted_ = -1;
  engine::Vec2 drawnSize_;  // the board's size when the lines were last laid out
};
