#pragma once
// Pictures (PNG, JPEG) decoded into textures. A missing or broken picture loads as nullptr.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

#include "platform/engine/Result.h"
#include "platform/media/Texture.h"

namespace engine {

// The largest picture taken, on either side: twice a 4K screen's width, far above the largest
// picture the app ships. A picture's size is read from its header before anything is decoded.
inline constexpr int MaxPictureSide = 8192;
inline constexpr std::streamoff MaxPictureFileBytes = 64 * 1024 * 1024;

// The pixels of all pictures loaded from files and still held, together: 26 pictures within the
// side bound took 3.8 GB in one lesson. A picture that would go beyond is not loaded.
inline std::size_t maxLoadedPictureBytes = std::size_t{512} << 20;

struct PictureSize {
  int width = 0, height = 0;
};

// The size a PNG or JPEG header declares; nothing for any other bytes or a header cut short.
std::optional<PictureSize> pictureHeaderSize(std::span<const std::uint8_t> bytes);
// A PNG or JPEG in memory as RGBA; refused, before decoding, when it is another format or its
// header declares more than MaxPictureSide on a side.
Result<TextureRef> decodePicture(std::span<const std::uint8_t> bytes);

// A packaged picture by its relative path without extension; nullptr, silently, when there is
// none, with one trace line when the file is there but is too large (alone or with the pictures
// loaded already) or cannot be decoded.
TextureRef loadPicture(std::string_view relativePath);
// Whether a packaged picture is there and its file starts as a PNG or JPEG does; reads the
// header only, so nothing is decoded or kept.
bool pictureExists(std::string_view relativePath);
// A picture file; nullptr when it is missing or cannot be decoded.
TextureRef loadPictureFile(const std::filesystem::path& file);

// A packaged picture found and its header checked, decoded when it is first needed: a screen that
// holds many pictures but shows a few keeps the pixels of those few. While it is held it counts
// for its declared size against maxLoadedPictureBytes, decoded or not, as a loaded picture does.
class PictureRef {
 public:
  PictureRef() = default;
  explicit operator bool() const { return state_ != nullptr; }
  PictureSize size() const;
  // The pixels, decoded now unless decodeAhead() has done it (or is doing it: then this waits);
  // nullptr, with one trace line, when the data past the header turns out broken.
  TextureRef texture() const;
  // Decodes on a worker thread, so that a later texture() finds the pixels ready.
  void decodeAhead() const;

  struct State;

 private:
  friend PictureRef findPicture(std::string_view relativePath);
  std::shared_ptr<State> state_;
};

// loadPicture's checks and trace lines, on the header alone: nothing when there is no picture or
// it is refused; nothing is decoded yet.
PictureRef findPicture(std::string_view relativePath);

}  // namespace engine
