/*
 * Enters the four video classes in the registry, two as holders of static members and two as
 * components.
 */
#include "video/VideoClasses.h"

#include "platform/engine/Registry.h"
#include "video/NetChcker.h"
#include "video/ReadWrtieTextFile.h"
#include "video/UpdateYoutubeURL.h"
#include "video/VideoProgressBar.h"

void registerVideoClasses() {
  ENGINE_BIND_STATIC(NetChcker);
  ENGINE_BIND_COMPONENT(UpdateYoutubeURL);
  ENGINE_BIND_STATIC(ReadWrtieTextFile);
  ENGINE_BIND_COMPONENT(VideoProgressBar);
}
