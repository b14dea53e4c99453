/*
 * Checks the answer bookkeeping without a lesson screen: answers go into an AnswerHistory by hand,
 * and the tests read back what it derives from them. An answer is an item key (letter, kind of
 * question, item name), right or wrong, and a whole day number, so no clock is involved. From the
 * order of the answers come an item's box and due day, a letter's known state and the most missed
 * items. The same history then goes through JSON and back, and feeds drawReviewRound, which picks
 * the questions due on a day.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "lessons/AnswerHistory.h"
#include "lessons/ReviewRound.h"

namespace {

using lessons::Answer;
using lessons::AnswerHistory;
using lessons::AnswerKind;
using lessons::ItemKey;
using nlohmann::json;

const ItemKey Picture{"ب", AnswerKind::PictureChoice, "u1l2p6s1"};

// A right answer lifts the item one box, up to box 4, and a wrong one drops it to box 0 from
// wherever it stood.
TEST(AnswerHistory, BoxesMoveOnWithRightFirstAnswersAndBackWithWrongOnes) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, int>> answers;  // right, day
    int box;
    int dueFrom;  // the first day the item is due
  };
  // The box sets the wait after the last answer: 0, 1, 3, 7 and 14 days for boxes 0 to 4. Right on
  // days 10, 11 and 14 gives box 3, so the item is due from 14 + 7 = 21. In the last box the wait
  // stays 14 days: 26 + 14 = 40.
  const Case cases[] = {
      {"wrong once: due the same day", {{false, 10}}, 0, 10},
      {"right once: due the next day", {{true, 10}}, 1, 11},
      {"right twice: three days on", {{true, 10}, {true, 11}}, 2, 14},
      {"right three times: a week on", {{true, 10}, {true, 11}, {true, 14}}, 3, 21},
      {"right four times: two weeks on", {{true, 1}, {true, 2}, {true, 5}, {true, 12}}, 4, 26},
      {"the last box holds", {{true, 1}, {true, 2}, {true, 5}, {true, 12}, {true, 26}}, 4, 40},
      {"wrong after three right: back to the first",
       {{true, 1}, {true, 2}, {true, 5}, {false, 6}},
       0,
       6},
      {"right after wrong: one box on", {{false, 3}, {true, 3}}, 1, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerHistory history;
    for (auto [right, day] : c.answers) history.record({Picture, right, day});
    // Stops the test here if the item is missing, since the next line dereferences the pointer.
    ASSERT_NE(history.item(Picture), nullptr);
    EXPECT_EQ(history.item(Picture)->box, c.box);
    // Testing the day before as well pins the exact first due day, not merely that the item is due
    // by then.
    EXPECT_FALSE(history.due(Picture, c.dueFrom - 1));
    EXPECT_TRUE(history.due(Picture, c.dueFrom));
    EXPECT_EQ(history.dueItems(c.dueFrom), std::vector<ItemKey>{Picture});
  }
  // An item never answered is never due.
  EXPECT_FALSE(AnswerHistory{}.due(Picture, 100));
}

TEST(AnswerHistory, ALetterIsKnownAfterRightFirstAnswersOnThreeDifferentDays) {
  struct Case {
    const char* name;
    std::vector<std::pair<bool, int>> answers;
    bool known;
  };
  // What counts is distinct days with a right answer. In the last case day 3 has a wrong and a
  // right answer and still counts, giving days 1, 2 and 3.
  const Case cases[] = {
      {"three days", {{true, 1}, {true, 2}, {true, 4}}, true},
      {"three answers on two days", {{true, 1}, {true, 1}, {true, 2}}, false},
      {"wrong ones do not count", {{true, 1}, {false, 2}, {true, 3}}, false},
      {"a wrong one between does not undo", {{true, 1}, {true, 2}, {false, 3}, {true, 3}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerHistory history;
    int n = 0;
    // Different items of the same letter all count for it.
    for (auto [right, day] : c.answers)
      history.record({{"ب", AnswerKind::Choice, "u1l2p7s" + std::to_string(++n)}, right, day});
    EXPECT_EQ(history.known("ب"), c.known);
    EXPECT_FALSE(history.known("ت"));
  }
}

TEST(AnswerHistory, OldAnswersFoldIntoTheirItemsCounts) {
  AnswerHistory history;
  const std::size_t total = AnswerHistory::KeptAnswers + 7;
  // Every third answer, starting with the first, is wrong. That makes the total divided by three,
  // rounded up: 7 answers would have wrong ones at 0, 3 and 6, and (7 + 2) / 3 = 3.
  for (std::size_t i = 0; i < total; ++i) history.record({Picture, i % 3 != 0, 5});
  EXPECT_EQ(history.answers().size(), AnswerHistory::KeptAnswers);
  const auto* record = history.item(Picture);
  ASSERT_NE(record, nullptr);
  // The list of answers is capped, but the item's counts must still cover the seven that dropped
  // out of it.
  EXPECT_EQ(record->right + record->wrong, static_cast<int>(total));
  EXPECT_EQ(record->wrong, static_cast<int>((total + 2) / 3));
}

TEST(AnswerHistory, ThePartsAParentReadsAndTheResetOfOneLetter) {
  AnswerHistory history;
  const ItemKey tiles{"ب", AnswerKind::Complete, "u1l2p9s1"};
  const ItemKey trace{"ب", AnswerKind::Trace, "u1l2p10s1:1"};
  const ItemKey other{"ت", AnswerKind::TrueFalse, "u1l3p7s1"};
  history.record({Picture, false, 3});
  history.record({tiles, false, 4});
  history.record({tiles, false, 5});
  history.record({trace, true, 6});
  history.record({other, false, 2});
  // Ordered by wrong answers, tiles with two before Picture with one. The trace item has none, so
  // it is left out although the limit of 5 has room.
  EXPECT_EQ(history.missedMost("ب", 5), (std::vector<ItemKey>{tiles, Picture}));
  EXPECT_EQ(history.missedMost("ب", 1), (std::vector<ItemKey>{tiles}));
  EXPECT_EQ(history.lastDay("ب"), 6);
  // A letter without answers gives no day instead of 0, because 0 is itself a valid day number.
  EXPECT_EQ(history.lastDay("ث"), std::nullopt);
  EXPECT_TRUE(history.played("ت"));
  history.forget("ب");
  EXPECT_FALSE(history.played("ب"));
  EXPECT_EQ(history.item(tiles), nullptr);
  EXPECT_TRUE(history.played("ت"));
  // Only the answer for the other letter remains, so forgetting clears the list of answers as well
  // as the item records.
  EXPECT_EQ(history.answers().size(), 1u);
}

TEST(AnswerHistory, ItsJsonReadsBackAndDamageIsRefused) {
  AnswerHistory history;
  history.record({Picture, true, 1});
  history.record({Picture, true, 2});
  history.record({{"ت", AnswerKind::Connect, "u1l3p8s1:2"}, false, 2});
  const json written = history.toJson();
  auto read = AnswerHistory::fromJson(written);
  ASSERT_TRUE(read) << read.error();
  EXPECT_EQ(read->toJson(), written);
  EXPECT_EQ(read->item(Picture)->box, 2);

  // Each change is made to a fresh copy of the good JSON, so a refusal can come only from that one
  // change.
  auto damaged = [&](auto change) {
    json copy = written;
    change(copy);
    return !AnswerHistory::fromJson(copy).ok();
  };
  EXPECT_TRUE(damaged([](json& j) { j = json::array(); }));
  EXPECT_TRUE(damaged([](json& j) { j.erase("items"); }));
  // One past the last box, 4; the next case is one below the first.
  EXPECT_TRUE(damaged([](json& j) { j["items"][0]["box"] = 5; }));
  EXPECT_TRUE(damaged([](json& j) { j["items"][0]["box"] = -1; }));
  EXPECT_TRUE(damaged([](json& j) { j["items"][0]["kind"] = "riddle"; }));
  // This is 2 to the power of 32, which would become 0 if cut to 32 bits and pass for a real day.
  EXPECT_TRUE(damaged([](json& j) { j["items"][0]["last"] = 4294967296LL; }));
  EXPECT_TRUE(damaged([](json& j) { j["items"][0].erase("letter"); }));
  EXPECT_TRUE(damaged([](json& j) { j["answers"][0]["right"] = 1; }));
  EXPECT_TRUE(damaged([](json& j) { j["answers"][0]["day"] = "today"; }));
  // Three different days already make a letter known, so a list of four is refused.
  EXPECT_TRUE(damaged([](json& j) { j["rightDays"]["ب"] = json::array({1, 2, 3, 4}); }));
  EXPECT_TRUE(damaged([](json& j) { j["rightDays"]["ب"] = json::array({1.5}); }));
}

TEST(ReviewRound, TheMostUrgentDueItemsLetterAfterLetterOneQuestionEach) {
  AnswerHistory history;
  auto key = [](const char* letter, const std::string& item) {
    return ItemKey{letter, AnswerKind::Choice, item};
  };
  // Day 20: ب has three wrong items (box 0) and one right yesterday (box 1, due);
  // ت two wrong ones; ث one right today (not due); a connect step's two pairs are one question.
  for (const char* item : {"b1", "b2", "b3"}) history.record({key("ب", item), false, 18});
  // Right on day 19 puts b4 in box 1, due on day 20, so it is in the round but less urgent than
  // the items in box 0.
  history.record({key("ب", "b4"), true, 19});
  for (const char* item : {"t1", "t2"}) history.record({key("ت", item), false, 19});
  history.record({key("ث", "th1"), true, 20});
  history.record({{"ج", AnswerKind::Connect, "j1:1"}, false, 17});
  // The part after the colon names the pair; both keys share j1, so only one of them may be drawn.
  history.record({{"ج", AnswerKind::Connect, "j1:2"}, false, 17});

  const auto round = lessons::drawReviewRound(history, 20, 7);
  ASSERT_EQ(round.size(), 7u);  // b1-b4, t1, t2 and one of j1's pairs
  // The oldest wrong answers lead: ج (day 17), then ب (day 18), then ت (day 19), in turns.
  EXPECT_EQ(round[0].letter, "ج");
  // The letter with the single question is used up after its first turn, so the other two
  // alternate from here.
  EXPECT_EQ(round[1].letter, "ب");
  EXPECT_EQ(round[2].letter, "ت");
  EXPECT_EQ(round[3].letter, "ب");
  EXPECT_EQ(round[4].letter, "ت");
  EXPECT_EQ(round.back(), key("ب", "b4"));  // box 1 after every box-0 item
  for (const ItemKey& item : round) EXPECT_NE(item.letter, "ث");
  // The same history, day and seed draw the same round; a round is at most as long as asked.
  EXPECT_EQ(lessons::drawReviewRound(history, 20, 7), round);
  EXPECT_EQ(lessons::drawReviewRound(history, 20, 7, 3).size(), 3u);
  EXPECT_TRUE(lessons::drawReviewRound(AnswerHistory{}, 20, 7).empty());
  // Eight at most, however much is due.
  for (int i = 0; i < 30; ++i) history.record({key("خ", "k" + std::to_string(i)), false, 20});
  // Far more than eight questions are due by now, so it is the default limit that sets the size.
  EXPECT_EQ(lessons::drawReviewRound(history, 20, 1).size(), lessons::ReviewRoundItems);
}

}  // namespace
