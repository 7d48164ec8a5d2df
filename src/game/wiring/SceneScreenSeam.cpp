#include "game/wiring/SceneScreenSeam.h"

#include "framework/ui/UIManager.h"
#include "game/core/RovRedPontManager.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "game/ui/collection/RovNewEquipmentUI.h"
#include "game/ui/progression/RovBoxUI.h"
#include "game/ui/progression/RovOpenBoxUI.h"
#include "game/ui/rewards/RovOfflineUI.h"

namespace rovane {

namespace {

// The main screen reacts to the profile once the scene has one.
template <typename Action>
void OnMainScreen(Action action) {
  if (RovMainUI* screen = RovUIManager::Instance().mainUI) action(*screen);
}

}  // namespace

void SceneScreenSeam::InitUI() { RovUIManager::Instance().InitUI(); }

void SceneScreenSeam::UpdateGoldCount() {
  OnMainScreen([](RovMainUI& ui) { ui.GoldChanged(); });
}

void SceneScreenSeam::UpdateDiamondCount() {
  OnMainScreen([](RovMainUI& ui) { ui.UpdateDiamondCount(); });
}

void SceneScreenSeam::ShowBonusCD() {
  OnMainScreen([](RovMainUI& ui) { ui.ShowBonusCD(); });
}

void SceneScreenSeam::HideBonusCD() {
  OnMainScreen([](RovMainUI& ui) { ui.HideBonusCD(); });
}

void SceneScreenSeam::HideBonusBtn() {
  OnMainScreen([](RovMainUI& ui) { ui.HideBonusBtn(); });
}

void SceneScreenSeam::UpdateBonusTime() {
  OnMainScreen([](RovMainUI& ui) { ui.UpdateBonusTime(); });
}

void SceneScreenSeam::ShowFlyTip(const std::string& tip, float seconds) {
  UIManager::Instance().ShowFlyTip(tip, seconds);
}

void SceneScreenSeam::ShowOpenBox(const BoxDBData& box, const std::vector<int>& runeIds) {
  if (RovOpenBoxUI* panel = RovUIManager::Instance().openBoxUI) {
    panel->Show(box, runeIds);
    return;
  }
  ScreenSeam::ShowOpenBox(box, runeIds);
}

void SceneScreenSeam::UpdateBoxCountRewardsIfShowing() {
  auto* panel = dynamic_cast<RovBoxUI*>(RovUIManager::Instance().boxUI);
  if (panel != nullptr && panel->IsShow()) panel->UpdateCountRewardItems();
}

void SceneScreenSeam::ShowNewEquipment(int equipmentId) {
  if (auto* panel = dynamic_cast<RovNewEquipmentUI*>(RovUIManager::Instance().newEquipUI)) {
    panel->Show(equipmentId);
    return;
  }
  ScreenSeam::ShowNewEquipment(equipmentId);
}

void SceneScreenSeam::UpdateAllRedPoints() { RovRedPontManager::Instance().UpdateAll(); }

void SceneScreenSeam::ShowOfflineUI(const OfflineReward& reward) {
  if (RovOfflineUI* panel = RovUIManager::Instance().offlineUI) {
    panel->Show(reward);
    return;
  }
  ScreenSeam::ShowOfflineUI(reward);
}

}  // namespace rovane
