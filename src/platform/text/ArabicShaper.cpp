#include "platform/text/ArabicShaper.h"

#include <fribidi.h>

#include <algorithm>
#include <new>
#include <vector>

#include "platform/text/Utf8.h"

namespace text {
namespace {

constexpr FriBidiFlags ShapeFlags = FRIBIDI_FLAGS_DEFAULT | FRIBIDI_FLAGS_ARABIC;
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

// Working buffers of one shapeArabic call, reused from line to line.
class LineShaper {
 public:
  explicit LineShaper(ShapeOptions options) : options_(options) {}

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
    std::u32string decoded = engine::utf8Decode(line);
    chars_.assign(decoded.begin(), decoded.end());
  }

  void shapeAndReorder() {
    auto length = static_cast<FriBidiStrIndex>(chars_.size());
    types_.resize(chars_.size());
    brackets_.resize(chars_.size());
    levels_.resize(chars_.size());
    joining_.resize(chars_.size());
    fribidi_get_bidi_types(chars_.data(), length, types_.data());
    fribidi_get_bracket_types(chars_.data(), length, types_.data(), brackets_.data());
    // Right-to-left whatever the first strong letter is: the caller hands Arabic text, and a
    // line that opens with a Latin word must still read from the right.
    FriBidiParType direction = FRIBIDI_PAR_RTL;
    if (fribidi_get_par_embedding_levels_ex(types_.data(), brackets_.data(), length, &direction,
                                            levels_.data()) == 0) {
      throw std::bad_alloc();
    }
    fribidi_get_joining_types(chars_.data(), length, joining_.data());
    fribidi_join_arabic(types_.data(), length, levels_.data(), joining_.data());
    fribidi_shape(ShapeFlags, levels_.data(), length, joining_.data(), chars_.data());
    // fribidi shapes joining letters only; hamza never joins but has its isolated form too.
    std::replace(chars_.begin(), chars_.end(), ArabicHamza, ArabicHamzaIsolated);
    removeLigatureFill();
    if (fribidi_reorder_line(ShapeFlags, types_.data(), static_cast<FriBidiStrIndex>(chars_.size()),
                             0, direction, levels_.data(), chars_.data(), nullptr) == 0) {
      throw std::bad_alloc();
    }
  }

  // fribidi keeps the text's length by leaving U+FEFF where the lam of a lam-alef ligature was
  // and putting the ligature where the alef was. The fill goes before reordering, where it is
  // still known to be one.
  void removeLigatureFill() {
    size_t kept = 0;
    for (size_t i = 0; i < chars_.size(); ++i) {
      if (chars_[i] == FRIBIDI_CHAR_FILL && i + 1 < chars_.size() &&
          isLamAlefLigature(chars_[i + 1])) {
        continue;
      }
      chars_[kept] = chars_[i];
      types_[kept] = types_[i];
      levels_[kept] = levels_[i];
      ++kept;
    }
    chars_.resize(kept);
    types_.resize(kept);
    levels_.resize(kept);
  }

  void encodeInto(std::string& out) {
    encoded_.resize(chars_.size() * 4 + 1);  // room for fribidi's terminating NUL
    auto bytes =
        fribidi_unicode_to_charset(FRIBIDI_CHAR_SET_UTF8, chars_.data(),
                                   static_cast<FriBidiStrIndex>(chars_.size()), encoded_.data());
    out.append(encoded_.data(), static_cast<size_t>(bytes));
  }

  ShapeOptions options_;
  std::vector<char> encoded_;
  std::vector<FriBidiChar> chars_;
  std::vector<FriBidiCharType> types_;
  std::vector<FriBidiBracketType> brackets_;
  std::vector<FriBidiLevel> levels_;
  std::vector<FriBidiArabicProp> joining_;
};

}  // namespace

std::string shapeArabic(std::string_view logical, ShapeOptions options) {
  LineShaper shaper(options);
  std::string out;
  out.reserve(logical.size() * 3 / 2);
  size_t start = 0;
  while (true) {
    size_t end = logical.find_first_of("\r\n", start);
    shaper.shapeInto(logical.substr(start, end - start), out);
    if (end == std::string_view::npos) break;
    size_t next = logical.compare(end, 2, "\r\n") == 0 ? end + 2 : end + 1;
    out.append(logical.substr(end, next - end));
    start = next;
  }
  return out;
}

}  // namespace text
