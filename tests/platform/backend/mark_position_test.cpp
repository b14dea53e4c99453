// Vowel marks sit where the font's own anchors put them: each mark's ink, as the app draws a word
// the Arabic layout shaped, lies where HarfBuzz's own renderer (hb-view) puts it in the same font
// and size.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>

#include "platform/backend/Fonts.h"
#include "platform/backend/TextRaster.h"
#include "platform/media/Picture.h"
#include "platform/text/ArabicShaper.h"
#include "platform/text/Utf8.h"

namespace {

using namespace engine;
namespace fs = std::filesystem;

constexpr int Size = 64;

// Coverage (0-255) of a picture's pixels, one row after another.
struct Coverage {
  int width = 0, height = 0;
  std::vector<int> alpha;
  int at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? alpha[y * width + x] : 0;
  }
};

// From a surface of white ink on transparency (the app's), or black ink on white (hb-view's).
Coverage coverageOf(SDL_Surface* surface, bool inkIsAlpha) {
  Coverage c;
  SDL_Surface* argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
  c.width = argb->w, c.height = argb->h;
  c.alpha.resize(static_cast<std::size_t>(c.width * c.height));
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x) {
      Uint32 p = reinterpret_cast<Uint32*>(static_cast<char*>(argb->pixels) + y * argb->pitch)[x];
      c.alpha[y * c.width + x] = inkIsAlpha ? static_cast<int>(p >> 24) : 255 - int(p & 0xFF);
    }
  SDL_FreeSurface(argb);
  return c;
}

struct Point {
  double x = 0, y = 0;
};

// The centre of the ink: where two renderings of the same letters are lined up. (A corner would
// move with the hinting of a single stem.)
Point inkCentre(const Coverage& c) {
  double sx = 0, sy = 0, weight = 0;
  for (int y = 0; y < c.height; ++y)
    for (int x = 0; x < c.width; ++x)
      sx += c.at(x, y) * x, sy += c.at(x, y) * y, weight += c.at(x, y);
  return {sx / weight, sy / weight};
}

// The marks: each blob of ink that `with` has and `without` lacks, as its centre measured from
// `origin`. Small specks of antialiasing are not marks.
std::vector<Point> addedBlobs(const Coverage& with, const Coverage& without, Point origin) {
  std::vector<char> added(with.alpha.size());
  for (int y = 0; y < with.height; ++y)
    for (int x = 0; x < with.width; ++x)
      added[y * with.width + x] = with.at(x, y) - without.at(x, y) > 96;
  std::vector<Point> blobs;
  for (int start = 0; start < int(added.size()); ++start) {
    if (!added[start]) continue;
    std::vector<int> todo{start};
    added[start] = 0;
    double sx = 0, sy = 0;
    int count = 0;
    while (!todo.empty()) {
      int at = todo.back();
      todo.pop_back();
      int x = at % with.width, y = at / with.width;
      sx += x, sy += y, ++count;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
          int nx = x + dx, ny = y + dy;
          if (nx < 0 || ny < 0 || nx >= with.width || ny >= with.height) continue;
          if (added[ny * with.width + nx])
            added[ny * with.width + nx] = 0, todo.push_back(ny * with.width + nx);
        }
    }
    if (count >= 6) blobs.push_back({sx / count - origin.x, sy / count - origin.y});
  }
  return blobs;
}

bool isVowelMark(char32_t c) { return (c >= 0x064B && c <= 0x0652) || c == 0x0670; }

std::string withoutMarks(const std::string& word) {
  std::u32string cps = utf8Decode(word);
  std::erase_if(cps, isVowelMark);
  return utf8Encode(cps);
}

class MarkPosition : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    SDL_Init(0);
    TTF_Init();
  }
  void SetUp() override {
    folder = fs::temp_directory_path() / ("huroof-marks-" + std::to_string(getpid()));
    fs::create_directories(folder);
    for (const std::string& file : fonts.files())
      if (file.find("NotoNaskhArabic-Regular") != std::string::npos) naskh = file;
    ASSERT_FALSE(naskh.empty()) << "Noto Naskh Arabic is not installed";
  }
  void TearDown() override { fs::remove_all(folder); }

  // The word in logical order as the app draws it: shaped by the Arabic layout, then rasterized.
  Coverage app(const std::string& word) {
    std::string shaped = text::shapeArabic(word);
    std::vector<TextLine> lines(1);
    lines[0].byteLength = shaped.size();
    SDL_Surface* s = rasterizeText(fonts, shaped, lines, Size, false, TextAnchor::MiddleLeft);
    EXPECT_NE(s, nullptr);
    Coverage c = coverageOf(s, true);
    SDL_FreeSurface(s);
    return c;
  }

  // The same word drawn by HarfBuzz's own renderer.
  Coverage harfBuzz(const std::string& word) {
    fs::path text = folder / "word.txt", png = folder / "word.png";
    std::ofstream(text) << word;
    std::string command = "hb-view --font-size=" + std::to_string(Size) +
                          " --margin=0 --text-file='" + text.string() + "' --output-file='" +
                          png.string() + "' '" + naskh + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << "hb-view (libharfbuzz-bin) failed";
    TextureRef picture = loadPictureFile(png);
    EXPECT_NE(picture, nullptr);
    if (!picture) return {};
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(picture->pixels.data(), picture->width, picture->height,
                                           32, picture->width * 4, SDL_PIXELFORMAT_RGBA32);
    Coverage c = coverageOf(s, false);
    SDL_FreeSurface(s);
    return c;
  }

  Fonts fonts;
  fs::path folder;
  std::string naskh;
};

TEST_F(MarkPosition, EveryMarkLiesWhereTheFontsAnchorsPutIt) {
  struct Case {
    const char* word;
    const char* what;
  };
  const Case cases[] = {
      {"بَابٌ", "a vowel on a single letter, tanween on a final one"},
      {"الْأَلِفِ", "sukun of the lam and fatha of the hamza on one lam-alef ligature"},
      {"لَا", "a vowel on the lam of a lam-alef"},
      {"بَطَّةٌ", "shadda stacked with a fatha, tanween on teh marbuta"},
      {"كِتَابًا", "kasra below, tanween fath"},
      {"إِبْرِيقٌ", "hamza below with its kasra"},
      {"سَأَلَ", "hamza above with its fatha, in the middle of a word"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.word) + ": " + c.what);
    std::string bare = withoutMarks(c.word);
    Coverage appBare = app(bare), hbBare = harfBuzz(bare);
    std::vector<Point> ours = addedBlobs(app(c.word), appBare, inkCentre(appBare));
    std::vector<Point> theirs = addedBlobs(harfBuzz(c.word), hbBare, inkCentre(hbBare));
    ASSERT_FALSE(theirs.empty());
    EXPECT_EQ(ours.size(), theirs.size());
    for (const Point& mark : theirs) {
      double nearest = 1e9;
      Point at;
      for (const Point& drawn : ours)
        if (double d = std::hypot(drawn.x - mark.x, drawn.y - mark.y); d < nearest)
          nearest = d, at = drawn;
      EXPECT_LE(nearest, 2.0) << "HarfBuzz puts a mark at (" << mark.x << ", " << mark.y
                              << ") from the letters' centre; the nearest drawn is at (" << at.x
                              << ", " << at.y << ")";
    }
  }
}

}  // namespace
