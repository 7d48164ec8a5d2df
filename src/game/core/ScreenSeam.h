/*
 * Gives each screen operation a default body that only reports the call through NotWired, so an
 * implementation can override just the screens it has and callers need no null checks.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/Seam.h"

namespace rovane {

// Declared only, since the signatures below take them by reference; an override that reads their
// fields needs the full definitions.
struct BoxDBData;
struct OfflineReward;

// The screens and panels the profile and the managers refresh or open.
class ScreenSeam : public Seam {
 public:
  virtual void InitUI() { NotWired(kName, "InitUI"); }
  virtual void UpdateGoldCount() { NotWired(kName, "UpdateGoldCount"); }
  virtual void UpdateDiamondCount() { NotWired(kName, "UpdateDiamondCount"); }
  virtual void ShowBonusCD() { NotWired(kName, "ShowBonusCD"); }
  virtual void HideBonusCD() { NotWired(kName, "HideBonusCD"); }
  virtual void HideBonusBtn() { NotWired(kName, "HideBonusBtn"); }
  virtual void UpdateBonusTime() { NotWired(kName, "UpdateBonusTime"); }
  virtual void ShowFlyTip(const std::string& /*tip*/, float /*seconds*/) { NotWired(kName, "ShowFlyTip"); }
  virtual void ShowNewEquipment(int /*equipmentId*/) { NotWired(kName, "ShowNewEquipment"); }
  // RovGameManager passes a local list of runes, so an override that shows them after returning
  // must copy them.
  virtual void ShowOpenBox(const BoxDBData& /*box*/, const std::vector<int>& /*runeIds*/) {
    NotWired(kName, "ShowOpenBox");
  }
  virtual void UpdateBoxCountRewardsIfShowing() { NotWired(kName, "UpdateBoxCountRewardsIfShowing"); }
  virtual void UpdateAllRedPoints() { NotWired(kName, "UpdateAllRedPoints"); }
  // The reference is to the pending reward itself, which CollectReward clears; showing it beyond
  // that needs a copy.
  virtual void ShowOfflineUI(const OfflineReward& /*reward*/) { NotWired(kName, "ShowOfflineUI"); }

 private:
  static constexpr const char* kName = "screens";
};

}  // namespace rovane
