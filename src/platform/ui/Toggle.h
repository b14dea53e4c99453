#pragma once
// A toggle: a selectable that a click turns on or off. Its graphic (the check mark) fades in
// while it is on and out while it is off.

#include "platform/engine/CopyMap.h"
#include "platform/ui/Selectable.h"

namespace engine {

class Toggle : public CloneableComponent<Toggle, Selectable>, public PointerClickHandler {
 public:
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<Toggle>& b);  // its references
  Handle<Graphic> graphic;
  Event<bool> onValueChanged;

  bool isOn() const { return isOn_; }
  void setIsOn(bool on, bool notify = true);

  void start() override;
  void onPointerClick(const PointerEvent&) override;

 private:
  void showGraphic(bool instantly);
  bool isOn_ = true;
};

}  // namespace engine
