#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace rovane {

// How the balance simulator's bot plays: idle players look in once a minute; active ones play
// every second and tap the hourglass; the ads strategy is active play that also watches an ad for
// every paid extra.
enum class SimStrategy { Idle, Active, Ads };

// What `rovane sim` was asked for. A run with `seed` set is one child process playing that seed.
struct SimOptions {
  static constexpr double kDefaultHours = 48.0;
  static constexpr int kDefaultSeeds = 20;

  double hours = kDefaultHours;
  int seeds = kDefaultSeeds;
  SimStrategy strategy = SimStrategy::Active;
  std::filesystem::path out = "sim-out";
  // Parallel child processes; 0 means one per core.
  int jobs = 0;
  std::optional<int> seed;

  static std::optional<SimStrategy> ParseStrategy(const std::string& name);
  static std::string StrategyName(SimStrategy strategy);
};

}  // namespace rovane
