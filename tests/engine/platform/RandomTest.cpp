#include "engine/platform/Random.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

namespace rovane {
namespace {

using ::testing::ElementsAre;

constexpr int kIntMin = std::numeric_limits<int>::min();
constexpr int kIntMax = std::numeric_limits<int>::max();

// Ten buckets: chi-square with 9 degrees of freedom exceeds 27.88 one time in a thousand for a
// fair draw.
constexpr int kBuckets = 10;
constexpr double kChiSquareLimit = 27.88;

double ChiSquare(const std::array<int, kBuckets>& counts, int draws) {
  const double expected = static_cast<double>(draws) / kBuckets;
  double sum = 0.0;
  for (const int count : counts) sum += (count - expected) * (count - expected) / expected;
  return sum;
}

// The values of seed 42, worked out from std::mt19937's published algorithm outside the game: a
// standard library or a platform that draws differently fails here.
TEST(RandomTest, ASeedGivesTheSameSequenceEverywhere) {
  Random random(42);
  std::vector<int> percents;
  for (int i = 0; i < 10; ++i) percents.push_back(random.Range(0, 100));
  EXPECT_THAT(percents, ElementsAre(37, 79, 95, 18, 73, 77, 59, 59, 15, 44));
  EXPECT_EQ(random.Range(-5, 5), -4);
  EXPECT_EQ(random.Range(-5, 5), -5);
  EXPECT_EQ(random.Range(5, 5), 5) << "an empty range draws nothing";
  EXPECT_EQ(random.Range(9, 3), 9);
  EXPECT_EQ(random.Range(-5, 5), -5);
  EXPECT_EQ(random.Range(7, 8), 7);
  EXPECT_EQ(random.Range(kIntMin, kIntMax), 1572714582);
  EXPECT_EQ(random.Range(kIntMin, kIntMax), -714216077);
  EXPECT_EQ(random.Value(), 0.6011149883270264f);
  EXPECT_EQ(random.Value(), 0.14286679029464722f);
  EXPECT_EQ(random.Value(), 0.7080725431442261f);
}

TEST(RandomTest, RangeStaysInItsBoundsAndHitsEachValueAlike) {
  constexpr int kMin = -3;
  constexpr int kMax = kMin + kBuckets;
  constexpr int kDraws = 100000;
  Random random(2026);
  std::array<int, kBuckets> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Range(kMin, kMax);
    ASSERT_GE(value, kMin);
    ASSERT_LT(value, kMax);
    ++counts[static_cast<std::size_t>(value - kMin)];
  }
  EXPECT_LT(ChiSquare(counts, kDraws), kChiSquareLimit);
}

// A span of 3 * 2^30 is where shortcuts show: taking the draw modulo the span makes the lowest
// third twice as likely, and a multiply-shift without redraws gives every third value twice the
// draws of the others.
TEST(RandomTest, AWideRangeHasNoBias) {
  constexpr int kMin = kIntMin;
  constexpr int kMax = 1 << 30;
  constexpr int kLowThirdEnd = kIntMin + (1 << 30);
  constexpr int kDraws = 120000;
  constexpr double kThird = 1.0 / 3.0;
  constexpr double kTolerance = 0.01;
  Random random(7);
  int lowThird = 0;
  std::array<int, 3> byRemainder{};
  for (int i = 0; i < kDraws; ++i) {
    const int value = random.Range(kMin, kMax);
    ASSERT_LT(value, kMax);
    if (value < kLowThirdEnd) ++lowThird;
    ++byRemainder[static_cast<std::size_t>((static_cast<long long>(value) - kMin) % 3)];
  }
  EXPECT_NEAR(static_cast<double>(lowThird) / kDraws, kThird, kTolerance);
  for (const int count : byRemainder) EXPECT_NEAR(static_cast<double>(count) / kDraws, kThird, kTolerance);
}

TEST(RandomTest, ValueStaysBelowOneAndSpreadsEvenly) {
  constexpr int kDraws = 100000;
  Random random(99);
  std::array<int, kBuckets> counts{};
  for (int i = 0; i < kDraws; ++i) {
    const float value = random.Value();
    ASSERT_GE(value, 0.0f);
    ASSERT_LT(value, 1.0f);
    ++counts[static_cast<std::size_t>(value * kBuckets)];
  }
  EXPECT_LT(ChiSquare(counts, kDraws), kChiSquareLimit);
}

}  // namespace
}  // namespace rovane
