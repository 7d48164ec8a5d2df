#pragma once

#include <optional>
#include <string>

#include "game/base/BigNumber.h"
#include "game/core/Seam.h"

namespace rovane {

class PlayerSlotInfoData;

// The board as the profile and the managers see it: its layout, its pieces and what they pay.
class BoardSeam : public Seam {
 public:
  virtual void InitSlotPos() { NotWired(kName, "InitSlotPos"); }
  virtual void InitGamePlay() { NotWired(kName, "InitGamePlay"); }
  virtual bool IsBoardBuilt() const {
    NotWired(kName, "IsBoardBuilt");
    return false;
  }
  // The board's contents as a board string; nothing while no board exists, and the contents loaded
  // at start then stand for it.
  virtual std::optional<std::string> GetSlotInfoStr() const {
    NotWired(kName, "GetSlotInfoStr");
    return std::nullopt;
  }
  virtual void UpgradeLowLevelEquipment() { NotWired(kName, "UpgradeLowLevelEquipment"); }
  virtual void UpdateAllEquipItemsOutSpeed() { NotWired(kName, "UpdateAllEquipItemsOutSpeed"); }
  virtual BigNumber TotalOutputSpeed() const {
    NotWired(kName, "TotalOutputSpeed");
    return BigNumber::zero();
  }
  // Every piece leaves the board and the empty slots take the colour of the new equipment.
  virtual void NextLevel() { NotWired(kName, "NextLevel"); }
  // As NextLevel, and the rebirth is counted.
  virtual void Prestige() { NotWired(kName, "Prestige"); }
  // A Profit rune went into or out of a slot.
  virtual void OnSlotProfitChanged(PlayerSlotInfoData& /*slot*/) { NotWired(kName, "OnSlotProfitChanged"); }

 private:
  static constexpr const char* kName = "board";
};

}  // namespace rovane
