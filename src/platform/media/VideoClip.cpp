/*
 * Turns a relative path into a clip that holds the resource file found for it; loading is the same
 * lookup plus a trace line when nothing is found.
 */
#include "platform/media/VideoClip.h"

#include "platform/engine/Trace.h"
#include "platform/store/Resources.h"

namespace engine {

VideoClipRef loadVideoClip(std::string_view relativePath) {
  VideoClipRef clip = findVideoClip(relativePath);
  if (!clip) trace(cat("Video clip not found: ", relativePath));
  return clip;
}

VideoClipRef findVideoClip(std::string_view relativePath) {
  auto file = Resources::find(relativePath, ResourceKind::VideoClip);
  if (!file) return nullptr;
  return std::make_shared<VideoClip>(std::move(*file), std::string(relativePath));
}

}  // namespace engine
