#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// A picture of w x h fitted inside `area`, centred, keeping its aspect.
Rect fitted(const Rect& area, int w, int h) {
  if (w <= 0 || h <= 0 || area.width <= 0 || area.height <= 0) return area;
  float scale = std::min(area.width / w, area.height / h);
  float fw = w * scale, fh = h * scale;
  return {area.x + (area.width - fw) / 2, area.y + (area.height - fh) / 2, fw, fh};
}

}  // namespace

const TextureRef& Sprite::texture() const {
  if (picture_) {
    texture_ = picture_.texture();
    picture_ = {};
  }
  return texture_;
}

// A picture shown from the start decodes while the rest of the scene starts and its first frame
// is laid out.
void Image::start() {
  if (object().activeInHierarchy()) sprite.decodeAhead();
}

void Image::emit(DrawList& out, const DrawPlacement& at, Color c) {
  const float fill = type == Type::Filled ? std::clamp(fillAmount, 0.f, 1.f) : 1.f;
  Rect area = at.window;
  const TextureRef& picture = sprite.texture();
  if (!isDrawable(picture)) {
    area.width *= fill;
    out.push_back(draw::Fill{area, c, cornerRadius * at.scale});
    return;
  }
  if (preserveAspect) area = fitted(area, picture->width, picture->height);
  const int sourceWidth = static_cast<int>(std::lround(picture->width * fill));
  area.width *= fill;
  if (sourceWidth <= 0 || area.width <= 0) return;
  out.push_back(draw::Picture{&picture, 0, 0, sourceWidth, picture->height, area, c});
}

void RawImage::emit(DrawList& out, const DrawPlacement& at, Color c) {
  if (!isDrawable(texture))
    out.push_back(draw::Fill{at.window, c});
  else
    out.push_back(draw::Picture{&texture, 0, 0, texture->width, texture->height, at.window, c});
}

}  // namespace engine
