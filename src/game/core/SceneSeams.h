#pragma once

#include "game/core/GameSeams.h"

namespace rovane {

// The seams as far as the game scene has the features: the board, its layout and the sound are
// reached through their scene singletons; screens and panels still do nothing.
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
  void PlayMusic(const std::string& name, bool loop, float volume) override;
  void PlayAudio(const std::string& name) override;
};

}  // namespace rovane
