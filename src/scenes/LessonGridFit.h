#pragma once
// Sizes the cells of the grid on its object so that every shown child fits the grid's rectangle,
// with as many columns as give the largest cells: a phone in portrait gets two or three columns,
// a desktop window five. Runs before the layout pass places the cells.

#include "platform/engine/Component.h"

namespace scenes {

class LessonGridFit : public engine::CloneableComponent<LessonGridFit> {
 public:
  float aspect = 1.5f;  // cell width over height
  float maxCellWidth = 280;

  void update() override;
};

}  // namespace scenes
