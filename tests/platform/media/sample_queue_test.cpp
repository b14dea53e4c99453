// A video's streamed sound: the samples come out in the order they went in, whole, through the
// ring's turns and its growth, less the oldest beyond the limit; played blocks come back with
// their buffers, so that a steady stream allocates nothing.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <vector>

#include "platform/media/SampleQueue.h"

namespace {

using engine::SampleBlock;
using engine::SampleQueue;

struct Stream {
  SampleQueue queue;
  SampleBlock hand;
  float next = 1;  // sample values count up from 1, so that order and losses show

  void push(std::size_t samples, std::size_t limit = 1'000'000) {
    hand.reserve(samples);
    for (std::size_t i = 0; i < samples; ++i) hand.samples[i] = next++;
    hand.size = samples;
    hand = queue.push(std::move(hand), limit);
  }
  std::vector<float> take(std::size_t samples) {
    std::vector<float> out(samples, 0.0f);
    out.resize(queue.take(out.data(), samples, 1.0f));
    return out;
  }
};

std::vector<float> counting(float from, float to) {
  std::vector<float> values;
  for (float v = from; v <= to; ++v) values.push_back(v);
  return values;
}

TEST(SampleQueue, SamplesComeOutInOrderThroughTurnsAndGrowth) {
  const struct {
    const char* what;
    std::vector<int> steps;  // > 0: push a block of that many samples; < 0: take that many
  } cases[] = {
      {"takes across blocks", {3, 5, 2, -4, -4, -2}},
      {"the ring turns", {4, 4, 4, 4, 4, 4, -20, 4, 4, 4, 4, 4, 4, -24}},
      {"it grows while turned", {4, 4, 4, 4, 4, 4, -18, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, -46}},
      {"more asked than there is", {3, 3, -10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Stream stream;
    float expected = 1;
    for (int step : c.steps) {
      if (step > 0) {
        stream.push(static_cast<std::size_t>(step));
        continue;
      }
      const std::size_t there = stream.queue.size();
      const auto out = stream.take(static_cast<std::size_t>(-step));
      ASSERT_EQ(out.size(), std::min(there, static_cast<std::size_t>(-step)));
      for (float sample : out) EXPECT_EQ(sample, expected++);
    }
    EXPECT_EQ(stream.queue.size(), static_cast<std::size_t>(stream.next - expected));
  }
}

TEST(SampleQueue, BeyondTheLimitTheOldestGoAndAClearDropsAll) {
  Stream stream;
  for (int i = 0; i < 5; ++i) stream.push(4, 10);
  EXPECT_EQ(stream.queue.size(), 10u);
  EXPECT_EQ(stream.take(10), counting(11, 20));
  stream.push(4);
  stream.queue.clear();
  EXPECT_EQ(stream.queue.size(), 0u);
  EXPECT_TRUE(stream.take(4).empty());
  stream.push(3);
  EXPECT_EQ(stream.take(3), counting(25, 27));
}

TEST(SampleQueue, ASteadyStreamGetsItsBuffersBack) {
  Stream stream;
  std::vector<const float*> buffers;
  for (int i = 0; i < 200; ++i) {
    stream.push(1000);
    stream.take(i < 10 ? 0 : 1000);  // ten blocks ahead, then as much out as in
    if (i >= 100) buffers.push_back(stream.hand.samples.get());
  }
  for (const float* buffer : buffers) ASSERT_NE(buffer, nullptr) << "a block without a buffer";
  std::sort(buffers.begin(), buffers.end());
  buffers.erase(std::unique(buffers.begin(), buffers.end()), buffers.end());
  EXPECT_LE(buffers.size(), 17u) << "the ring's buffers and the one in hand, no new ones";
}

}  // namespace
