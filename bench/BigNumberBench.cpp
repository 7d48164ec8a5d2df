// Speed of the amount type on the paths the game runs every second: arithmetic and comparison
// (goal 5 ns each), the text form (60 ns) and its parser (40 ns). The random-magnitude workload
// (magnitudes 0 to 20, so which operand is larger, and whether the smaller is within reach, cannot
// be predicted) has goals of its own: add 4 ns and compare 3 ns, the others no slower.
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
constexpr double kLowestFactor = 0.5;
constexpr double kHighestFactor = 2000.0;
// Magnitudes from plain gold to letter names, with gaps inside and beyond reach of each other.
constexpr int kWideMagnitudes = 40;
// Magnitudes of amounts in play, nearly every pair within reach of each other.
constexpr int kReachableMagnitudes = 20;

std::vector<BigNumber> MakeAmounts(unsigned seed, int largestMagnitude) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coefficient(kLowestCoefficient, kCoefficientCeiling);
  std::uniform_int_distribution<int> magnitude(0, largestMagnitude);
  std::vector<BigNumber> amounts;
  amounts.reserve(kSampleCount);
  for (std::size_t i = 0; i < kSampleCount; ++i) amounts.emplace_back(coefficient(random), magnitude(random));
  return amounts;
}

// Two independent sequences of amounts over one range of magnitudes.
struct Workload {
  std::vector<BigNumber> left;
  std::vector<BigNumber> right;
  std::vector<double> factors;
  std::vector<BigNumber> shown;  // half plain amounts (the two-decimal forms), half named ones
  std::vector<std::string> texts;

  explicit Workload(int largestMagnitude)
      : left(MakeAmounts(kSeed, largestMagnitude)), right(MakeAmounts(kSeed + 1, largestMagnitude)) {
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> factor(kLowestFactor, kHighestFactor);
    for (std::size_t i = 0; i < kSampleCount; ++i) factors.push_back(factor(random));
    shown = left;
    for (std::size_t i = 0; i < shown.size(); i += 2) shown[i] = BigNumber(shown[i].coefficient(), 0);
    for (const BigNumber& amount : shown) texts.push_back(amount.ToText());
  }
};

template <int kLargestMagnitude>
const Workload& Samples() {
  static const Workload workload(kLargestMagnitude);
  return workload;
}

template <int kLargestMagnitude>
void BM_BigNumberAdd(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber sum = w.left[i & kSampleMask] + w.right[i & kSampleMask];
    benchmark::DoNotOptimize(sum);
    ++i;
  }
}

template <int kLargestMagnitude>
void BM_BigNumberSubtract(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber difference = w.left[i & kSampleMask] - w.right[i & kSampleMask];
    benchmark::DoNotOptimize(difference);
    ++i;
  }
}

template <int kLargestMagnitude>
void BM_BigNumberMultiply(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber product = w.left[i & kSampleMask] * w.factors[i & kSampleMask];
    benchmark::DoNotOptimize(product);
    ++i;
  }
}

template <int kLargestMagnitude>
void BM_BigNumberCompare(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    int order = BigNumber::Compare(w.left[i & kSampleMask], w.right[i & kSampleMask]);
    benchmark::DoNotOptimize(order);
    ++i;
  }
}

// What the screen and the store do with an ordering: one operator, then a branch on it.
template <int kLargestMagnitude>
void BM_BigNumberLess(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    bool less = w.left[i & kSampleMask] < w.right[i & kSampleMask];
    benchmark::DoNotOptimize(less);
    ++i;
  }
}

template <int kLargestMagnitude>
void BM_BigNumberToText(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = w.shown[i & kSampleMask].ToText();
    benchmark::DoNotOptimize(text);
    ++i;
  }
}

template <int kLargestMagnitude>
void BM_BigNumberTryParse(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber parsed;
    bool read = BigNumber::TryParse(w.texts[i & kSampleMask], parsed);
    benchmark::DoNotOptimize(read);
    benchmark::DoNotOptimize(parsed);
    ++i;
  }
}

// Each figure is printed with its goal beside it.
template <void (*kBench)(benchmark::State&)>
void Register(const char* name, const char* goal) {
  benchmark::RegisterBenchmark(name, [goal](benchmark::State& state) {
    kBench(state);
    state.SetLabel(goal);
  });
}

const bool kRegistered = [] {
  Register<BM_BigNumberAdd<kWideMagnitudes>>("BM_BigNumberAdd", "goal 5 ns");
  Register<BM_BigNumberSubtract<kWideMagnitudes>>("BM_BigNumberSubtract", "goal 5 ns");
  Register<BM_BigNumberMultiply<kWideMagnitudes>>("BM_BigNumberMultiply", "goal 5 ns");
  Register<BM_BigNumberCompare<kWideMagnitudes>>("BM_BigNumberCompare", "goal 5 ns");
  Register<BM_BigNumberToText<kWideMagnitudes>>("BM_BigNumberToText", "goal 60 ns");
  Register<BM_BigNumberTryParse<kWideMagnitudes>>("BM_BigNumberTryParse", "goal 40 ns");

  Register<BM_BigNumberAdd<kReachableMagnitudes>>("BM_BigNumberAdd/randomMagnitudes0to20", "goal 4 ns");
  Register<BM_BigNumberSubtract<kReachableMagnitudes>>("BM_BigNumberSubtract/randomMagnitudes0to20", "goal 5 ns");
  Register<BM_BigNumberMultiply<kReachableMagnitudes>>("BM_BigNumberMultiply/randomMagnitudes0to20", "goal 5 ns");
  Register<BM_BigNumberCompare<kReachableMagnitudes>>("BM_BigNumberCompare/randomMagnitudes0to20", "goal 3 ns");
  Register<BM_BigNumberLess<kReachableMagnitudes>>("BM_BigNumberLess/randomMagnitudes0to20", "goal 3 ns, as compare");
  Register<BM_BigNumberToText<kReachableMagnitudes>>("BM_BigNumberToText/randomMagnitudes0to20", "goal 60 ns");
  Register<BM_BigNumberTryParse<kReachableMagnitudes>>("BM_BigNumberTryParse/randomMagnitudes0to20", "goal 40 ns");
  return true;
}();

}  // namespace
}  // namespace rovane
