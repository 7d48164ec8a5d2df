#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/core/BigNumber.h"
#include "game/core/GameEnums.h"

namespace rovane {

struct BoxDBData;
class EquipmentItem;
class PlayerSlotInfoData;
class SlotItem;

// Where the profile and the managers reach features that are not part of the game core: the
// board, the screens, the panels, sound and the offline check. Each call does nothing until the
// feature is wired in, so the core runs (and is tested) on its own, headless.
class GameSeams {
 public:
  virtual ~GameSeams() = default;

  // Board.
  virtual void InitSlotPos() {}
  virtual void InitGamePlay() {}
  virtual bool IsBoardBuilt() const { return false; }
  // The board's contents as a board string; nothing while no board exists, and the contents
  // loaded at start then stand for it.
  virtual std::optional<std::string> GetSlotInfoStr() const { return std::nullopt; }
  virtual void UpgradeLowLevelEquipment() {}
  virtual void UpdateAllEquipItemsOutSpeed() {}
  virtual BigNumber TotalOutputSpeed() const { return BigNumber::zero(); }
  // A Profit rune went into or out of a slot.
  virtual void OnSlotProfitChanged(PlayerSlotInfoData& /*slot*/) {}

  // Screens and panels.
  virtual void InitUI() {}
  virtual void UpdateGoldCount() {}
  virtual void UpdateDiamondCount() {}
  virtual void ShowBonusCD() {}
  virtual void HideBonusCD() {}
  virtual void HideBonusBtn() {}
  virtual void UpdateBonusTime() {}
  virtual void ShowFlyTip(const std::string& /*tip*/, float /*seconds*/) {}
  virtual void ShowNewEquipment(int /*equipmentId*/) {}
  virtual void ShowOpenBox(const BoxDBData& /*box*/, const std::vector<int>& /*runeIds*/) {}
  virtual void UpdateBoxCountRewardsIfShowing() {}
  virtual void UpdateAllRedPoints() {}
  // The player tapped a slot: its panel, with the piece standing there if any.
  virtual void OpenSlotUI(PlayerSlotInfoData& /*record*/, SlotItem& /*slot*/, EquipmentItem* /*piece*/) {}

  // The timed-bonus panel, offering `bonus`.
  virtual void ShowBonusPanel(BonusType /*bonus*/) {}
  // A rewarded advertisement; `onRewarded` runs at most once, only when the reward is earned.
  virtual void ShowRewardVideo(std::function<void()> /*onRewarded*/) {}

  // Offline earnings.
  virtual void RewardOfflineCheck() {}

  // Sound.
  virtual void PlayMusic(const std::string& /*name*/, bool /*loop*/, float /*volume*/) {}
  virtual void PlayAudio(const std::string& /*name*/) {}
};

}  // namespace rovane
