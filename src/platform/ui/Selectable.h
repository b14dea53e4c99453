#pragma once
// The base of interactive widgets: interactable or not, and a colour set that tints the target
// graphic by state (normal, highlighted while hovered, pressed, selected, disabled), times the
// colour multiplier, cross-fading to the new tint over the fade duration.

#include "platform/engine/Component.h"
#include "platform/engine/CopyMap.h"
#include "platform/engine/Handle.h"
#include "platform/ui/Event.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/PointerEvents.h"

namespace engine {

struct ColorBlock {
  Color normalColor{1, 1, 1, 1};
  Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color selectedColor{0.96f, 0.96f, 0.96f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
  float colorMultiplier = 1;
  float fadeDuration = 0.1f;
};

class Selectable : public Component, public PointerEnterHandler, public PointerDownHandler {
 public:
  void remapReferences(const CopyMap& map) override;
  static void bind(ClassBinder<Selectable>& b);  // its references
  enum class State { Normal, Highlighted, Pressed, Selected, Disabled };

  Selectable();
  Selectable(const Selectable& other);
  ~Selectable() override;

  ColorBlock colors;
  // The graphic tinted by the colour set; the graphic on the same object when not set.
  Handle<Graphic> targetGraphic;

  bool interactable() const { return interactable_; }
  void setInteractable(bool on) { interactable_ = on; }
  State state() const;
  bool selected() const { return selected_; }
  void setSelected(bool on) { selected_ = on; }
  Graphic* tintTarget() const;

  void onPointerEnter(const PointerEvent&) override { hovered_ = true; }
  void onPointerExit(const PointerEvent&) override { hovered_ = false; }
  void onPointerDown(const PointerEvent&) override { pressed_ = interactable_; }
  void onPointerUp(const PointerEvent&) override { pressed_ = false; }

  // Moves every selectable's tint one frame towards the colour of its state; an engine system.
  static void advanceTints();

 private:
  Color targetTint() const;

  bool interactable_ = true;
  bool hovered_ = false;
  bool pressed_ = false;
  bool selected_ = false;
  Color tint_{1, 1, 1, 1};
  bool tintStarted_ = false;
};

class Button : public CloneableComponent<Button, Selectable>, public PointerClickHandler {
 public:
  Event<> onClick;
  // Runs the click listeners when the button is interactable and shown, as a real click does.
  void onPointerClick(const PointerEvent&) override;
  void press();
};

}  // namespace engine
