#pragma once
// Reading what a run of the app left: a file's bytes, and an object of a scene dump by name.

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

namespace testing_support {

inline std::string readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The first object of that name in a dump's tree, depth first; nullptr when there is none.
inline const nlohmann::json* findNamed(const nlohmann::json& o, const std::string& name) {
  if (o.value("name", "") == name) return &o;
  if (!o.contains("children")) return nullptr;
  for (const auto& child : o["children"])
    if (const nlohmann::json* found = findNamed(child, name)) return found;
  return nullptr;
}

}  // namespace testing_support
