#include "game/core/RovGameManager.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "engine/platform/WallClock.h"
#include "engine/store/SettingsStore.h"
#include "engine/store/StoreJournal.h"
#include "framework/localization/Localization.h"
#include "framework/util/Util.h"
#include "game/core/PlayerData.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/db/BoxDBData.h"

namespace rovane {

namespace {

constexpr float kMusicVolume = 1.0f;
constexpr float kFlyTipSeconds = 2.0f;

}  // namespace

void RovGameManager::InitGame() {
  RovDataManager& data = RovDataManager::Instance();
  data.sound().PlayMusic("BGM", true, kMusicVolume);
  data.InitDBData();
  data.InitPlayerData();
  data.initFinish = true;
  data.screens().InitUI();
  data.board().InitSlotPos();
  data.board().InitGamePlay();
  Log::Info("check time");
  data.offline().RewardOfflineCheck();
  RovTimeTick();
}

void RovGameManager::RovTimeTick() {
  Invoke([this] { RovTimeTick(); }, timeTick);
  RovDataManager& data = RovDataManager::Instance();
  data.screens().UpdateAllRedPoints();
  data.playerData->UpdateBonusTime();
  // Game time, which stands still while the application is paused.
  const double now = runtime().time().time();
  data.playerData->statistics.AddPlayTime(now - playTimeCountedAt_.value_or(now));
  playTimeCountedAt_ = now;
  // Ticks are a second apart: a crash or a killed process loses at most the platform's unsaved play.
  if (++ticksSinceSave_ >= StoreJournal::UnsavedPlaySeconds()) Save(Checkpoint::WhenDue);
}

void RovGameManager::SaveGame() { Save(Checkpoint::Always); }

void RovGameManager::Save(Checkpoint checkpoint) {
  ticksSinceSave_ = 0;
  RovDataManager& data = RovDataManager::Instance();
  PlayerData& player = *data.playerData;
  {
    // One transaction: the save lands whole or not at all.
    SettingsStore::Batch batch = runtime().store().BeginBatch();
    player.SaveGold();
    player.SaveDiamond();
    player.SaveSlotListInfo();
    RovAchievementManager::Instance().SaveAchValue();
    player.SaveBonusTime();
    player.statistics.Save();
  }
  SettingsStore& store = runtime().store();
  const std::optional<std::string> failure = store.LastBatchFailure();
  // A committed save is in the journal, which outlives a killed process; emptying it into the
  // database syncs the disk, so that a long run cannot fill the disk with the journal and a power
  // cut loses little. After a failed save this may give back the room the next one needs.
  std::string error;
  bool checkpointed = true;
  if (checkpoint == Checkpoint::Always || failure || lastSaveFailed_ || CheckpointDue()) {
    checkpointed = store.Checkpoint(error);
    lastCheckpointAt_ = runtime().monotonic().Seconds();
  }
  if (failure) {
    ReportSaveFailure(*failure);
    return;
  }
  lastSaveFailed_ = false;
  if (!checkpointed) Log::Error("SaveGame: " + error);
  Log::Info("******------save game------****** " + runtime().clock().Now().Text());
}

bool RovGameManager::CheckpointDue() const {
  return !lastCheckpointAt_ || runtime().monotonic().Seconds() - *lastCheckpointAt_ >= kAutoCheckpointSeconds;
}

void RovGameManager::ReportSaveFailure(const std::string& reason) {
  lastSaveFailed_ = true;
  Log::Error("SaveGame: the game could not be saved: " + reason);
  const long long now = runtime().clock().Now().SecondsSinceEpoch();
  if (lastFailureTipAt_ && now - *lastFailureTipAt_ < kSaveFailureTipSeconds) return;
  lastFailureTipAt_ = now;
  RovDataManager::Instance().screens().ShowFlyTip(Localization::Instance().GetFormatString(kSaveFailureTipKey, reason),
                                                  kFlyTipSeconds);
}

void RovGameManager::OnApplicationPause(bool paused) {
  if (paused && RovDataManager::Instance().initFinish) SaveGame();
}

void RovGameManager::OnApplicationFocus(bool focused) {
  Log::Info(std::string("on application focus ") + (focused ? "True" : "False"));
  if (!RovDataManager::Instance().initFinish) return;
  if (!focused) {
    SaveGame();
    return;
  }
  CancelInvoke();
  RovTimeTick();
}

void RovGameManager::OnApplicationQuit() {
  if (RovDataManager::Instance().initFinish) SaveGame();
}

int RovGameManager::GetRandomValueInArray(const std::vector<int>& intArray) {
  return Util::GetRandomValueInArray(intArray, runtime().random());
}

std::vector<int> RovGameManager::DrawBox(const BoxDBData& box) {
  const int special = runtime().random().Range(0, kSpecialDrawSlots);
  std::vector<int> runes;
  runes.reserve(kBoxDrawCount);
  for (int i = 0; i < kBoxDrawCount; ++i)
    runes.push_back(GetRandomValueInArray(i == special ? box.runeslist2 : box.runeslist1));
  return runes;
}

void RovGameManager::OpenBox(const BoxDBData& box, const std::vector<int>& runes) {
  RovDataManager& data = RovDataManager::Instance();
  for (const int runeId : runes) data.playerData->AddRunes(runeId, 1);
  data.playerData->AddTodayBoxCount(1);
  RovAchievementManager::Instance().AddAchValue(1, AchType::OpenLuckyBoxes);
  data.screens().ShowOpenBox(box, runes);
  data.screens().UpdateBoxCountRewardsIfShowing();
}

}  // namespace rovane
