#pragma once
// The letter a lesson teaches, read from its name ("حرف الباء" teaches "ب"), so that a lesson
// button can show it large for a child who cannot read the name yet.

#include <string>
#include <string_view>

// The letter of a name whose last word is a letter's name with its article ("الباء"); empty when
// the name holds none.
std::string letterOfLesson(std::string_view lessonName);
