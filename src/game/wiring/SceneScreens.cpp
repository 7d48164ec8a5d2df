/*
 * Carries the game core's screen requests to the panels registered in RovUIManager, looked up anew
 * on each call. Main screen updates are dropped while there is no main screen, whereas the box,
 * new equipment and offline requests fall back to the base seam when their panel is missing. Fly
 * tips and red points go to their own managers.
 */
#include "game/wiring/SceneScreens.h"

#include "framework/ui/UIManager.h"
#include "game/core/RovRedPontManager.h"
#include "game/ui/RovBoxUI.h"
#include "game/ui/RovMainUI.h"
#include "game/ui/RovNewEquipmentUI.h"
#include "game/ui/RovOfflineUI.h"
#include "game/ui/RovOpenBoxUI.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

// The main screen reacts to the profile once the scene has one.
template <typename Action>
void OnMainScreen(Action action) {
  // Dropping the action here lets profile changes arrive before the main screen is registered.
  if (RovMainUI* screen = RovUIManager::Instance().mainUI) action(*screen);
}

}  // namespace

void SceneScreens::InitUI() { RovUIManager::Instance().InitUI(); }

void SceneScreens::UpdateGoldCount() {
  OnMainScreen([](RovMainUI& ui) { ui.GoldChanged(); });
}

void SceneScreens::UpdateDiamondCount() {
  OnMainScreen([](RovMainUI& ui) { ui.UpdateDiamondCount(); });
}

void SceneScreens::ShowBonusCD() {
  OnMainScreen([](RovMainUI& ui) { ui.ShowBonusCD(); });
}

void SceneScreens::HideBonusCD() {
  OnMainScreen([](RovMainUI& ui) { ui.HideBonusCD(); });
}

void SceneScreens::HideBonusBtn() {
  OnMainScreen([](RovMainUI& ui) { ui.HideBonusBtn(); });
}

void SceneScreens::UpdateBonusTime() {
  OnMainScreen([](RovMainUI& ui) { ui.UpdateBonusTime(); });
}

void SceneScreens::ShowFlyTip(const std::string& tip, float seconds) { UIManager::Instance().ShowFlyTip(tip, seconds); }

void SceneScreens::ShowOpenBox(const BoxDBData& box, const std::vector<int>& runeIds) {
  if (RovOpenBoxUI* panel = RovUIManager::Instance().openBoxUI) {
    panel->Show(box, runeIds);
    return;
  }
  // Reached only without a panel; the early return above keeps a shown box from also running the
  // base version.
  ScreenSeam::ShowOpenBox(box, runeIds);
}

void SceneScreens::UpdateBoxCountRewardsIfShowing() {
  // The cast gives null both for an unset panel and for one of another type, so the single test
  // below covers both.
  auto* panel = dynamic_cast<RovBoxUI*>(RovUIManager::Instance().boxUI);
  if (panel != nullptr && panel->IsShow()) panel->UpdateCountRewardItems();
}

void SceneScreens::ShowNewEquipment(int equipmentId) {
  // A panel of another type counts as missing and takes the fallback below.
  if (auto* panel = dynamic_cast<RovNewEquipmentUI*>(RovUIManager::Instance().newEquipUI)) {
    panel->Show(equipmentId);
    return;
  }
  ScreenSeam::ShowNewEquipment(equipmentId);
}

void SceneScreens::UpdateAllRedPoints() { RovRedPontManager::Instance().UpdateAll(); }

void SceneScreens::ShowOfflineUI(const OfflineReward& reward) {
  if (RovOfflineUI* panel = RovUIManager::Instance().offlineUI) {
    panel->Show(reward);
    return;
  }
  ScreenSeam::ShowOfflineUI(reward);
}

}  // namespace rovane
