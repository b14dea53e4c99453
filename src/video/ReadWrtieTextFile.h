#pragma once
// A small text file store in the persistent data folder, for the links cache files: whole files
// are written (replaced atomically, or appended to) and read back; each name gets `extintion`.

#include <string>

#include "platform/engine/Registry.h"
#include "platform/engine/Result.h"

class ReadWrtieTextFile {
 public:
  static std::string extintion;

  // Writes Data and one line terminator.
  static engine::Result<void> WriteTxtFile(std::string filename, std::string Data, bool AppandTxt);
  // The whole text of the file; empty, with an error line, when it cannot be read.
  static std::string ReadTxtFile(std::string filename);
  static bool IsFileFound(std::string filename);

  static void bind(engine::ClassBinder<ReadWrtieTextFile>& b);

 private:
  static std::string fullPath(const std::string& filename);
};
