#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "app/StoreRecovery.h"
#include "engine/store/StoreBackups.h"

namespace rovane {

class SettingsStore;
class WallClock;

// The app's care of the store while the game plays: a backup once the profile has loaded, one per
// hour of real-time play, the player's message when the store was restored at start, and a fly tip
// (one a day) when a backup could not be taken.
class StoreKeeper {
 public:
  static constexpr std::chrono::hours kBackupInterval{1};

  using SteadyNow = std::function<std::chrono::steady_clock::time_point()>;
  // Tells the player why a backup failed; the fly tip "backupFailed" unless a test sets another.
  using Tell = std::function<void(const std::string&)>;
  static constexpr float kTipSeconds = 2.0f;

  // `now` measures the hour of play; tests set it.
  StoreKeeper(SettingsStore& store, const std::filesystem::path& dataDir, const WallClock& clock,
              const StoreRecovery::Opened& opened, SteadyNow now = std::chrono::steady_clock::now, Tell tell = {});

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
  Tell tell_;
  std::chrono::steady_clock::time_point lastBackup_;
  bool loaded_ = false;
  // The day (year, month, day as one number) the player was last told of a failed backup.
  int toldDay_ = 0;
};

}  // namespace rovane
