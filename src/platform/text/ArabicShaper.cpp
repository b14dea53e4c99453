#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <new>
#include <vector>

#include "platform/text/ArabicRuns.h"
#include "platform/text/Utf8.h"

namespace text {
namespace {

// Mirroring is left out of fribidi's shaping (see mirror()); reordering keeps marks after their
// base.
constexpr FriBidiFlags ShapeFlags = FRIBIDI_FLAGS_ARABIC;
constexpr FriBidiFlags ReorderFlags = FRIBIDI_FLAGS_DEFAULT;
constexpr FriBidiChar ArabicHamza = 0x0621;
constexpr FriBidiChar ArabicHamzaIsolated = 0xFE80;
constexpr FriBidiChar ArabicLam = 0x0644;

// The diacritics dropped on request: non-spacing marks of the Arabic blocks only, so that a Latin
// word keeps its accents.
bool isArabicMark(FriBidiChar c) {
  bool inArabicBlocks =
      (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) || (c >= 0x08A0 && c <= 0x08FF);
  return inArabicBlocks && fribidi_get_bidi_type(c) == FRIBIDI_TYPE_NSM;
}

// The four alefs that form a mandatory ligature with a preceding lam.
bool isLigatureAlef(FriBidiChar c) {
  return c == 0x0622 || c == 0x0623 || c == 0x0625 || c == 0x0627;
}

// The lam-alef ligatures, isolated and final forms.
bool isLamAlefLigature(FriBidiChar c) { return c >= 0xFEF5 && c <= 0xFEFC; }

// fribidi only forms lam-alef when the two letters are adjacent, so marks on the lam are moved
// behind the alef; after shaping they follow the ligature.
void moveMarksPastAlef(std::vector<FriBidiChar>& chars) {
  for (size_t i = 0; i < chars.size(); ++i) {
    if (chars[i] != ArabicLam) continue;
    size_t alef = i + 1;
    while (alef < chars.size() && isArabicMark(chars[alef])) ++alef;
    if (alef == i + 1 || alef == chars.size() || !isLigatureAlef(chars[alef])) continue;
    std::rotate(chars.begin() + static_cast<std::ptrdiff_t>(i + 1),
                chars.begin() + static_cast<std::ptrdiff_t>(alef),
                chars.begin() + static_cast<std::ptrdiff_t>(alef + 1));
    i = alef;
  }
}

constexpr std::size_t MaxKeptChars = std::size_t{1} << 18;

// Working buffers of shapeArabic, reused from line to line and from call to call.
class LineShaper {
 public:
  void setOptions(ShapeOptions options) { options_ = options; }

  // A line far longer than any lesson's leaves no buffers of its size behind.
  void releaseIfLarge() {
    if (chars_.capacity() > MaxKeptChars) *this = LineShaper();
  }

  void shapeInto(std::string_view line, std::string& out) {
    decode(line);
    if (options_.keepMarks) {
      moveMarksPastAlef(chars_);
    } else {
      std::erase_if(chars_, isArabicMark);
    }
    if (chars_.empty()) return;
    shapeAndReorder();
    if (options_.arabicDigits) {
      for (FriBidiChar& c : chars_) {
        if (c >= '0' && c <= '9') c = 0x0660 + (c - '0');
      }
    }
    encodeInto(out);
  }

 private:
  void decode(std::string_view line) {
    chars_.clear();
    for (std::size_t i = 0; i < line.size();) chars_.push_back(engine::utf8DecodeAt(line, i));
  }

