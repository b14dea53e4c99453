/*
 * Makes the sound and video player components known to the registry in one call.
 */
#include "platform/media/MediaClasses.h"

#include "platform/engine/Registry.h"
#include "platform/media/AudioSource.h"
#include "platform/media/VideoPlayer.h"

namespace engine {

void registerMediaClasses() {
  ENGINE_BIND_COMPONENT(AudioSource);
  ENGINE_BIND_COMPONENT(VideoPlayer);
}

}  // namespace engine
