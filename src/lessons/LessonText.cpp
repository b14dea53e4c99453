#include "lessons/LessonText.h"

#include <regex>

namespace lessons {
namespace {

void appendUtf8(std::string& out, unsigned cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

bool isWordChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

}  // namespace

std::string removeExtraSpaces(std::string_view text) {
  if (text.empty()) return std::string(text);
  static const std::regex blankRun(" {2,}");
  std::string out = std::regex_replace(std::string(text), blankRun, " ");
  std::erase(out, '\t');
  const auto first = out.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  const auto last = out.find_last_not_of(' ');
  return out.substr(first, last - first + 1);
}

std::string withoutBlanks(std::string_view text) {
  std::string out(text);
  std::erase(out, ' ');
  return out;
}

std::vector<std::string> splitParts(std::string_view text, std::string_view separator) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  for (std::size_t at = text.find(separator); at != std::string_view::npos;
       at = text.find(separator, start)) {
    parts.emplace_back(text.substr(start, at - start));
    start = at + separator.size();
  }
  parts.emplace_back(text.substr(start));
  return parts;
}

std::optional<std::string> regexUnescape(std::string_view text) {
  if (text.find('\\') == std::string_view::npos) return std::string(text);
  // One alternative per escape form; the last two catch what the others do not.
  static const std::regex escape(
      R"(\\(?:x([0-9A-Fa-f]{2})|u([0-9A-Fa-f]{4})|([0-7]{1,3})|c([A-Za-z])|([\s\S]))|\\$)");
  std::string out;
  std::string input(text);
  auto last = input.cbegin();
  for (std::sregex_iterator it(input.begin(), input.end(), escape), end; it != end; ++it) {
    const std::smatch& m = *it;
    out.append(last, m[0].first);
    last = m[0].second;
    if (m[1].matched) {
      appendUtf8(out, std::stoul(m[1].str(), nullptr, 16));
    } else if (m[2].matched) {
      appendUtf8(out, std::stoul(m[2].str(), nullptr, 16));
    } else if (m[3].matched) {
      appendUtf8(out, std::stoul(m[3].str(), nullptr, 8) & 0xFF);
    } else if (m[4].matched) {
      appendUtf8(out, static_cast<unsigned>(m[4].str()[0]) & 0x1F);
    } else if (m[5].matched) {
      const char c = m[5].str()[0];
      switch (c) {
        case 'a':
          out += '\a';
          break;
        case 'b':
          out += '\b';
          break;
        case 'e':
          out += '\x1B';
          break;
        case 'f':
          out += '\f';
          break;
        case 'n':
          out += '\n';
          break;
        case 'r':
          out += '\r';
          break;
        case 't':
          out += '\t';
          break;
        case 'v':
          out += '\v';
          break;
        default:
          if (isWordChar(c)) return std::nullopt;
          out += c;
      }
    } else {
      return std::nullopt;  // a backslash that ends the text
    }
  }
  out.append(last, input.cend());
  return out;
}

}  // namespace lessons
