#pragma once
// A sample for trying the Arabic layout out: a control of its scene calls setText, and the text
// widget tarText shows a short verse of seven lines.

#include "platform/engine/Component.h"
#include "platform/engine/Registry.h"

namespace engine {
class Text;
}

namespace arabic {

class setTextTemp : public engine::CloneableComponent<setTextTemp> {
 public:
  engine::Handle<engine::Text> tarText;

  void setText();

  static void bind(engine::ClassBinder<setTextTemp>& b);
};

}  // namespace arabic
