/*
 * Turns a bare name and a suffix into a file of the data folder, and writes it, reads it or tests
 * for it. Each of these operations traces the full path first but hands DataFolder the relative
 * name, so what fullPath builds serves the trace alone. A failed write goes back to the caller as
 * a Result, while a failed read is traced here and comes back as empty text.
 */
#include "video/ReadWrtieTextFile.h"

#include "platform/engine/Trace.h"
#include "platform/store/DataFolder.h"
#include "video/UpdateYoutubeURL.h"

using engine::cat;
using engine::DataFolder;
using engine::trace;

namespace {
// The line terminator of the phones the cache files come from, and of this desktop.
constexpr const char* LineTerminator = "\n";
}  // namespace

std::string ReadWrtieTextFile::extintion = ".txt";

std::string ReadWrtieTextFile::fullPath(const std::string& filename) {
  return cat(DataFolder::path().string(), "/", filename, extintion);
}

engine::Result<void> ReadWrtieTextFile::WriteTxtFile(std::string filename, std::string Data,
                                                     bool AppandTxt) {
  trace(cat("------------------> Try To Write File To: ", fullPath(filename)));
  // Added to appended text too. "a\nb" is stored as "a\nb\n", so a reader that splits at "\n" gets
  // an empty last piece, which ReadFile_ForYouTube drops.
  std::string text = Data + LineTerminator;
  return AppandTxt ? DataFolder::append(filename + extintion, text)
                   : DataFolder::write(filename + extintion, text);
}

std::string ReadWrtieTextFile::ReadTxtFile(std::string filename) {
  trace(cat("------------------> Try To Read File From: ", fullPath(filename)));
  // The cache of the longest links file taken, with its line terminator.
  auto text = DataFolder::read(filename + extintion, UpdateYoutubeURL::MaxLinksFileBytes + 1);
  if (!text) {
    engine::traceError(text.error());
    return {};
  }
  return std::move(text).take();
}

bool ReadWrtieTextFile::IsFileFound(std::string filename) {
  trace(cat("------------------> Check File Existence: ", fullPath(filename)));
  return DataFolder::exists(filename + extintion);
}

void ReadWrtieTextFile::bind(engine::ClassBinder<ReadWrtieTextFile>& b) {
  b.method("ReadTxtFile", &ReadWrtieTextFile::ReadTxtFile)
      .method("IsFileFound", &ReadWrtieTextFile::IsFileFound)
      .field("extintion", &extintion);
}
