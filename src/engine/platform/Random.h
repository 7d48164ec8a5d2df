#pragma once

#include <cstdint>
#include <random>

namespace rovane {

// The game's source of chance; seeded, so a run with a fixed seed repeats exactly.
class Random {
 public:
  explicit Random(std::uint32_t seed) : engine_(seed) {}
  static Random FromEntropy() { return Random(std::random_device{}()); }

  // A uniform integer in [minInclusive, maxExclusive).
  int Range(int minInclusive, int maxExclusive) {
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
  }

 private:
  std::mt19937 engine_;
};

}  // namespace rovane
