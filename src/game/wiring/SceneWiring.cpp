/*
 * Creates the scene adapters as components of one object and hands each to the manager or board
 * that calls through it. Until Wire has run, those callers do not have these adapters.
 */
#include "game/wiring/SceneWiring.h"

#include "engine/core/GameObject.h"
#include "game/board/RovGamePlay.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/ui/RovMainUI.h"
#include "game/ui/RovUIManager.h"
#include "game/wiring/SceneBoard.h"
#include "game/wiring/SceneBonusPanel.h"
#include "game/wiring/SceneDocuments.h"
#include "game/wiring/SceneRewardedAds.h"
#include "game/wiring/SceneScreens.h"
#include "game/wiring/SceneSlotPanel.h"
#include "game/wiring/SceneSound.h"

namespace rovane {

// Each call adds a fresh set of components, so a second call on the same object would leave the
// earlier adapters attached beside the new ones.
void SceneWiring::Wire(GameObject& object, RovDataManager& data, RovGamePlay& board, RovMainUI& mainScreen) {
  data.SetBoard(object.AddComponent<SceneBoard>());
  data.SetScreens(object.AddComponent<SceneScreens>());
  data.SetSound(object.AddComponent<SceneSound>());
  board.SetScreen(mainScreen);
  board.SetSlotPanel(object.AddComponent<SceneSlotPanel>());
  RovUIManager::Instance().SetRewardedAds(object.AddComponent<SceneRewardedAds>());
  RovUIManager::Instance().SetBonusPanel(object.AddComponent<SceneBonusPanel>());
  RovUIManager::Instance().SetDocuments(object.AddComponent<SceneDocuments>());
  // Unlike the adapters above, this one is an existing shared instance, so its lifetime is not
  // tied to the object.
  data.SetOffline(RovRewardOfflineMan::Instance());
}

}  // namespace rovane
