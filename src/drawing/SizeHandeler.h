#pragma once
// Turns a scrollbar's value (0 to 1) into a whole number from 0 to 10 and shows it in a text.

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
  engine::Handle<engine::Scrollbar> _scrollbar;
  engine::Handle<engine::Text> ValText;

  void start() override { UpdateValue(); }
  void UpdateValue();

  void remapReferences(const engine::CopyMap& map) override;
  static void bind(engine::ClassBinder<SizeHandeler>& b);
};
