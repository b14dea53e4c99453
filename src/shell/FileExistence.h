#pragma once
// Whether a file exists in one of the app's folders: 0 the app's own data (the packaged
// resources), 1 the persistent data folder, 2 the streaming assets folder.

#include <string>

#include "platform/engine/Registry.h"

class FileExistence {
 public:
  static bool IsFileFound(std::string filename, int SearchIN);

  static void bind(engine::ClassBinder<FileExistence>& b);
};
