#pragma once

namespace rovane {

class SettingsStore;
class WallClock;
class GameTables;
class BoardSeam;
class ScreenSeam;
class SoundSeam;
class RovAchievementManager;
class RovGameManager;

// What the profile and its records work with: the store they persist to, the tables they read,
// the calendar clock, the managers they count and open boxes through, and the features above them.
struct ProfileContext {
  SettingsStore* store = nullptr;
  const GameTables* tables = nullptr;
  const WallClock* clock = nullptr;
  RovAchievementManager* achievements = nullptr;
  RovGameManager* game = nullptr;
  BoardSeam* board = nullptr;
  ScreenSeam* screens = nullptr;
  SoundSeam* sound = nullptr;
};

}  // namespace rovane
