#include "game/ui/RovMainUI.h"

#include "engine/core/Runtime.h"
#include "engine/log/Log.h"
#include "engine/platform/Random.h"
#include "game/board/RovGamePlay.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"

namespace rovane {

namespace {
constexpr int kChanceRoll = 100;
}

void RovMainUI::Show() {
  CancelInvoke();
  MainUITimeTick();
}

void RovMainUI::MainUITimeTick() {
  if (!CheckCreateNewItem()) curTime += updateTimeInterval;
  if (RovDataManager::Instance().playerData->IsBonus(BonusType::AutoMerge)) {
    autoMergeTime += updateTimeInterval;
    if (autoMergeTime >= kAutoMergeInterval) {
      RovGamePlay::Instance().AutoMerge();
      autoMergeTime = 0.0f;
    }
  }
  Invoke([this] { MainUITimeTick(); }, updateTimeInterval);
}

bool RovMainUI::CheckCreateNewItem() {
  const PlayerData& player = *RovDataManager::Instance().playerData;
  if (curTime < player.spawnTime) return false;
  RovGamePlay& board = RovGamePlay::Instance();
  if (!board.CreateNewItem()) return true;
  curTime = 0.0f;
  if (player.IsBonus(BonusType::DoubleItem)) {
    board.CreateNewItem();
  } else if (player.doubleForgeChance > 0.0f) {
    const int roll = runtime().random().Range(0, kChanceRoll);
    if (player.doubleForgeChance > static_cast<float>(roll) && board.CreateNewItem()) Log::Info("double!!!");
  }
  return true;
}

}  // namespace rovane
