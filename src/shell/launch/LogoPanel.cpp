#include "shell/launch/LogoPanel.h"

#include <utility>

#include "engine/ui/Button.h"

namespace rovane {

void LogoPanel::Start() {
  if (touch != nullptr) touch->onClick.Subscribe([this] { LoadGameScene(); });
  Invoke([this] { LoadGameScene(); }, logoDurTime);
}

void LogoPanel::LoadGameScene() {
  if (std::exchange(loaded_, true)) return;
  if (NextScene) NextScene();
}

}  // namespace rovane
