#include "platform/media/Picture.h"

#include <atomic>
#include <cstring>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Task.h"
#include "platform/engine/Trace.h"
#include "platform/media/PictureCodecs.h"
#include "platform/store/Resources.h"

namespace engine {
namespace {

std::uint32_t bigEndian(std::span<const std::uint8_t> bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int k = 0; k < count; ++k) value = value << 8 | bytes[at + k];
  return value;
}

bool isPng(std::span<const std::uint8_t> b) {
  static constexpr std::uint8_t signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  return b.size() >= 8 && std::memcmp(b.data(), signature, 8) == 0;
}

bool isJpeg(std::span<const std::uint8_t> b) {
  return b.size() >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF;
}

// A JPEG's size is in its first start-of-frame segment, after any number of other segments.
std::optional<PictureSize> jpegSize(std::span<const std::uint8_t> b) {
  std::size_t at = 2;
  while (at + 4 <= b.size()) {
    if (b[at] != 0xFF) return std::nullopt;
    const std::uint8_t marker = b[at + 1];
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD8)) {  // no length
      at += 2;
      continue;
    }
    const std::uint32_t length = bigEndian(b, at + 2, 2);
    const bool startOfFrame =
        marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (length < 7 || at + 9 > b.size()) return std::nullopt;
      return PictureSize{static_cast<int>(bigEndian(b, at + 7, 2)),
                         static_cast<int>(bigEndian(b, at + 5, 2))};
    }
    if (length < 2) return std::nullopt;
    at += 2 + length;
  }
  return std::nullopt;
}

Result<std::vector<std::uint8_t>> readPictureFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure("missing");
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 0) return Failure("unreadable");
  // Well above any picture within the size bound the app needs; a larger file is not read.
  if (size > MaxPictureFileBytes) return Failure(cat("file of ", size, " bytes"));
  in.seekg(0);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  if (!in.read(reinterpret_cast<char*>(bytes.data()), size)) return Failure("unreadable");
  return bytes;
}

// Enough of a picture file for its header: a PNG's is in its first 24 bytes, a JPEG's after any
// segments before its frame (the whole file is read when they are longer than this).
Result<std::vector<std::uint8_t>> readPictureHead(const std::filesystem::path& file) {
  constexpr std::size_t HeadBytes = 4096;
  std::ifstream in(file, std::ios::binary);
  if (!in) return Failure("missing");
  std::vector<std::uint8_t> head(HeadBytes);
  in.read(reinterpret_cast<char*>(head.data()), static_cast<std::streamsize>(head.size()));
  head.resize(static_cast<std::size_t>(in.gcount()));
  if (head.size() < HeadBytes || pictureHeaderSize(head)) return head;
  return readPictureFile(file);
}

// Why bytes are refused before anything is decoded. A picture too large is told apart from one
// that is no picture by its kind, not by its words.
struct Refusal {
  enum class Kind { NotAPicture, TooLarge } kind;
  std::string why;
};

// Only the formats the app ships decode, and only once the header says the picture is within
// bounds: a few bytes of another format, or a header that claims a huge size, would otherwise
// take gigabytes.
std::optional<Refusal> refusal(std::span<const std::uint8_t> bytes) {
  using enum Refusal::Kind;
  if (!isPng(bytes) && !isJpeg(bytes)) return Refusal{NotAPicture, "not a PNG or JPEG picture"};
  auto size = pictureHeaderSize(bytes);
  if (!size) return Refusal{NotAPicture, "no picture size in its header"};
  if (size->width <= 0 || size->height <= 0) return Refusal{NotAPicture, "an empty picture"};
  if (size->width > MaxPictureSide || size->height > MaxPictureSide)
    return Refusal{TooLarge, cat(size->width, " x ", size->height, ", larger than ", MaxPictureSide,
                                 " on a side")};
  return std::nullopt;
}

// The pixels of the pictures loaded from files that are still held somewhere.
std::atomic<std::size_t> loadedBytes{0};

std::size_t bytesOf(const PictureSize& size) {
  return static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height) * 4;
}

// Each picture within its bound, a lesson or a book of many could still fill the memory.
std::optional<Refusal> beyondTotal(std::span<const std::uint8_t> bytes) {
  auto declared = pictureHeaderSize(bytes);
  if (!declared || loadedBytes + bytesOf(*declared) <= maxLoadedPictureBytes) return std::nullopt;
  return Refusal{Refusal::Kind::TooLarge,
                 cat("the pictures loaded would take more than ", maxLoadedPictureBytes, " bytes")};
}

