// Speed of the amount type on the paths the game runs every second: arithmetic and comparison
// (goal 5 ns each), the text form (60 ns) and its parser (40 ns) over 1,024 samples. A processor
// learns 1,024 samples' branches by heart, so the figures that count are the held-out workload's:
// a million random amounts c x 1000^m with m from 0 to 20, where which operand is larger, whether
// the smaller is within reach and how long a text is cannot be predicted, multiplied by factors of
// 0.5 to 20 as the game's are (goals: add 4 ns, compare 3 ns, multiply 1.5 ns, text 10 ns, parse
// 15 ns).
#include <benchmark/benchmark.h>

#include <cstddef>
#include <random>
#include <string>
#include <vector>

#include "game/base/BigNumber.h"

namespace rovane {
namespace {

// Powers of two, so the sample index wraps with a mask: the small set stays in cache, the large
// one is beyond what a branch predictor can learn.
constexpr std::size_t kFewSamples = 1024;
constexpr std::size_t kManySamples = std::size_t{1} << 20;
constexpr unsigned kSeed = 20240611;
constexpr double kLowestCoefficient = 0.01;
constexpr double kCoefficientCeiling = 1000.0;
constexpr double kLowestFactor = 0.5;
constexpr double kHighestFactor = 2000.0;
// What the game multiplies amounts by: halves, bonuses, rune and stone factors and price growth.
constexpr double kHighestGameFactor = 20.0;
// Magnitudes from plain gold to letter names, with gaps inside and beyond reach of each other.
constexpr int kWideMagnitudes = 40;
// Magnitudes of amounts in play, nearly every pair within reach of each other.
constexpr int kReachableMagnitudes = 20;

std::vector<BigNumber> MakeAmounts(unsigned seed, int largestMagnitude, std::size_t count) {
  std::mt19937 random(seed);
  std::uniform_real_distribution<double> coefficient(kLowestCoefficient, kCoefficientCeiling);
  std::uniform_int_distribution<int> magnitude(0, largestMagnitude);
  std::vector<BigNumber> amounts;
  amounts.reserve(count);
  for (std::size_t i = 0; i < count; ++i) amounts.emplace_back(coefficient(random), magnitude(random));
  return amounts;
}

// Two independent sequences of amounts over one range of magnitudes.
struct Workload {
  std::vector<BigNumber> left;
  std::vector<BigNumber> right;
  std::vector<double> factors;
  std::vector<BigNumber> shown;  // half plain amounts (the two-decimal forms), half named ones
  std::vector<std::string> texts;

  std::size_t mask;

  Workload(int largestMagnitude, std::size_t count, double highestFactor = kHighestFactor)
      : left(MakeAmounts(kSeed, largestMagnitude, count)),
        right(MakeAmounts(kSeed + 1, largestMagnitude, count)),
        mask(count - 1) {
    std::mt19937 random(kSeed);
    std::uniform_real_distribution<double> factor(kLowestFactor, highestFactor);
    for (std::size_t i = 0; i < count; ++i) factors.push_back(factor(random));
    shown = left;
    for (std::size_t i = 0; i < shown.size(); i += 2) shown[i] = BigNumber(shown[i].coefficient(), 0);
    for (const BigNumber& amount : shown) texts.push_back(amount.ToText());
  }
};

// The small sets multiply by factors of up to 2000; the held-out one by the game's own.
template <int kLargestMagnitude, std::size_t kCount>
const Workload& Samples() {
  static const Workload workload(kLargestMagnitude, kCount,
                                 kCount == kFewSamples ? kHighestFactor : kHighestGameFactor);
  return workload;
}

template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberAdd(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber sum = w.left[i & w.mask] + w.right[i & w.mask];
    benchmark::DoNotOptimize(sum);
    ++i;
  }
}

template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberSubtract(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber difference = w.left[i & w.mask] - w.right[i & w.mask];
    benchmark::DoNotOptimize(difference);
    ++i;
  }
}

template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberMultiply(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber product = w.left[i & w.mask] * w.factors[i & w.mask];
    benchmark::DoNotOptimize(product);
    ++i;
  }
}

template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberCompare(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    int order = BigNumber::Compare(w.left[i & w.mask], w.right[i & w.mask]);
    benchmark::DoNotOptimize(order);
    ++i;
  }
}

// What the screen and the store do with an ordering: one operator, then a branch on it.
template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberLess(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    bool less = w.left[i & w.mask] < w.right[i & w.mask];
    benchmark::DoNotOptimize(less);
    ++i;
  }
}

template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberToText(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    std::string text = w.shown[i & w.mask].ToText();
    benchmark::DoNotOptimize(text);
    ++i;
  }
}

template <int kLargestMagnitude, std::size_t kCount = kFewSamples>
void BM_BigNumberTryParse(benchmark::State& state) {
  const Workload& w = Samples<kLargestMagnitude, kCount>();
  std::size_t i = 0;
  for (auto _ : state) {
    BigNumber parsed;
    bool read = BigNumber::TryParse(w.texts[i & w.mask], parsed);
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

  Register<BM_BigNumberAdd<kReachableMagnitudes, kManySamples>>("BM_BigNumberAdd/random1M", "goal 4 ns");
  Register<BM_BigNumberSubtract<kReachableMagnitudes, kManySamples>>("BM_BigNumberSubtract/random1M", "goal 5 ns");
  Register<BM_BigNumberMultiply<kReachableMagnitudes, kManySamples>>("BM_BigNumberMultiply/random1M", "goal 1.5 ns");
  Register<BM_BigNumberCompare<kReachableMagnitudes, kManySamples>>("BM_BigNumberCompare/random1M", "goal 3 ns");
  Register<BM_BigNumberLess<kReachableMagnitudes, kManySamples>>("BM_BigNumberLess/random1M", "goal 3 ns, as compare");
  Register<BM_BigNumberToText<kReachableMagnitudes, kManySamples>>("BM_BigNumberToText/random1M", "goal 10 ns");
  Register<BM_BigNumberTryParse<kReachableMagnitudes, kManySamples>>("BM_BigNumberTryParse/random1M", "goal 15 ns");
  return true;
}();

}  // namespace
}  // namespace rovane
