/*
 * Builds scratch program folders for tests and runs shell commands. Each folder is recorded as it
 * is made, and the record's destructor deletes them all at normal process exit, so tests can share
 * a folder.
 */
#include "support/ProgramFolder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace testing_support {
namespace {

struct RemovedAtExit {
  std::vector<std::filesystem::path> folders;
  ~RemovedAtExit() {
    for (const auto& folder : folders) {
      // Keeps a failed removal from throwing out of the destructor.
      std::error_code ignored;
      std::filesystem::remove_all(folder, ignored);
    }
  }
};

RemovedAtExit& removedAtExit() {
  static RemovedAtExit r;
  return r;
}

}  // namespace

void runTool(const std::string& command) {
  const std::string quiet = command + " >/dev/null 2>&1";
  // A failure leaves only runTool; the caller carries on.
  ASSERT_EQ(std::system(quiet.c_str()), 0) << command;
}

std::filesystem::path programFolder(const std::string& prefix,
                                    const std::function<void(const std::filesystem::path&)>& fill) {
  // The process id keeps parallel test runs apart; reusing a prefix within one process wipes the
  // earlier folder.
  auto root = std::filesystem::temp_directory_path() / (prefix + std::to_string(getpid()));
  std::filesystem::remove_all(root);
  std::filesystem::create_directories(root);
  // Recorded before filling, so a partly filled folder is removed too.
  removedAtExit().folders.push_back(root);
  fill(root);
  return root;
}

}  // namespace testing_support
