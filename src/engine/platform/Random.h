#pragma once

#include <cstdint>
#include <random>

namespace rovane {

// The game's source of chance; seeded, so a run with a fixed seed repeats exactly.
class Random {
 public:
  static constexpr int kPercentRange = 100;

  explicit Random(std::uint32_t seed) : engine_(seed) {}
  static Random FromEntropy() { return Random(std::random_device{}()); }

  // A uniform integer in [minInclusive, maxExclusive).
  int Range(int minInclusive, int maxExclusive) {
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }

  // A chance in percent: it happens when `percent` exceeds an integer drawn from 0 to 99, so 10
  // succeeds one time in ten and 100 or more always. Every call draws once.
  bool Chance(float percent) { return percent > static_cast<float>(Range(0, kPercentRange)); }

 private:
  std::mt19937 engine_;
};

}  // namespace rovane
