#include "game/wiring/SceneWiring.h"

#include "engine/core/GameObject.h"
#include "game/board/RovGamePlay.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovRewardOfflineMan.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "game/wiring/SceneBoardSeam.h"
#include "game/wiring/SceneBonusPanelSeam.h"
#include "game/wiring/SceneDocumentSeam.h"
#include "game/wiring/SceneRewardedAdSeam.h"
#include "game/wiring/SceneScreenSeam.h"
#include "game/wiring/SceneSlotPanelSeam.h"
#include "game/wiring/SceneSoundSeam.h"

namespace rovane {

void SceneWiring::Wire(GameObject& object, RovDataManager& data, RovGamePlay& board, RovMainUI& mainScreen) {
  data.SetBoard(object.AddComponent<SceneBoardSeam>());
  data.SetScreens(object.AddComponent<SceneScreenSeam>());
  data.SetSound(object.AddComponent<SceneSoundSeam>());
  board.SetScreen(mainScreen);
  board.SetSlotPanel(object.AddComponent<SceneSlotPanelSeam>());
  RovUIManager::Instance().SetRewardedAds(object.AddComponent<SceneRewardedAdSeam>());
  RovUIManager::Instance().SetBonusPanel(object.AddComponent<SceneBonusPanelSeam>());
  RovUIManager::Instance().SetDocuments(object.AddComponent<SceneDocumentSeam>());
  data.SetOffline(RovRewardOfflineMan::Instance());
}

}  // namespace rovane
