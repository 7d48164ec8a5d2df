#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Singleton.h"

namespace rovane {

struct BoxDBData;

// Starts the game once, drives the one-second game tick, saves the volatile part of the profile
// and opens lucky boxes.
class RovGameManager : public Singleton<RovGameManager> {
 public:
  static constexpr int kBoxDrawCount = 6;
  // One extra index beyond the six draws: then no draw comes from the special list.
  static constexpr int kSpecialDrawSlots = kBoxDrawCount + 1;
  // A failing save tells the player at most this often (wall-clock seconds), not at every retry.
  static constexpr long long kSaveFailureTipSeconds = 60;
  static constexpr const char* kSaveFailureTipKey = "saveFailed";
  // The auto-save empties the journal at most this often (seconds of the monotonic clock). In play
  // at game speed every auto-save is a minute apart and empties it; a fast run saves hundreds of
  // times a second and would spend its time syncing the disk.
  static constexpr double kAutoCheckpointSeconds = 1.0;

  float TimeTick() const { return timeTick; }

  void InitGame();
  void RovTimeTick();
  // Writes the volatile state in one transaction and empties the journal; a failed save is logged,
  // shown to the player and retried by the next save trigger.
  void SaveGame();
  bool LastSaveFailed() const { return lastSaveFailed_; }
  // The six runes a box of `box` gives, at most one of them from its special list.
  std::vector<int> DrawBox(const BoxDBData& box);
  // Credits an opened box whose runes the caller's batch stored (WriteBoxesOpened): its runes, the
  // day's box count and the achievement; then shows it. The price, if any, is the caller's.
  void OpenBox(const BoxDBData& box, const std::vector<int>& runes);
  int GetRandomValueInArray(const std::vector<int>& intArray);

  void Start() override { InitGame(); }
  void OnApplicationPause(bool paused) override;
  void OnApplicationFocus(bool focused) override;
  void OnApplicationQuit() override;

 private:
  float timeTick = 1.0f;
  enum class Checkpoint { Always, WhenDue };
  void Save(Checkpoint checkpoint);
  bool CheckpointDue() const;
  void ReportSaveFailure(const std::string& reason);

  int ticksSinceSave_ = 0;
  // The game time up to which play time was counted.
  std::optional<double> playTimeCountedAt_;
  bool lastSaveFailed_ = false;
  std::optional<double> lastCheckpointAt_;
  std::optional<long long> lastFailureTipAt_;
};

}  // namespace rovane
