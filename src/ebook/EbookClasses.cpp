/*
 * One call binds the audio player, the page viewer and the viewer's drag listener.
 */
#include "ebook/EbookClasses.h"

#include "ebook/AudioPlayer.h"
#include "ebook/Ebook.h"
#include "platform/engine/Registry.h"

void registerEbookClasses() {
  ENGINE_BIND_COMPONENT(AudioPlayer);
  ENGINE_BIND_COMPONENT(Ebook);
  ENGINE_BIND_COMPONENT(OnStopDragHorizontal);
}
