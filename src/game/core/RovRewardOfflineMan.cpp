#include "game/core/RovRewardOfflineMan.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "engine/text/ParseNumber.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/core/StoreCommit.h"

namespace rovane {

namespace {

constexpr int kSecondsPerDay = 86400;
constexpr int kSecondsPerHour = 3600;
// Up to this many hours earn one diamond; longer absences one a whole hour.
constexpr int kOneDiamondHours = 2;

// Takes paid seconds, not the whole absence: 3600, the most RewardOfflineCheck passes, gives 1,
// and 7200 would give 2.
int DiamondsFor(int rewardTime) {
  const int hours = rewardTime % kSecondsPerDay / kSecondsPerHour;
  return hours < kOneDiamondHours ? 1 : hours;
}

bool Ready() { return RovDataManager::Instance().initFinish; }

// While the game is held (a box that only quits) the player is not away: a focus change then
// neither starts nor ends an absence.
bool Held(const Runtime& runtime) { return runtime.time().held(); }

}  // namespace

long long RovRewardOfflineMan::Now() const { return runtime().clock().Now().SecondsSinceEpoch(); }

// Grows only while the game clock lags behind the monotonic one. Leaving at 1000 s with 900 s of
// game time marks 100; coming back at 5000 s with 950 s reads 4050, so 3950 s were spent away.
double RovRewardOfflineMan::UnplayedSeconds() const {
  return runtime().monotonic().Seconds() - runtime().time().time();
}

std::optional<long long> RovRewardOfflineMan::StoredBegin() const {
  SettingsStore& store = runtime().store();
  if (!store.HasKey(kRewardOfflineBegin)) return std::nullopt;
  const std::string text = store.GetString(kRewardOfflineBegin);
  const std::optional<long long> stored = ParseNumber<long long>(text);
  if (!stored || *stored <= 0) {
    Log::Error("stored " + std::string(kRewardOfflineBegin) + " is not a moment: \"" + text + "\"");
    return std::nullopt;
  }
  return stored;
}

long long RovRewardOfflineMan::BeginAfter(long long moment) const {
  const std::optional<long long> stored = StoredBegin();
  return stored && *stored > moment ? *stored : moment;
}

void RovRewardOfflineMan::StoreBegin(long long moment) {
  const std::optional<long long> stored = StoredBegin();
  // Keeping the later moment means that a clock set back and then forward again cannot stretch the
  // absence.
  if (stored && *stored > moment) {
    Log::Warning("the clock is behind the last moment of leaving (" + std::to_string(*stored) + "), which is kept");
    rewardTimeBegin = *stored;
    return;
  }
  rewardTimeBegin = moment;
  runtime().store().SetString(kRewardOfflineBegin, std::to_string(moment));
}

void RovRewardOfflineMan::SetBeginTime() {
  // A waiting reward keeps the absence it pays for, so a kill before it is collected loses nothing.
  if (!Ready() || pending_) return;
  StoreBegin(Now());
  leftAt_ = UnplayedSeconds();
  Log::Info("离线开始的时间： " + std::to_string(rewardTimeBegin) + " " + runtime().clock().Now().Text());
}

std::optional<long long> RovRewardOfflineMan::Elapsed() {
  // A mark from this run takes precedence over the stored moment and is used up here, so one
  // absence is measured once.
  if (leftAt_) {
    const double away = UnplayedSeconds() - *leftAt_;
    leftAt_.reset();
    return static_cast<long long>(std::floor(away));
  }
  if (launchChecked_) return std::nullopt;
  launchChecked_ = true;
  const std::optional<long long> begin = StoredBegin();
  if (!begin) return std::nullopt;
  // Negative when the wall clock is behind the stored moment; the caller's free-time test then
  // turns it down.
  return Now() - *begin;
}

void RovRewardOfflineMan::RewardOfflineCheck() {
  if (pending_) return;
  RovDataManager& data = RovDataManager::Instance();
  const BigNumber output = data.board().TotalOutputSpeed();
  // Tested before Elapsed uses up its measurement, so a board without output leaves the absence
  // for a later check. The negated comparison also turns away a NaN.
  if (!(output.ToDouble() > 0.0)) {
    Log::Info("噜啦啦-离线收益--- ---" + output.ToText());
    return;
  }
  maxRewardTime = kMaxRewardTime;
  const std::optional<long long> elapsed = Elapsed();
  if (!elapsed) return;
  if (*elapsed <= kFreeSeconds) {
    Log::Info("离线时长不足");
    return;
  }
  // 1000 s away pay 400, and 5000 s pay 3600 rather than 4400. The minimum is taken in long long,
  // so a huge absence cannot overflow the int.
  const int rewardTime = static_cast<int>(std::min<long long>(*elapsed - kFreeSeconds, maxRewardTime));
  pending_ =
      OfflineReward{rewardTime, maxRewardTime, output * static_cast<double>(rewardTime), DiamondsFor(rewardTime)};
  data.screens().ShowOfflineUI(*pending_);
}

PurchaseResult RovRewardOfflineMan::CheckCollectReward() const {
  return pending_ ? PurchaseResult::Done() : PurchaseResult::Refused(PurchaseStatus::NothingDue, "");
}

PurchaseResult RovRewardOfflineMan::CollectReward(bool doubled) {
  if (const PurchaseResult check = CheckCollectReward(); !check.ok()) return check;
  const int times = doubled ? 2 : 1;
  PlayerData& player = *RovDataManager::Instance().playerData;
  const BigNumber gold = pending_->gold * static_cast<double>(times);
  const int diamonds = pending_->diamonds * times;
  const long long begin = BeginAfter(Now());
  // The payout and the new moment of leaving land together: a kill neither pays twice nor loses it.
  const bool committed = CommitBatch(runtime().store(), [&] {
    player.WriteGold(player.goldCount + gold, gold);
    player.WriteDiamond(player.diamondCount + static_cast<double>(diamonds));
    player.statistics.WriteOfflinePaid(pending_->rewardTime);
    runtime().store().SetString(kRewardOfflineBegin, std::to_string(begin));
  });
  if (!committed) return PurchaseResult::NotSaved();
  player.AddGold(gold, true);
  player.AddDiamond(diamonds, true);
  player.statistics.AddOfflinePaid(pending_->rewardTime);
  rewardTimeBegin = begin;
  pending_.reset();
  leftAt_.reset();
  return PurchaseResult::Done();
}

void RovRewardOfflineMan::OnApplicationFocus(bool focused) {
  if (!Ready() || Held(runtime())) return;
  if (focused) {
    RewardOfflineCheck();
    return;
  }
  SetBeginTime();
}

void RovRewardOfflineMan::OnApplicationPause(bool paused) {
  if (paused && !Held(runtime())) SetBeginTime();
}

void RovRewardOfflineMan::OnApplicationQuit() { SetBeginTime(); }

}  // namespace rovane
