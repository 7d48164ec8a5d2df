#include "game/wiring/SceneWiring.h"

#include "engine/core/GameObject.h"
#include "game/core/RovDataManager.h"
#include "game/wiring/SceneBoard.h"
#include "game/wiring/SceneScreens.h"
#include "game/wiring/SceneSound.h"

namespace rovane {

void SceneWiring::Wire(GameObject& object, RovDataManager& data) {
  data.SetBoard(object.AddComponent<SceneBoard>());
  data.SetScreens(object.AddComponent<SceneScreens>());
  data.SetSound(object.AddComponent<SceneSound>());
}

}  // namespace rovane
