#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>

#include "app/StoreRecovery.h"
#include "engine/store/StoreBackups.h"

namespace rovane {

class SettingsStore;
class WallClock;

// The app's care of the store while the game plays: a backup once the profile has loaded, one per
// hour of real-time play, and the player's message when the store was restored at start.
class StoreKeeper {
 public:
  static constexpr std::chrono::hours kBackupInterval{1};

  using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;

  // `now` measures the hour of play; tests set it.
  StoreKeeper(SettingsStore& store, const std::filesystem::path& dataDir, const WallClock& clock,
              const StoreRecovery::Opened& opened, SteadyNow now = std::chrono::steady_clock::now);

  // Every frame: the first backup (and the player's message) once the game's start sequence has
  // loaded the profile, which in a window comes after the launch scenes; then one an hour.
  void Frame(const std::function<bool()>& gameLoaded);

 private:
  void AfterLoad();
  void TakeBackup();

  SettingsStore& store_;
  StoreBackups backups_;
  const WallClock& clock_;
  const StoreRecovery::Opened& opened_;
  SteadyNow now_;
  std::chrono::steady_clock::time_point lastBackup_;
  bool loaded_ = false;
};

}  // namespace rovane
