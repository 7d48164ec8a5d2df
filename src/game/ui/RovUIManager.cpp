#include "game/ui/RovUIManager.h"

#include "engine/ui/RectTransform.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/ui/boardscreen/RovMainUI.h"

namespace rovane {

void RovUIManager::InitUI() {
  mainUI->Show();
  UpdateTopUIRoot(RovDataManager::Instance().playerData->uiTopPosY);
}

void RovUIManager::UpdateTopUIRoot(int topPos) {
  // Sets the upper-right corner's offset from its anchor and keeps the lower-left one.
  RectTransform& root = *rovUIRootTsf;
  const Vector3 offsetMin = root.anchoredPosition - Vector3::Scale(root.sizeDelta, root.pivot);
  const Vector3 offsetMax{0.0f, static_cast<float>(-topPos), 0.0f};
  root.sizeDelta = offsetMax - offsetMin;
  root.anchoredPosition = offsetMin + Vector3::Scale(root.sizeDelta, root.pivot);
}

}  // namespace rovane
