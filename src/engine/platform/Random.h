#pragma once

#include <cstdint>
#include <limits>
#include <random>

namespace rovane {

// The game's source of chance; seeded, so a run with a fixed seed repeats exactly, on every
// platform: the draws are made here from std::mt19937's raw output, which the standard fixes,
// rather than by the standard library's distributions, whose results differ between libraries.
class Random {
 public:
  static constexpr int kPercentRange = 100;

  explicit Random(std::uint32_t seed) : engine_(seed) {}
  static Random FromEntropy() { return Random(std::random_device{}()); }

  // A uniform integer in [minInclusive, maxExclusive); an empty range gives minInclusive without
  // drawing.
  int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const auto span = static_cast<std::uint32_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<std::int64_t>(Below(span)));
  }

  // A uniform real in [0, 1): the top 24 bits of one draw, each step of 2^-24 exact in a float.
  float Value() { return static_cast<float>(Draw() >> (kDrawBits - kFloatBits)) * kFloatStep; }

  // A chance in percent: it happens when `percent` exceeds an integer drawn from 0 to 99, so 10
  // succeeds one time in ten and 100 or more always. Every call draws once.
  bool Chance(float percent) { return percent > static_cast<float>(Range(0, kPercentRange)); }

 private:
  static constexpr int kDrawBits = 32;
  static constexpr int kFloatBits = std::numeric_limits<float>::digits;
  static constexpr float kFloatStep = 1.0f / static_cast<float>(std::uint32_t{1} << kFloatBits);

  std::uint32_t Draw() { return static_cast<std::uint32_t>(engine_()); }

  // Uniform in [0, span), span > 0, by Lemire's multiply-shift: the high half of draw * span,
  // redrawn when the low half falls in the 2^32 mod span values that would favour some results.
  std::uint32_t Below(std::uint32_t span) {
    std::uint64_t product = std::uint64_t{Draw()} * span;
    if (static_cast<std::uint32_t>(product) < span) {
      const std::uint32_t biased = static_cast<std::uint32_t>(-span) % span;
      while (static_cast<std::uint32_t>(product) < biased) product = std::uint64_t{Draw()} * span;
    }
    return static_cast<std::uint32_t>(product >> kDrawBits);
  }

  std::mt19937 engine_;
};

}  // namespace rovane
