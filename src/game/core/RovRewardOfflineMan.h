#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Singleton.h"
#include "game/core/OfflineReward.h"
#include "game/core/OfflineSeam.h"
#include "game/core/PurchaseResult.h"

namespace rovane {

// Pays the board's output for the time the player was away, after ten free minutes and up to an
// hour, plus a diamond. Across launches the time away is measured with the wall clock from the
// stored moment of leaving; inside a run with the monotonic clock, less the game time that played
// (and paid) meanwhile, so a clock wound forward pays nothing extra. A reward is due until it is
// collected, once, in one store transaction with the new moment of leaving.
class RovRewardOfflineMan : public Singleton<RovRewardOfflineMan>, public OfflineSeam {
 public:
  static constexpr int kFreeSeconds = 600;
  static constexpr int kMaxRewardTime = 3600;
  static constexpr std::string_view kRewardOfflineBegin = "rewardOfflineBegin";

  // Works out what the time away earns and, when something is due, shows it; nothing while a
  // reward waits to be collected.
  void RewardOfflineCheck() override;
  // Records the moment of leaving; a wall clock behind the last moment recorded is not written.
  void SetBeginTime();
  // Pays the waiting reward, twice after an advertisement; refused when none waits.
  PurchaseResult CheckCollectReward() const;
  PurchaseResult CollectReward(bool doubled);

  void OnApplicationFocus(bool focused) override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 private:
  // Whole seconds of the local wall clock.
  long long Now() const;
  // The stored moment of leaving; nullopt when there is none usable.
  std::optional<long long> StoredBegin() const;
  // Seconds of the monotonic clock during which the game did not play.
  double UnplayedSeconds() const;
  // The seconds away to pay for, if any can be measured.
  std::optional<long long> Elapsed();
  // `moment`, or the stored moment when that is later.
  long long BeginAfter(long long moment) const;
  // Writes `moment` unless the stored one is later.
  void StoreBegin(long long moment);

  long long rewardTimeBegin = 0;
  int maxRewardTime = kMaxRewardTime;
  std::optional<OfflineReward> pending_;
  // UnplayedSeconds when the player left during this run.
  std::optional<double> leftAt_;
  // The wall clock measures only the absence before the launch, once.
  bool launchChecked_ = false;
};

}  // namespace rovane
