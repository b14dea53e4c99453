#pragma once
// Where the data folder's files persist after a write: on a desktop the file system keeps them;
// in a browser the folder is an IndexedDB mirror (DataFolderSync.web.cpp) that is written back
// after each change, so that progress and settings survive a reload.

namespace engine {

// After a file of the data folder was written or appended to; any thread.
void dataFolderChanged();

}  // namespace engine
