#include "game/core/AchievementPlayerData.h"

#include "engine/log/Log.h"
#include "engine/store/SettingsStore.h"
#include "game/core/PlayerData.h"
#include "game/core/PlayerKeys.h"
#include "game/core/StoredAmount.h"
#include "game/db/GameTables.h"

namespace rovane {

namespace {
constexpr std::string_view kDefaultCounter = "0";
}

void AchievementPlayerData::InitPlayerAchData(AchType aType) {
  achType = aType;
  valueAchCur = StoredAmount::Load(*context_.store, PlayerKeys::AchCurValue(aType), kDefaultCounter);
  achCurLevel = context_.store->GetInt(PlayerKeys::AchCurLevel(aType), 1);
  achGetRewardLevel = context_.store->GetInt(PlayerKeys::AchRewardLevel(aType), 0);
  // The row depends on the level and type loaded above, and the state on the row's target, so this
  // order matters.
  UpdateAchData();
  UpdateAchState();
}

const AchievementDBData* AchievementPlayerData::RowOf(int level) const {
  const GameTables& tables = *context_.tables;
  if (const AchievementDBData* row = tables.GetAchievementDBData(level, achType)) return row;
  const AchievementDBData* first = tables.GetAchievementDBData(1, achType);
  return first != nullptr ? tables.GetAchievementDBData(first->maxlevel, achType) : nullptr;
}

void AchievementPlayerData::UpdateAchData() {
  dataBase = RowOf(achCurLevel);
  if (dataBase == nullptr) {
    Log::Error("dataBase is null ach level :" + std::to_string(achCurLevel) +
               " achType:" + std::string(EnumName(achType)));
    return;
  }
  valueAchReward = BigNumber::Parse(dataBase->rewardcount);
  valueAchTarget = BigNumber::Parse(dataBase->targetvalue);
  achMaxLevel = dataBase->maxlevel;
}

void AchievementPlayerData::UpdateAchState() {
  // Without a row there is no target to reach nor a reward to pay: nothing is left to do.
  if (dataBase == nullptr) {
    achState = AchState::Finish;
    return;
  }
  if (achGetRewardLevel < achCurLevel) {
    // With level 2 claimed and level 3 current, a counter of 40 against a target of 50 gives None,
    // and 50 gives CanGetReward.
    achState = valueAchCur < valueAchTarget ? AchState::None : AchState::CanGetReward;
  } else if (achGetRewardLevel == achCurLevel) {
    achState = AchState::Finish;
  }
}

void AchievementPlayerData::SaveCurAchValue() {
  StoredAmount::Save(*context_.store, PlayerKeys::AchCurValue(achType), valueAchCur);
}

void AchievementPlayerData::AddCurAchValue(int value) { AddCurAchValue(BigNumber(static_cast<double>(value))); }

void AchievementPlayerData::AddCurAchValue(const BigNumber& value) {
  // Changes memory only; SaveCurAchValue writes the counter.
  valueAchCur = valueAchCur + value;
  UpdateAchState();
}

void AchievementPlayerData::WriteReward() const {
  SettingsStore& store = *context_.store;
  store.SetInt(PlayerKeys::AchRewardLevel(achType), achCurLevel);
  if (achCurLevel >= achMaxLevel) return;
  store.SetInt(PlayerKeys::AchCurLevel(achType), achCurLevel + 1);
  const AchievementDBData* next = RowOf(achCurLevel + 1);
  const bool reset = next != nullptr && next->achcountmethod == AchCountMethod::Reset;
  StoredAmount::Save(store, PlayerKeys::AchCurValue(achType), reset ? BigNumber::zero() : valueAchCur);
}

bool AchievementPlayerData::GetAchReward() {
  if (achState != AchState::CanGetReward) return false;
  profile_->AddDiamond(valueAchReward, true);
  achGetRewardLevel = achCurLevel;
  context_.store->SetInt(PlayerKeys::AchRewardLevel(achType), achGetRewardLevel);
  // At the last level achCurLevel stays put, so it equals the claimed level and the state becomes
  // Finish.
  if (achCurLevel < achMaxLevel) {
    achCurLevel += 1;
    context_.store->SetInt(PlayerKeys::AchCurLevel(achType), achCurLevel);
    UpdateAchData();
    // Without Reset the counter carries over, so the next level may be claimable at once.
    if (dataBase != nullptr && dataBase->achcountmethod == AchCountMethod::Reset) valueAchCur = BigNumber::zero();
    SaveCurAchValue();
  }
  UpdateAchState();
  return true;
}

}  // namespace rovane
