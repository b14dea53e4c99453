#pragma once
// Image and raw-image widgets. An image shows a picture tinted by its colour, or a solid rectangle
// of its colour when it has none; a filled image shows only part of itself, from the left, as a
// progress bar does. A raw image shows a texture as it is (a video frame, a loaded picture).

#include <cstddef>

#include "platform/media/Picture.h"
#include "platform/media/Texture.h"
#include "platform/ui/Graphic.h"

namespace engine {

// What an image shows: a texture as it is, or a packaged picture decoded when it is first drawn
// or looked at. A screen builds all its panels at once and hides most of them; their pictures
// are decoded when one is shown.
class Sprite {
 public:
  Sprite() = default;
  Sprite(std::nullptr_t) {}
  Sprite(TextureRef texture) : texture_(std::move(texture)) {}
  Sprite(PictureRef picture) : picture_(std::move(picture)) {}

  // Null when there is none, or when the picture's data past its header is broken.
  const TextureRef& texture() const;
  operator const TextureRef&() const { return texture(); }
  explicit operator bool() const { return texture() != nullptr; }
  Texture* operator->() const { return texture().get(); }
  // Decodes a picture not decoded yet on a worker thread, so that texture() finds it ready.
  void decodeAhead() const {
    if (picture_) picture_.decodeAhead();
  }
  friend bool operator==(const Sprite& a, const Sprite& b) { return a.texture() == b.texture(); }

 private:
  mutable PictureRef picture_;  // until it is decoded into texture_
  mutable TextureRef texture_;
};

class Image : public CloneableComponent<Image, Graphic> {
 public:
  enum class Type { Simple, Filled };

  Sprite sprite;
  Type type = Type::Simple;
  float fillAmount = 1;  // 0..1, for Type::Filled, horizontal from the left
  bool preserveAspect = false;
  // Rounded corners in layout units; 0 draws a plain rectangle.
  float cornerRadius = 0;

  void start() override;
  void emit(DrawList& out, const DrawPlacement& at, Color color) override;
};

class RawImage : public CloneableComponent<RawImage, Graphic> {
 public:
  TextureRef texture;

  void emit(DrawList& out, const DrawPlacement& at, Color color) override;
};

}  // namespace engine
