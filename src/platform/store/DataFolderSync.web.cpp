// The data folder is IndexedDB's (IDBFS), mounted and read in before main runs (web/pre.js).
// A write lands in memory first; this copies it out. One copy at a time runs on the page's
// thread, and changes made meanwhile are copied by one more when it ends.

#include "platform/store/DataFolderSync.h"

#include <emscripten/threading.h>

namespace engine {

// clang-format off
void dataFolderChanged() {
  MAIN_THREAD_ASYNC_EM_ASM({
    if (Module.dataFolderSyncing) {
      Module.dataFolderChangedAgain = true;
      return;
    }
    Module.dataFolderSyncing = true;
    function copyOut() {
      FS.syncfs(false, function(error) {
        if (error) console.error("data folder: cannot save to IndexedDB: " + error);
        if (Module.dataFolderChangedAgain) {
          Module.dataFolderChangedAgain = false;
          copyOut();
        } else {
          Module.dataFolderSyncing = false;
        }
      });
    }
    copyOut();
  });
}
// clang-format on

}  // namespace engine
