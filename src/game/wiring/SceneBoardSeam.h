#pragma once

#include "engine/core/Component.h"
#include "game/core/BoardSeam.h"

namespace rovane {

// The board seam over the scene's slot layout and board.
class SceneBoardSeam : public Component, public BoardSeam {
 public:
  void InitSlotPos() override;
  void InitGamePlay() override;
  bool IsBoardBuilt() const override;
  std::optional<std::string> GetSlotInfoStr() const override;
  void UpgradeLowLevelEquipment() override;
  void UpdateAllEquipItemsOutSpeed() override;
  void NextLevel() override;
  void Prestige() override;
  BigNumber TotalOutputSpeed() const override;
  void OnSlotProfitChanged(PlayerSlotInfoData& slot) override;
};

}  // namespace rovane