  void shapeAndReorder() {
    const std::size_t n = chars_.size();
    auto length = static_cast<FriBidiStrIndex>(n);
    types_.resize(n);
    brackets_.resize(n);
    runTypes_.resize(n);
    levels_.resize(n);
    joining_.resize(n);
    fribidi_get_bidi_types(chars_.data(), length, types_.data());
    fribidi_get_bracket_types(chars_.data(), length, types_.data(), brackets_.data());
    joinArabicRuns(types_, brackets_, runTypes_);
    // Right-to-left whatever the first strong letter is: the caller hands Arabic text, and a
    // line that opens with a Latin word must still read from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(runTypes_.data(), brackets_.data(), length, &direction,
                                            levels_.data()) == 0) {
      throw std::bad_alloc();
    }
    fribidi_get_joining_types(chars_.data(), length, joining_.data());
    fribidi_join_arabic(types_.data(), length, levels_.data(), joining_.data());
    fribidi_shape(ShapeFlags, levels_.data(), length, joining_.data(), chars_.data());
    mirror();
    removeLigatureFill();
    if (fribidi_reorder_line(ReorderFlags, types_.data(),
                             static_cast<FriBidiStrIndex>(chars_.size()), 0, direction,
                             levels_.data(), chars_.data(), nullptr) == 0) {
      throw std::bad_alloc();
    }
  }

  // Brackets and the like take their mirrored glyph on a right-to-left level. fribidi's own
  // mirroring looks every right-to-left letter up in its table, but only neutrals (ON) have a
  // mirror (a test holds fribidi's table to that).
  void mirror() {
    for (std::size_t i = 0; i < chars_.size(); ++i) {
      if (types_[i] == FRIBIDI_TYPE_ON && FRIBIDI_LEVEL_IS_RTL(levels_[i]))
        fribidi_get_mirror_char(chars_[i], &chars_[i]);
    }
  }

  // fribidi keeps the text's length by leaving U+FEFF where the lam of a lam-alef ligature was
  // and putting the ligature where the alef was. The fill goes before reordering, where it is
  // still known to be one. fribidi shapes joining letters only; hamza never joins but has its
  // isolated form too.
  void removeLigatureFill() {
    size_t kept = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
      if (chars_[i] == FRIBIDI_CHAR_FILL && i + 1 < chars_.size() &&
          isLamAlefLigature(chars_[i + 1])) {
        continue;
      }
      chars_[kept] = chars_[i] == ArabicHamza ? ArabicHamzaIsolated : chars_[i];
      types_[kept] = types_[i];
      levels_[kept] = levels_[i];
      ++kept;
    }
    chars_.resize(kept);
    types_.resize(kept);
    levels_.resize(kept);
  }

  void encodeInto(std::string& out) {
    const std::size_t start = out.size();
    out.resize(start + chars_.size() * 4 + 1);  // room for fribidi's terminating NUL
    auto bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars_.data(),
                                   static_cast<FriBidiStrIndex>(chars_.size()), out.data() + start);
    out.resize(start + static_cast<size_t>(bytes));
  }

  ShapeOptions options_;
  std::vector<FriBidiChar> chars_;
  std::vector<FriBidiCharType> types_;
  std::vector<FriBidiCharType> runTypes_;
  std::vector<FriBidiBracketType> brackets_;
  std::vector<FriBidiLevel> levels_;
  std::vector<FriBidiArabicProp> joining_;
};

}  // namespace

std::string shapeArabic(std::string_view logical, ShapeOptions options) {
  // The working buffers stay from call to call: made anew for every text, their memory went back
  // to the system and was faulted in again each time, which cost more than a short line's shaping.
  thread_local LineShaper shaper;
  shaper.setOptions(options);
  std::string out;
  out.reserve(logical.size() * 3 / 2);
  auto isBreak = [](char c) { return c == '\n' || c == '\r'; };
  auto start = logical.begin();
  while (true) {
    auto end = std::find_if(start, logical.end(), isBreak);
    shaper.shapeInto(std::string_view(start, static_cast<std::size_t>(end - start)), out);
    if (end == logical.end()) break;
    auto next =
        end +
        (std::string_view(end, static_cast<std::size_t>(logical.end() - end)).starts_with("\r\n")
             ? 2
             : 1);
    out.append(end, next);
    start = next;
  }
  shaper.releaseIfLarge();
  return out;
}

}  // namespace text