// Counted while any holder keeps the picture.
TextureRef counted(TextureRef decoded) {
  const std::size_t held = bytesOf({decoded->width, decoded->height});
  loadedBytes += held;
  return TextureRef(decoded.get(), [decoded, held](Texture*) mutable {
    decoded.reset();
    loadedBytes -= held;
  });
}

}  // namespace

std::optional<PictureSize> pictureHeaderSize(std::span<const std::uint8_t> bytes) {
  if (isPng(bytes)) {
    // The first chunk is the header: its length, "IHDR", then width and height.
    if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return std::nullopt;
    const std::uint32_t w = bigEndian(bytes, 16, 4), h = bigEndian(bytes, 20, 4);
    if (w > 0x7FFFFFFF || h > 0x7FFFFFFF) return PictureSize{0x7FFFFFFF, 0x7FFFFFFF};
    return PictureSize{static_cast<int>(w), static_cast<int>(h)};
  }
  if (isJpeg(bytes)) return jpegSize(bytes);
  return std::nullopt;
}

Result<TextureRef> decodePicture(std::span<const std::uint8_t> bytes) {
  if (auto refused = refusal(bytes)) return Failure(refused->why);
  return isPng(bytes) ? decodePng(bytes) : decodeJpeg(bytes);
}

TextureRef loadPictureFile(const std::filesystem::path& file) {
  auto bytes = readPictureFile(file);
  if (!bytes || beyondTotal(*bytes)) return nullptr;
  auto texture = decodePicture(*bytes);
  return texture ? counted(*texture) : nullptr;
}

bool pictureExists(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::Picture);
  if (!file) return false;
  std::uint8_t head[8] = {};
  std::ifstream in(*file, std::ios::binary);
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const std::span<const std::uint8_t> read(head, static_cast<std::size_t>(in.gcount()));
  return isPng(read) || isJpeg(read);
}

TextureRef loadPicture(std::string_view relativePath) {
  return findPicture(relativePath).texture();
}

struct PictureRef::State {
  std::filesystem::path file;
  std::string name;
  PictureSize size;
  std::size_t reserved = 0;
  std::mutex decoding;
  bool decoded = false;  // the two below are set
  TextureRef texture;    // nullptr when the data past the header is broken
  bool failureTraced = false;
  std::atomic<bool> aheadAsked{false};

  ~State() { loadedBytes -= reserved; }

  void decode() {  // with `decoding` held
    if (decoded) return;
    decoded = true;
    auto bytes = readPictureFile(file);
    if (!bytes) return;
    if (auto picture = decodePicture(*bytes)) texture = *picture;
  }
};

PictureSize PictureRef::size() const { return state_ ? state_->size : PictureSize{}; }

TextureRef PictureRef::texture() const {
  if (!state_) return nullptr;
  std::lock_guard guard(state_->decoding);
  state_->decode();
  if (!state_->texture) {
    if (!state_->failureTraced) trace(cat("Picture could not be decoded: ", state_->name));
    state_->failureTraced = true;
    return nullptr;
  }
  // The pixels keep their reference's count while any holder keeps them.
  return TextureRef(state_, state_->texture.get());
}

void PictureRef::decodeAhead() const {
  if (!state_ || state_->aheadAsked.exchange(true)) return;
  TaskPool::shared().push(std::make_shared<std::atomic<bool>>(false),
                          [weak = std::weak_ptr<State>(state_)] {
                            if (auto state = weak.lock()) {
                              std::lock_guard guard(state->decoding);
                              state->decode();
                            }
                          });
}

PictureRef findPicture(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::Picture);
  if (!file) return {};
  if (auto head = readPictureHead(*file)) {
    auto refused = refusal(*head);
    if (!refused) refused = beyondTotal(*head);
    if (refused && refused->kind == Refusal::Kind::TooLarge) {
      trace(cat("Picture is too large: ", relativePath, " (", refused->why, ")"));
      return {};
    }
    std::error_code error;
    const auto fileBytes = std::filesystem::file_size(*file, error);
    if (!refused && !error && fileBytes <= static_cast<std::uintmax_t>(MaxPictureFileBytes)) {
      PictureRef found;
      found.state_ = std::make_shared<PictureRef::State>();
      found.state_->file = *file;
      found.state_->name = std::string(relativePath);
      found.state_->size = *pictureHeaderSize(*head);
      found.state_->reserved = bytesOf(found.state_->size);
      loadedBytes += found.state_->reserved;
      return found;
    }
  }
  trace(cat("Picture could not be decoded: ", relativePath));
  return {};
}

}  // namespace engine
