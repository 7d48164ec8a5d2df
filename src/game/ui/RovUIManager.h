#pragma once

#include "engine/core/Singleton.h"
#include "game/ui/RewardedAdSeam.h"
#include "game/ui/rewards/BonusPanelSeam.h"
#include "game/ui/settings/DocumentSeam.h"

namespace rovane {

class BasePanelUI;
class BasePanelV2;
class RectTransform;
class RovBonusUI;
class RovMainUI;
class RovOfflineUI;
class RovOpenBoxUI;
class RovQDUI;
class RovRunesInfoUI;
class RovRunesUI;
class RovSlotUI;

// The registry of the game's panels and the holder of the game UI's root rectangle. Panels that
// are not built yet stay empty; the buttons that open them then do nothing.
class RovUIManager : public Singleton<RovUIManager> {
 public:
  // Shows the main screen and applies the stored top offset.
  void InitUI();
  // Moves the top edge of the game UI `topPos` canvas units down (notches, camera cut-outs).
  void UpdateTopUIRoot(int topPos);

  // The bonus panel and the rewarded advertisements the screens open, once the scene wires them in.
  void SetBonusPanel(BonusPanelSeam& seam) { bonusPanel_ = &seam; }
  void SetRewardedAds(RewardedAdSeam& seam) { rewardedAds_ = &seam; }
  void SetDocuments(DocumentSeam& seam) { documents_ = &seam; }
  BonusPanelSeam& bonusPanel() const { return *bonusPanel_; }
  RewardedAdSeam& rewardedAds() const { return *rewardedAds_; }
  DocumentSeam& documents() const { return *documents_; }

  RectTransform* rovUIRootTsf = nullptr;
  RovQDUI* qdUI = nullptr;
  BasePanelV2* guideUI = nullptr;
  RovMainUI* mainUI = nullptr;
  BasePanelV2* upgradeUi = nullptr;
  BasePanelV2* newEquipUI = nullptr;
  BasePanelV2* levelUI = nullptr;
  BasePanelV2* handBookUI = nullptr;
  BasePanelV2* levelInfoUI = nullptr;
  BasePanelV2* bagUI = nullptr;
  BasePanelV2* jobUI = nullptr;
  BasePanelV2* settingUI = nullptr;
  RovOfflineUI* offlineUI = nullptr;
  BasePanelV2* achUI = nullptr;
  RovSlotUI* slotUI = nullptr;
  RovRunesUI* runesUI = nullptr;
  RovRunesInfoUI* runesInfoUI = nullptr;
  BasePanelV2* dailyRewardUI = nullptr;
  BasePanelV2* getUI = nullptr;
  RovOpenBoxUI* openBoxUI = nullptr;
  BasePanelV2* boxUI = nullptr;
  BasePanelV2* prestigeUI = nullptr;
  RovBonusUI* bonusUI = nullptr;

 private:
  BonusPanelSeam unwiredBonusPanel_;
  RewardedAdSeam unwiredRewardedAds_;
  BonusPanelSeam* bonusPanel_ = &unwiredBonusPanel_;
  RewardedAdSeam* rewardedAds_ = &unwiredRewardedAds_;
  DocumentSeam unwiredDocuments_;
  DocumentSeam* documents_ = &unwiredDocuments_;
};

}  // namespace rovane
