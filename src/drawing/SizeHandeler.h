#pragma once
// Turns a scrollbar's value (0 to 1) into a whole number from 0 to 10 and shows it in a text.
// A scene may raise the lowest number: the board's outline and transparency stop at 1, so that
// no slider position makes drawing invisible.

#include "platform/engine/Component.h"
#include "platform/engine/CopyMap.h"
#include "platform/engine/Handle.h"
#include "platform/engine/Registry.h"

namespace engine {
class Scrollbar;
class Text;
}  // namespace engine

class SizeHandeler : public engine::CloneableComponent<SizeHandeler> {
 public:
  int CurrentSize = 0;
  int LowestSize = 0;
  engine::Handle<engine::Scrollbar> _scrollbar;
  engine::Handle<engine::Text> ValText;

  void start() override { UpdateValue(); }
  void UpdateValue();

  void remapReferences(const engine::CopyMap& map) override;
  static void bind(engine::ClassBinder<SizeHandeler>& b);
};
