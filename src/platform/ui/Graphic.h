#pragma once
// The base of every drawn element: a colour (which tints it), whether it receives pointer hits,
// and a cross-fade alpha that multiplies the colour's alpha and can be animated over time. A
// widget draws by emitting primitives (DrawList.h) for the renderer to paint.

#include "platform/engine/Component.h"
#include "platform/ui/DrawList.h"
#include "platform/ui/Geometry.h"

namespace engine {

class LayoutRect;

class Graphic : public Component {
 public:
  Graphic() = default;
  Graphic(const Graphic& other);
  ~Graphic() override;

  Color color{1, 1, 1, 1};
  bool raycastTarget = true;

  // Moves the fade alpha from its current value to `alpha` over `duration` seconds of scaled time
  // (or real time when ignoreTimeScale), as the engine's frames go by.
  void crossFadeAlpha(float alpha, float duration, bool ignoreTimeScale = false);
  float fadeAlpha() const { return fadeAlpha_; }
  void setFadeAlpha(float alpha);
  bool fading() const { return fadeRemaining_ > 0; }

  // The colour to draw with: colour times fade alpha, times a selectable's tint when it is the
  // target graphic of one.
  Color drawColor() const;
  void setTint(Color tint) { tint_ = tint; }

  LayoutRect* rect() const;

  // Whether a point in canvas units lies on this graphic, for pointer hits: anywhere in its
  // rectangle, unless the widget's shape says otherwise.
  virtual bool hitsPoint(Vec2 canvasPoint) const;
  // A rectangle in canvas units outside which hitsPoint is false: its rectangle, unless the
  // widget's shape reaches further. Empty (zero-sized at the origin) without a rectangle.
  virtual Rect hitReach() const;

  // Appends what the graphic draws at this place in this colour (its draw colour, or an outline's
  // effect colour); nothing by default.
  virtual void emit(DrawList& out, const DrawPlacement& at, Color color);

  // Advances every running fade by one frame; an engine system.
  static void advanceFades();

 private:
  float fadeAlpha_ = 1;
  float fadeFrom_ = 1;
  float fadeTo_ = 1;
  float fadeDuration_ = 0;
  float fadeRemaining_ = 0;
  bool fadeIgnoresTimeScale_ = false;
  Color tint_{1, 1, 1, 1};
};

}  // namespace engine
