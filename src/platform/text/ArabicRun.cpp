#include "platform/text/ArabicRun.h"

#include <fribidi.h>

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace text {
namespace {

constexpr char32_t Tatweel = 0x0640;
constexpr char32_t Lam = 0x0644;
constexpr char32_t Shadda = 0x0651;
constexpr char32_t ZeroWidthJoiner = 0x200D;
constexpr char32_t HamzaIsolatedForm = 0xFE80;

enum class Form { Isolated, Final, Initial, Medial };

bool joinsPrevious(Form f) { return f == Form::Final || f == Form::Medial; }
bool joinsNext(Form f) { return f == Form::Initial || f == Form::Medial; }

struct Letters {
  char32_t letter = 0;
  char32_t alef = 0;  // set for a lam-alef ligature, whose letter is the lam
  Form form = Form::Isolated;
};

bool isMark(char32_t c) { return fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM; }

// Shapes a few letters in logical order the way the shaper does, right to left.
std::vector<FriBidiChar> shapeLogical(std::vector<FriBidiChar> chars) {
  auto length = static_cast<FriBidiStrIndex>(chars.size());
  std::vector<FriBidiCharType> types(chars.size());
  std::vector<FriBidiLevel> levels(chars.size(), 1);
  std::vector<FriBidiArabicProp> joining(chars.size());
  fribidi_get_bidi_types(chars.data(), length, types.data());
  fribidi_get_joining_types(chars.data(), length, joining.data());
  fribidi_join_arabic(types.data(), length, levels.data(), joining.data());
  fribidi_shape(FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC, levels.data(), length, joining.data(),
                chars.data());
  return chars;
}

// Every presentation form the shaper can write, with the letters it stands for: found by
// shaping each letter between tatweels, so the table is fribidi's own, read backwards.
const std::unordered_map<char32_t, Letters>& presentationForms() {
  static const std::unordered_map<char32_t, Letters> table = [] {
    std::unordered_map<char32_t, Letters> forms;
    const FriBidiChar t = Tatweel;
    auto record = [&](FriBidiChar shaped, Letters letters) {
      if (shaped != letters.letter && shaped != letters.alef) forms.try_emplace(shaped, letters);
    };
    for (FriBidiChar c = 0x0621; c <= 0x06D3; ++c) {
      if (isMark(c) || c == Tatweel) continue;
      record(shapeLogical({c})[0], {c, 0, Form::Isolated});
      record(shapeLogical({t, c})[1], {c, 0, Form::Final});
      record(shapeLogical({c, t})[0], {c, 0, Form::Initial});
      record(shapeLogical({t, c, t})[1], {c, 0, Form::Medial});
    }
    for (FriBidiChar alef : {0x0622, 0x0623, 0x0625, 0x0627}) {
      // fribidi puts the ligature where the alef was.
      record(shapeLogical({Lam, alef})[1], {Lam, alef, Form::Isolated});
      record(shapeLogical({t, Lam, alef})[2], {Lam, alef, Form::Final});
    }
    forms.try_emplace(HamzaIsolatedForm, Letters{0x0621, 0, Form::Isolated});
    return forms;
  }();
  return table;
}

struct Cluster {
  char32_t base = 0;
  std::u32string_view marks;
};

// The marks after a lam-alef ligature stand in logical order, the lam's first; which are whose is
// not written down. A letter carries one vowel mark at most, with or without a shadda, so the
// lam's marks end with its first vowel. A single vowel is the lam's, unless the alef carries a
// hamza: a plain alef is a long vowel and never takes one, while in voweled text a hamza always
// does.
std::size_t lamMarkCount(std::u32string_view marks, char32_t alef) {
  auto vowels = std::count_if(marks.begin(), marks.end(), [](char32_t m) { return m != Shadda; });
  bool hamza = alef == 0x0623 || alef == 0x0625;
  if (vowels == 1 && hamza) return 0;
  for (std::size_t i = 0; i < marks.size(); ++i)
    if (marks[i] != Shadda) return i + 1;
  return marks.size();
}

}  // namespace

bool isArabicRunChar(char32_t c) {
  bool digitOrPunctuation = (c >= 0x0660 && c <= 0x066D) || (c >= 0x06F0 && c <= 0x06F9) ||
                            c == 0x060C || c == 0x061B || c == 0x061F || c == 0x06D4;
  if (digitOrPunctuation) return false;
  return (c >= 0x0610 && c <= 0x06FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFC);
}

std::u32string logicalArabicRun(std::u32string_view visual) {
  std::vector<Cluster> clusters;
  for (std::size_t i = 0; i < visual.size();) {
    std::size_t end = i + 1;
    bool base = !isMark(visual[i]);
    while (base && end < visual.size() && isMark(visual[end])) ++end;
    clusters.push_back(base ? Cluster{visual[i], visual.substr(i + 1, end - i - 1)}
                            : Cluster{0, visual.substr(i, 1)});
    i = end;
  }
  const auto& forms = presentationForms();
  std::u32string logical;
  logical.reserve(visual.size() + 4);
  for (auto c = clusters.rbegin(); c != clusters.rend(); ++c) {
    auto found = forms.find(c->base);
    if (found == forms.end()) {
      if (c->base) logical += c->base;
      logical += c->marks;
      continue;
    }
    const Letters& letters = found->second;
    bool first = c == clusters.rbegin(), last = c + 1 == clusters.rend();
    if (first && joinsPrevious(letters.form)) logical += ZeroWidthJoiner;
    logical += letters.letter;
    if (letters.alef) {
      std::size_t lamMarks = lamMarkCount(c->marks, letters.alef);
      logical += c->marks.substr(0, lamMarks);
      logical += letters.alef;
      logical += c->marks.substr(lamMarks);
    } else {
      logical += c->marks;
    }
    if (last && joinsNext(letters.form)) logical += ZeroWidthJoiner;
  }
  return logical;
}

}  // namespace text
