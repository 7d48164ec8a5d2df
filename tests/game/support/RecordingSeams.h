/*
 * One object takes the place of the four interfaces through which the game reaches its board,
 * screens, sound and offline reward, and does none of their work. Many calls append their name to
 * the shared `calls`, in the order they arrive, so that one list shows the order between a sound
 * and a screen. Calls whose argument matters go to lists of their own, and the rest do nothing.
 * Nothing here empties the lists, so they carry on over a `Restart` of the harness that holds the
 * object.
 */
#pragma once

#include <string>
#include <vector>

#include "game/core/BoardSeam.h"
#include "game/core/OfflineReward.h"
#include "game/core/OfflineSeam.h"
#include "game/core/ScreenSeam.h"
#include "game/core/SoundSeam.h"
#include "game/db/BoxDBData.h"

namespace rovane {

// Seams that remember what the game asked of the features above it.
class RecordingSeams : public BoardSeam, public ScreenSeam, public SoundSeam, public OfflineSeam {
 public:
  void InitSlotPos() override { calls.push_back("InitSlotPos"); }
  void InitGamePlay() override { calls.push_back("InitGamePlay"); }
  // Stays false even after `InitSlotPos` or `InitGamePlay` has been recorded.
  bool IsBoardBuilt() const override { return false; }
  std::optional<std::string> GetSlotInfoStr() const override { return std::nullopt; }
  void UpgradeLowLevelEquipment() override {}
  // Counted rather than logged, so these calls do not appear between the entries of `calls`.
  void UpdateAllEquipItemsOutSpeed() override { ++outputRecomputes; }
  // The prefix is part of the recorded text: an expectation has to say "board NextLevel".
  void NextLevel() override { calls.push_back("board NextLevel"); }
  void Prestige() override { calls.push_back("board Prestige"); }
  BigNumber TotalOutputSpeed() const override { return totalOutputSpeed; }
  void OnSlotProfitChanged(PlayerSlotInfoData&) override {}

  void InitUI() override { calls.push_back("InitUI"); }
  void UpdateGoldCount() override {}
  void UpdateDiamondCount() override {}
  void ShowBonusCD() override { calls.push_back("ShowBonusCD"); }
  void HideBonusCD() override { calls.push_back("HideBonusCD"); }
  void HideBonusBtn() override { calls.push_back("HideBonusBtn"); }
  void UpdateBonusTime() override {}
  void ShowFlyTip(const std::string& tip, float) override { flyTips.push_back(tip); }
  void ShowNewEquipment(int id) override { newEquipment.push_back(id); }
  void ShowOpenBox(const BoxDBData& box, const std::vector<int>& runeIds) override {
    // Both lists grow by one for each box, so entry i of `drawnRunes` belongs to the box id at
    // entry i of `openedBoxes`.
    openedBoxes.push_back(box.id);
    drawnRunes.push_back(runeIds);
  }
  void UpdateBoxCountRewardsIfShowing() override {}
  void UpdateAllRedPoints() override { calls.push_back("UpdateAllRedPoints"); }
  void ShowOfflineUI(const OfflineReward& reward) override { offlineRewards.push_back(reward); }

  void PlayMusic(const std::string& name, bool, float) override { calls.push_back("PlayMusic " + name); }
  void PlayAudio(const std::string& name) override { calls.push_back("PlayAudio " + name); }

  void RewardOfflineCheck() override { calls.push_back("RewardOfflineCheck"); }

  std::vector<std::string> calls;
  std::vector<std::string> flyTips;
  std::vector<int> newEquipment;
  std::vector<int> openedBoxes;
  std::vector<std::vector<int>> drawnRunes;
  std::vector<OfflineReward> offlineRewards;
  int outputRecomputes = 0;
  // A test sets this to choose what `TotalOutputSpeed` answers.
  BigNumber totalOutputSpeed;
};

}  // namespace rovane
