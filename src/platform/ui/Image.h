#pragma once
// Image and raw-image widgets. An image shows a picture tinted by its colour, or a solid rectangle
// of its colour when it has none; a filled image shows only part of itself, from the left, as a
// progress bar does. A raw image shows a texture as it is (a video frame, a loaded picture).

#include "platform/media/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

class Image : public CloneableComponent<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };

  TextureRef sprite;
  Type type = Type::Simple;
  float fillAmount = 1;  // 0..1, for Type::Filled, horizontal from the left
  bool preserveAspect = false;
  // Rounded corners in layout units; 0 draws a plain rectangle.
  float cornerRadius = 0;

  void emit(DrawList& out, const DrawPlacement& at, Color color) override;
};

class RawImage : public CloneableComponent<RawImage, Graphic> {
 public:
  TextureRef texture;

  void emit(DrawList& out, const DrawPlacement& at, Color color) override;
};

}  // namespace engine
