#pragma once
// The trace of the lesson components: the line goes to the trace log and to their on-screen trace
// widget, whose text becomes the line when it was empty, else its old text, "\n" and the line.

#include <string_view>

namespace engine {
class Text;
}

namespace lessons {

void screenTrace(engine::Text* widget, std::string_view line);

}  // namespace lessons
