/*
 * Looks up the codecs module's entry point and calls it with the mixer's lock function, once;
 * later calls get the same table or the same failure.
 */
#include "platform/media/MediaCodecs.h"

#include "platform/engine/Module.h"
#include "platform/media/Mixer.h"

namespace engine {

Result<const MediaCodecs*> mediaCodecs() {
  static const Result<const MediaCodecs*> table = []() -> Result<const MediaCodecs*> {
    auto entry = codecsModule().symbol(MediaCodecsEntry);
    if (!entry) return Failure(entry.error());
    static const MediaHost host{Mixer::lock};
    return reinterpret_cast<const MediaCodecs* (*)(const MediaHost*)>(entry.value())(&host);
  }();
  return table;
}

}  // namespace engine
