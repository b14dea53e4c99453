#pragma once
// Fixture files that a test program makes once, with Debian's command-line tools.

#include <filesystem>
#include <functional>
#include <string>

namespace testing_support {

// Runs a tool quietly; the current test fails when the tool does.
void runTool(const std::string& command);

// A fresh temporary folder, filled by `fill` and removed when the test program ends. Callers
// keep it in a function-local static so that it is made once.
std::filesystem::path programFolder(const std::string& prefix,
                                    const std::function<void(const std::filesystem::path&)>& fill);

}  // namespace testing_support
