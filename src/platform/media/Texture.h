#pragma once
// A picture in memory: RGBA pixels, 8 bits a channel, rows from the top. Backends upload it to
// the GPU (or their software surface) lazily and upload again when `version` changes, which is
// how the video player shows a new frame without any renderer knowing about video.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Texture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height * 4 bytes, RGBA
  std::uint64_t version = 0;
  // Drawn larger or smaller with linear filtering; false keeps hard edges between its pixels
  // (a mask scaled forty times would have its hole's edges blurred forty pixels wide).
  bool smooth = true;

  void touch() { ++version; }
};

using TextureRef = std::shared_ptr<Texture>;

}  // namespace engine
