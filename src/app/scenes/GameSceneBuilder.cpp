#include "app/scenes/GameSceneBuilder.h"

#include "engine/core/Runtime.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovGameManager.h"
#include "game/gameplay/SlotPosCtrl.h"

namespace rovane {

namespace {
constexpr const char* kGameSceneName = "Game";
}

void GameSceneBuilder::Build(Runtime& runtime, GameTables tables, GameSeams* seams) {
  Scene& scene = runtime.LoadScene(kGameSceneName);
  auto& data = scene.CreateObject("RovDataManager").AddComponent<RovDataManager>();
  data.SetTables(std::move(tables));
  if (seams != nullptr) data.SetSeams(*seams);
  scene.CreateObject("RovAchievementManager").AddComponent<RovAchievementManager>();
  scene.CreateObject("SlotPosCtrl").AddComponent<SlotPosCtrl>();
  scene.CreateObject("RovGameManager").AddComponent<RovGameManager>();
}

}  // namespace rovane
