/*
 * Turns values into text and sends each log line to a single sink shared by all threads. A line
 * goes into the history if that is kept, then to the trace file, or to standard error when no file
 * is open. The sink's mutex is not recursive, so code that holds it must not call trace() or
 * traceError().
 */
#include "platform/engine/Trace.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Other threads write too (the ad network's callbacks, for one), so every use holds the lock.
struct TraceSink {
  std::mutex lock;
  std::unique_ptr<std::ofstream> file;
  std::vector<std::string> history;
  bool keepHistory = true;
};

TraceSink& sink() {
  static TraceSink instance;
  return instance;
}

void write(std::string_view line, bool error) {
  TraceSink& s = sink();
  std::lock_guard guard(s.lock);
  // Stored before the error prefix is added, so traceContains() matches the bare message.
  if (s.keepHistory) s.history.emplace_back(line);
  if (s.file) {
    *s.file << (error ? "error: " : "") << line << '\n';
    // Flushed per line, so that lines already written are not left in the stream's buffer if the
    // process dies.
    s.file->flush();
  } else {
    std::cerr << line << '\n';
  }
}

}  // namespace

std::string textOf(bool value) { return value ? "True" : "False"; }

std::string textOf(double value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  // to_chars writes no terminating zero, so the end pointer sets the length.
  return std::string(buffer, end);
}

std::string textOf(float value) {
  char buffer[64];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

double widen(float value) {
  std::string text = textOf(value);
  // Starts as the plain conversion, which stands if the text cannot be parsed.
  double out = value;
  std::from_chars(text.data(), text.data() + text.size(), out);
  return out;
}

void trace(std::string_view line) { write(line, false); }
void traceError(std::string_view line) { write(line, true); }

void setTraceFile(const std::filesystem::path& file) {
  std::lock_guard guard(sink().lock);
  sink().file = std::make_unique<std::ofstream>(file, std::ios::trunc);
  if (!*sink().file) {
    sink().file.reset();
    // Written straight to standard error because the lock is still held here.
    std::cerr << "cannot open trace file " << file << ", tracing to standard error\n";
  }
}

void keepTraceHistory(bool keep) {
  std::lock_guard guard(sink().lock);
  sink().keepHistory = keep;
  if (!keep) sink().history = {};
}

std::vector<std::string> traceHistory() {
  std::lock_guard guard(sink().lock);
  return sink().history;
}
void clearTraceHistory() {
  std::lock_guard guard(sink().lock);
  sink().history.clear();
}
bool traceContains(std::string_view line) {
  std::lock_guard guard(sink().lock);
  const auto& h = sink().history;
  // Compares whole lines, not parts of them.
  return std::find(h.begin(), h.end(), line) != h.end();
}

}  // namespace engine
