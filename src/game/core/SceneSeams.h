#pragma once

#include "game/core/GameSeams.h"

namespace rovane {

// The seams as far as the game scene has the features: the board, its layout, the main screen,
// the fly tips and the sound are reached through the scene; panels still to come do nothing.
class SceneSeams : public GameSeams {
 public:
  void InitSlotPos() override;
  void InitGamePlay() override;
  bool IsBoardBuilt() const override;
  std::optional<std::string> GetSlotInfoStr() const override;
  void UpgradeLowLevelEquipment() override;
  void UpdateAllEquipItemsOutSpeed() override;
  BigNumber TotalOutputSpeed() const override;
  void OnSlotProfitChanged(PlayerSlotInfoData& slot) override;
  void InitUI() override;
  void UpdateGoldCount() override;
  void UpdateDiamondCount() override;
  void ShowBonusCD() override;
  void HideBonusCD() override;
  void HideBonusBtn() override;
  void UpdateBonusTime() override;
  void ShowFlyTip(const std::string& tip, float seconds) override;
  void PlayMusic(const std::string& name, bool loop, float volume) override;
  void PlayAudio(const std::string& name) override;
};

}  // namespace rovane
