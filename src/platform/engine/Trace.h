#pragma once
// The trace log: the developer log of the app, one message per line, written exactly as given.
// Values are turned into text with textOf() so that every caller writes them the same way:
// integers in decimal, floats in their shortest round-trip form, bools as "True"/"False".

#include <concepts>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

std::string textOf(bool value);
std::string textOf(double value);
std::string textOf(float value);
// The double that prints like the float: 0.1f becomes 0.1, not 0.100000001490116.
double widen(float value);
template <std::integral T>
requires(!std::same_as<T, bool>) std::string textOf(T value) { return std::to_string(value); }
inline std::string textOf(std::string_view value) { return std::string(value); }
inline std::string textOf(const char* value) { return value; }
inline std::string textOf(const std::string& value) { return value; }

// Concatenates the text forms of its arguments: cat("Current unit is: ", 3).
template <typename... Args>
std::string cat(const Args&... args) {
  std::string out;
  (out += ... += textOf(args));
  return out;
}

// Safe to call from any thread.
void trace(std::string_view line);
void traceError(std::string_view line);

// Where the log goes: standard error by default, or a file (error lines then carry "error: ").
void setTraceFile(const std::filesystem::path& file);

// Every line written since start (or the last clear), without prefixes; read by the script
// runner's expect-trace and by tests. A copy, since other threads may be adding to it. Kept by
// default; a run that reads none (the app without a script) turns it off, so that a long session
// does not grow by every line it writes.
void keepTraceHistory(bool keep);
std::vector<std::string> traceHistory();
void clearTraceHistory();
bool traceContains(std::string_view line);

}  // namespace engine
