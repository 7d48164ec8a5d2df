#pragma once

#include <string>
#include <vector>

#include "game/core/GameSeams.h"
#include "game/db/BoxDBData.h"

namespace rovane {

// Seams that remember what the game asked of the rest of the app.
class RecordingSeams : public GameSeams {
 public:
  void InitSlotPos() override { calls.push_back("InitSlotPos"); }
  void InitGamePlay() override { calls.push_back("InitGamePlay"); }
  void InitUI() override { calls.push_back("InitUI"); }
  void RewardOfflineCheck() override { calls.push_back("RewardOfflineCheck"); }
  void UpdateAllRedPoints() override { calls.push_back("UpdateAllRedPoints"); }
  void PlayMusic(const std::string& name, bool, float) override { calls.push_back("PlayMusic " + name); }
  void PlayAudio(const std::string& name) override { calls.push_back("PlayAudio " + name); }
  void ShowFlyTip(const std::string& tip, float) override { flyTips.push_back(tip); }
  void ShowNewEquipment(int id) override { newEquipment.push_back(id); }
  void ShowBonusCD() override { calls.push_back("ShowBonusCD"); }
  void HideBonusCD() override { calls.push_back("HideBonusCD"); }
  void HideBonusBtn() override { calls.push_back("HideBonusBtn"); }
  void UpdateAllEquipItemsOutSpeed() override { ++outputRecomputes; }
  void ShowOpenBox(const BoxDBData& box, const std::vector<int>& runeIds) override {
    openedBoxes.push_back(box.id);
    drawnRunes.push_back(runeIds);
  }
  BigNumber TotalOutputSpeed() const override { return totalOutputSpeed; }

  std::vector<std::string> calls;
  std::vector<std::string> flyTips;
  std::vector<int> newEquipment;
  std::vector<int> openedBoxes;
  std::vector<std::vector<int>> drawnRunes;
  int outputRecomputes = 0;
  BigNumber totalOutputSpeed;
};

}  // namespace rovane
