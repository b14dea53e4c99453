// The one result type for operations that can fail, and TRY, which hands a failure on.

#include "platform/engine/Result.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using engine::Failure;
using engine::Result;

namespace {

Result<int> parseDigit(char c) {
  if (c < '0' || c > '9') return Failure(std::string("not a digit: ") + c);
  return c - '0';
}

// Reads two digits; every digit read is recorded, so a test sees where TRY stopped.
Result<int> twoDigits(const std::string& text, std::vector<char>& read) {
  if (text.size() != 2) return Failure("expected two digits");
  read.push_back(text[0]);
  int tens = TRY(parseDigit(text[0]));
  read.push_back(text[1]);
  int units = TRY(parseDigit(text[1]));
  return tens * 10 + units;
}

Result<void> checkTwoDigits(const std::string& text) {
  std::vector<char> read;
  TRY(twoDigits(text, read));
  return {};
}

Result<std::unique_ptr<int>> boxed(int v) { return std::make_unique<int>(v); }

Result<int> unboxed(int v) {
  std::unique_ptr<int> box = TRY(boxed(v));
  return *box;
}

}  // namespace

TEST(Result, HoldsTheValueOrWhyItFailed) {
  Result<int> good = parseDigit('7');
  ASSERT_TRUE(good);
  EXPECT_EQ(*good, 7);
  EXPECT_EQ(good.error(), "");

  Result<int> bad = parseDigit('x');
  EXPECT_FALSE(bad);
  EXPECT_EQ(bad.error(), "not a digit: x");

  // Compared with a value as std::expected is: equal only when it holds that value.
  EXPECT_TRUE(good == 7);
  EXPECT_FALSE(good == 8);
  EXPECT_FALSE(bad == 0);

  Result<void> done;
  EXPECT_TRUE(done);
  Result<void> refused = Failure("refused");
  EXPECT_FALSE(refused);
  EXPECT_EQ(refused.error(), "refused");
}

TEST(Result, TryHandsOnTheFirstFailureAndStopsThere) {
  struct Case {
    std::string text;
    std::string error;  // empty: succeeds
    std::vector<char> read;
    int value;
  };
  const std::vector<Case> cases = {
      {"42", "", {'4', '2'}, 42},
      {"x2", "not a digit: x", {'x'}, 0},
      {"4y", "not a digit: y", {'4', 'y'}, 0},
      {"123", "expected two digits", {}, 0},
  };
  for (const Case& c : cases) {
    std::vector<char> read;
    Result<int> r = twoDigits(c.text, read);
    EXPECT_EQ(r.error(), c.error) << c.text;
    EXPECT_EQ(read, c.read) << c.text;
    if (c.error.empty()) {
      EXPECT_EQ(r.value(), c.value) << c.text;
    }
    // Through a function that returns no value, the same message arrives.
    EXPECT_EQ(checkTwoDigits(c.text).error(), c.error) << c.text;
  }
}

TEST(Result, MoveOnlyValuesPassThroughTry) {
  Result<int> r = unboxed(5);
  ASSERT_TRUE(r);
  EXPECT_EQ(*r, 5);
}

TEST(Result, ResultsOfPointersReachThroughThem) {
  struct Clip {
    int frames = 480;
  };
  Result<std::shared_ptr<Clip>> clip = std::make_shared<Clip>();
  EXPECT_EQ(clip->frames, 480);
  Result<std::string> text = std::string("abc");
  EXPECT_EQ(text->size(), 3u);
}
