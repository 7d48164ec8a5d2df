// Speed of the amount type on the paths the game runs every second: arithmetic and comparison
// (goal 5 ns each), the text form (60 ns) and its parser (40 ns).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "game/base/BigNumber.h"

namespace rovane {
namespace {

// A power of two, so the sample index wraps with a mask; large enough that the branch predictor
// cannot learn the sequence, small enough to stay in cache.
constexpr std::size_t kSampleCount = 1024;
constexpr std::size_t kSampleMask = kSampleCount - 1;
constexpr unsigned kSeed = 20240611;
constexpr double kLowestCoefficient = 0.01;
constexpr double kCoefficientCeiling = 1000.0;
// Magnitudes from plain gold to letter names, with gaps inside and beyond reach of each other.
constexpr int kLargestMagnitude = 40;

std::vector<BigNumber> MakeAmounts(unsigned seed) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coefficient(kLowestCoefficient, kCoefficientCeiling);
  std::uniform_int_distribution<int> magnitude(0, kLargestMagnitude);
  std::vector<BigNumber> amounts;
  amounts.reserve(kSampleCount);
  for (std::size_t i = 0; i < kSampleCount; ++i) amounts.emplace_back(coefficient(random), magnitude(random));
  return amounts;
}

const std::vector<BigNumber>& Left() {
  static const std::vector<BigNumber> amounts = MakeAmounts(kSeed);
  return amounts;
}

const std::vector<BigNumber>& Right() {
  static const std::vector<BigNumber> amounts = MakeAmounts(kSeed + 1);
  return amounts;
}

std::vector<double> MakeFactors() {
  std::mt19937 random(kSeed);
  std::uniform_real_distribution<double> factor(0.5, 2000.0);
  std::vector<double> factors(kSampleCount);
  for (double& f : factors) f = factor(random);
  return factors;
}

void BM_BigNumberAdd(benchmark::State& state) {
  const auto& left = Left();
  const auto& right = Right();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber sum = left[i & kSampleMask] + right[i & kSampleMask];
    benchmark::DoNotOptimize(sum);
    ++i;
  }
}
BENCHMARK(BM_BigNumberAdd);

void BM_BigNumberSubtract(benchmark::State& state) {
  const auto& left = Left();
  const auto& right = Right();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber difference = left[i & kSampleMask] - right[i & kSampleMask];
    benchmark::DoNotOptimize(difference);
    ++i;
  }
}
BENCHMARK(BM_BigNumberSubtract);

void BM_BigNumberMultiply(benchmark::State& state) {
  const auto& left = Left();
  static const std::vector<double> factors = MakeFactors();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber product = left[i & kSampleMask] * factors[i & kSampleMask];
    benchmark::DoNotOptimize(product);
    ++i;
  }
}
BENCHMARK(BM_BigNumberMultiply);

void BM_BigNumberCompare(benchmark::State& state) {
  const auto& left = Left();
  const auto& right = Right();
  std::size_t i = 0;
  for (auto _ : state) {
    int order = BigNumber::Compare(left[i & kSampleMask], right[i & kSampleMask]);
    benchmark::DoNotOptimize(order);
    ++i;
  }
}
BENCHMARK(BM_BigNumberCompare);

// Half plain amounts (the two-decimal forms), half named ones.
std::vector<BigNumber> MakeShownAmounts() {
  std::vector<BigNumber> amounts = Left();
  for (std::size_t i = 0; i < amounts.size(); i += 2) amounts[i] = BigNumber(amounts[i].coefficient(), 0);
  return amounts;
}

void BM_BigNumberToText(benchmark::State& state) {
  static const std::vector<BigNumber> amounts = MakeShownAmounts();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = amounts[i & kSampleMask].ToText();
    benchmark::DoNotOptimize(text);
    ++i;
  }
}
BENCHMARK(BM_BigNumberToText);

void BM_BigNumberTryParse(benchmark::State& state) {
  static const std::vector<std::string> texts = [] {
    std::vector<std::string> written;
    for (const BigNumber& amount : MakeShownAmounts()) written.push_back(amount.ToText());
    return written;
  }();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber parsed;
    bool read = BigNumber::TryParse(texts[i & kSampleMask], parsed);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(parsed);
    ++i;
  }
}
BENCHMARK(BM_BigNumberTryParse);

}  // namespace
}  // namespace rovane
