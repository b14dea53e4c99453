#pragma once
// The trace of the lesson components: the line goes to the trace log and to their on-screen trace
// widget, whose text becomes the line when it was empty, else its old text, "\n" and the line.
// The widget keeps the last lines only, about ScreenTraceKeptBytes of them; the trace log keeps
// every line.

#include <cstddef>
#include <string_view>

namespace engine {
class Text;
}

namespace lessons {

inline constexpr std::size_t ScreenTraceKeptBytes = 16 * 1024;

void screenTrace(engine::Text* widget, std::string_view line);

}  // namespace lessons
