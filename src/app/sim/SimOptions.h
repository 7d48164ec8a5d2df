#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace rovane {

// How the balance simulator's bot plays. `active` and `idle` are people: they react, use one finger
// and come back in sessions (active: half an hour every two hours; idle: two minutes five times a
// day); `ads` is the active person taking every ad offered; `machine` taps and drags without pause
// around the clock, an upper bound of what the tables allow.
enum class SimStrategy { Idle, Active, Ads, Machine };

// A person's pace. Every figure is an option of its own, so that each one's effect can be measured.
struct SimPace {
  // Seconds from a panel appearing to its answer being pressed.
  double reactionSeconds = 0.0;
  // Seconds of the finger a press and a drag from one slot to another take.
  double tapSeconds = 0.0;
  double dragSeconds = 0.0;
  // Hourglass taps in one burst, and the seconds from one burst to the next.
  int hourglassTaps = 0;
  double hourglassEverySeconds = 1.0;
  // How often the player looks through the panels for something to claim or buy, and the finger time
  // a look costs (opening a panel, reading, closing it).
  double lookEverySeconds = 1.0;
  double lookSeconds = 0.0;
  // Minutes of play every so many hours; no sessions means the game stays open, restarted at midnight.
  double sessionMinutes = 0.0;
  double sessionEveryHours = 0.0;
  bool watchAds = false;

  bool sessions() const { return sessionMinutes > 0.0 && sessionEveryHours > 0.0; }
  static SimPace Of(SimStrategy strategy);
};

// What `rovane sim` was asked for. A run with `seed` set is one child process playing that seed.
struct SimOptions {
  static constexpr double kDefaultHours = 48.0;
  static constexpr int kDefaultSeeds = 20;

  double hours = kDefaultHours;
  int seeds = kDefaultSeeds;
  SimStrategy strategy = SimStrategy::Active;
  SimPace pace = SimPace::Of(SimStrategy::Active);
  std::filesystem::path out = "sim-out";
  // Parallel child processes; 0 means one per core.
  int jobs = 0;
  std::optional<int> seed;

  static std::optional<SimStrategy> ParseStrategy(const std::string& name);
  static std::string StrategyName(SimStrategy strategy);
  // "30/2" (minutes every hours), "8/15" (taps every seconds): the two numbers, the first not
  // below 0 and the second above it.
  static std::optional<std::pair<double, double>> ParsePair(const std::string& text);
  // The pace options as the command line takes them, for a child to play exactly the parent's pace.
  static std::vector<std::string> PaceArguments(const SimPace& pace);
};

}  // namespace rovane
