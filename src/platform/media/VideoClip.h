#pragma once
// A packaged video clip: the file the video player decodes.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class VideoClip {
 public:
  VideoClip(std::filesystem::path file, std::string name)
      : file_(std::move(file)), name_(std::move(name)) {}

  const std::filesystem::path& file() const { return file_; }
  // The relative path it was loaded by.
  const std::string& name() const { return name_; }

 private:
  std::filesystem::path file_;
  std::string name_;
};

using VideoClipRef = std::shared_ptr<VideoClip>;

// A packaged video clip by its relative path without extension; nullptr, with one trace line,
// when there is none.
VideoClipRef loadVideoClip(std::string_view relativePath);
// The same without the trace line, for a look ahead that loadVideoClip repeats when it counts.
VideoClipRef findVideoClip(std::string_view relativePath);

}  // namespace engine
