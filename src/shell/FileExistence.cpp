/*
 * Turns a folder number into a path, joins the file name to it and asks the file system, tracing
 * both the path and the answer.
 */
#include "shell/FileExistence.h"

#include <filesystem>

#include "platform/engine/Trace.h"
#include "platform/store/DataFolder.h"
#include "platform/store/Resources.h"

namespace {

std::string folderFor(int SearchIN) {
  switch (SearchIN) {
    case 0:
      return engine::Resources::root().string();
    case 1:
      return engine::DataFolder::path().string();
    case 2:
      return engine::Resources::streamingAssetsPath().string();
    default:
      // An unknown number gives an empty folder and so a plain false, instead of a search for
      // "/name" at the file system's root.
      return {};
  }
}

}  // namespace

bool FileExistence::IsFileFound(std::string filename, int SearchIN) {
  std::string folder = folderFor(SearchIN);
  std::string path = folder.empty() ? std::string{} : folder + "/" + filename;
  std::error_code ec;
  // With the error code, a failed query gives false rather than an exception; a directory counts
  // as not found.
  bool found = !path.empty() && std::filesystem::is_regular_file(path, ec);
  engine::trace(
      engine::cat("------------------> Check File Existence: ", path, " Case is: ", found));
  return found;
}

void FileExistence::bind(engine::ClassBinder<FileExistence>& b) {
  b.method("IsFileFound", &FileExistence::IsFileFound);
}
