#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/NullAudioDevice.h"
#include "engine/platform/LocalDateTime.h"
#include "engine/platform/MonotonicClock.h"
#include "engine/platform/WallClock.h"
#include "game/db/GameTables.h"

namespace rovane {

class Random;
class Resources;
class Runtime;
class Settings;
class SettingsStore;

// The real game scene played headless on virtual time over a data directory of its own. The wall
// and monotonic clocks follow game time, so a run reads no clock of the machine and a seed repeats.
// Each start is a fresh runtime on the same store, as a player reopening the game.
class SimGame {
 public:
  // One frame per second of game time: every rhythm of the game (the ticks, the forge timer, each
  // piece's payout) is one second long, so each still runs once a second, and the half-second
  // moves and pop-ups end within the next frame.
  static constexpr float kStepSeconds = 1.0f;

  SimGame(const GameTables& tables, const Settings& settings, Resources& resources, std::filesystem::path dataDir,
          std::uint32_t seed, LocalDateTime startTime);
  SimGame(const SimGame&) = delete;
  SimGame& operator=(const SimGame&) = delete;
  ~SimGame();

  // Opens the store and builds the scene; the first frame starts the game. The error says why not.
  std::optional<std::string> Start();
  // Quits (the game saves) and closes the store; the error when the last save failed.
  std::optional<std::string> Quit();
  // One frame of kStepSeconds.
  void Step();
  // The game stays closed for `seconds`: the clocks move on, no game time passes.
  void Away(double seconds);

  // Seconds of game time since the first start: the time played.
  double seconds() const { return seconds_; }
  // Seconds of the calendar since the first start, the time away included.
  double calendarSeconds() const { return calendar_; }
  LocalDateTime now() const { return clock_.Now(); }
  Runtime& runtime() { return *runtime_; }
  // Whether the game is started and not quit.
  bool running() const { return runtime_ != nullptr; }

 private:
  GameTables tables_;
  const Settings& settings_;
  Resources& resources_;
  std::filesystem::path dataDir_;
  std::uint32_t seed_;
  ManualWallClock clock_;
  ManualMonotonicClock monotonic_;
  NullAudioDevice audio_;
  std::unique_ptr<SettingsStore> store_;
  std::unique_ptr<Random> random_;
  std::unique_ptr<Runtime> runtime_;
  double seconds_ = 0.0;
  double calendar_ = 0.0;
  int starts_ = 0;
};

}  // namespace rovane
