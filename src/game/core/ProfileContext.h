#pragma once

namespace rovane {

class SettingsStore;
class WallClock;
class GameTables;
class GameSeams;

// What the profile and its records work with: the store they persist to, the tables they read,
// the calendar clock and the seams to the rest of the game.
struct ProfileContext {
  SettingsStore* store = nullptr;
  const GameTables* tables = nullptr;
  const WallClock* clock = nullptr;
  GameSeams* seams = nullptr;
};

}  // namespace rovane
