/*
 * Fills the class registry by calling each folder's registration function in turn. The startup
 * code calls it once, before the scenes are registered and the first one is loaded, so that
 * bindings exist by the time a scene or script needs them.
 */
#include "app/Bindings.h"

#include "ads/AdClasses.h"
#include "arabic/ArabicClasses.h"
#include "catalog/CatalogClasses.h"
#include "drawing/DrawingClasses.h"
#include "ebook/EbookClasses.h"
#include "lessons/LessonClasses.h"
#include "platform/ads/AdNetworkClasses.h"
#include "platform/media/MediaClasses.h"
#include "platform/ui/UiClasses.h"
#include "scenes/SceneClasses.h"
#include "shell/ShellClasses.h"
#include "video/VideoClasses.h"

namespace app {

void registerBindings() {
  engine::registerUiClasses();
  engine::registerMediaClasses();
  ads::registerAdNetworkClasses();
  registerCatalogClasses();
  arabic::registerArabicClasses();
  registerAdClasses();
  registerDrawingClasses();
  registerVideoClasses();
  registerLessonClasses();
  registerEbookClasses();
  registerShellClasses();
  scenes::registerSceneClasses();
}

}  // namespace app
