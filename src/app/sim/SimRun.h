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

// One seed of the simulator: the bot plays the game for the asked calendar hours, in the pace's
// sessions (the game quit at the end of each and started again when the next is due, so the time
// away is paid as the game pays it) or, without sessions, around the clock with a restart at each
// midnight; the record goes to `folder` as timeline.csv and milestones.csv. The game's data directory is a fresh folder
// in memory while it plays (the store's thousands of synced writes would otherwise set the pace), kept afterwards as
// `folder`/data.
class SimRun {
 public:
  // The virtual clock starts on a morning, so the first midnight comes after 16 hours of play.
  static constexpr LocalDateTime kStartTime{2026, 12, 23, 8, 0, 0};

  // The error, if the game could not start or a save failed.
  static std::optional<std::string> Play(const GameTables& tables, const Settings& settings, Resources& resources,
                                         const SimPace& pace, double hours, int seed,
                                         const std::filesystem::path& folder, LocalDateTime start = kStartTime);

  // Whether the running game is at a dead end: a full board on which nothing merges, in a level
  // that is not complete, with no rebirth open.
  static bool DeadEndNow();

 private:
  // Where the game's data lives while it plays: shared memory when the system has it.
  static constexpr const char* kMemoryFolder = "/dev/shm";

  static std::optional<std::string> PlayIn(const GameTables& tables, const Settings& settings, Resources& resources,
                                           const SimPace& pace, double hours, int seed,
                                           const std::filesystem::path& dataDir, LocalDateTime start,
                                           const std::filesystem::path& folder);
  static std::optional<std::filesystem::path> ScratchFolder(std::string& error);
  static std::optional<std::string> KeepData(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace rovane
