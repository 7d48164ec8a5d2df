#pragma once

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>

#include "app/sim/SimOptions.h"
#include "engine/platform/LocalDateTime.h"

namespace rovane {

class GameTables;
class Resources;
class Settings;

// One seed of the simulator: the bot plays the game for the asked hours, quitting and starting
// again at each midnight of the virtual clock, and the record goes to `folder` as timeline.csv
// and milestones.csv. The game's own data directory is `folder`/data, made afresh.
class SimRun {
 public:
  // The virtual clock starts on a morning, so the first midnight comes after 16 hours of play.
  static constexpr LocalDateTime kStartTime{2026, 12, 23, 8, 0, 0};

  // The error, if the game could not start or a save failed.
  static std::optional<std::string> Play(const GameTables& tables, const Settings& settings, Resources& resources,
                                         SimStrategy strategy, double hours, int seed,
                                         const std::filesystem::path& folder, LocalDateTime start = kStartTime);
};

}  // namespace rovane
