#pragma once
// The packaged resources: read-only files under one root folder, asked for by a relative path
// without extension ("AppData/videos/u1l3w1"). The extension is found among the known ones of the
// kind asked for, in the order listed, so content can be re-encoded without code changes.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Result.h"

namespace engine {

enum class ResourceKind { Text, Picture, AudioClip, VideoClip };

class Resources {
 public:
  static void setRoot(std::filesystem::path root);
  static const std::filesystem::path& root();
  // Files shipped beside the resources as they are, read by path: "StreamingAssets" in the root.
  static std::filesystem::path streamingAssetsPath();

  static std::span<const std::string_view> extensions(ResourceKind kind);

  // The file that holds the resource, or nothing. Paths that climb out of the root ("..") or are
  // absolute are refused: resource names may come from data files.
  static std::optional<std::filesystem::path> find(std::string_view relativePath,
                                                   ResourceKind kind);

  // Every resource of the kind under a folder and its sub-folders, as relative paths without
  // extension, sorted; nothing for a folder that climbs out of the root or does not exist.
  static std::vector<std::string> list(std::string_view relativeFolder, ResourceKind kind);

  // A text resource's whole content; fails when there is none or it cannot be read.
  static Result<std::string> loadText(std::string_view relativePath,
                                      std::size_t maxBytes = SIZE_MAX);
};

// A regular file's whole content; a file above `maxBytes`, or one that is not a regular file (a
// FIFO, a device), is refused without waiting for it.
Result<std::string> readWholeFile(const std::filesystem::path& file,
                                  std::size_t maxBytes = SIZE_MAX);

}  // namespace engine
