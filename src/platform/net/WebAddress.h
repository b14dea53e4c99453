#pragma once
// The addresses that may be fetched or streamed at all.

#include <algorithm>
#include <cctype>
#include <string_view>

namespace engine {

// True for "http://..." and "https://..." (any letter case), the only addresses streamed.
inline bool isWebAddress(std::string_view address) {
  auto startsWith = [address](std::string_view prefix) {
    return address.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), address.begin(), [](char p, char t) {
             return std::tolower(static_cast<unsigned char>(t)) == p;
           });
  };
  return startsWith("http://") || startsWith("https://");
}

}  // namespace engine
