/*
 * Does nothing when called, as files on disk need no copying out.
 */
#include "platform/store/DataFolderSync.h"

namespace engine {

void dataFolderChanged() {}

}  // namespace engine
