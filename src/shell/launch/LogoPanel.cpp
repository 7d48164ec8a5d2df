/*
 * Waits logoDurTime seconds, then calls NextScene if it is set.
 */
#include "shell/launch/LogoPanel.h"

namespace rovane {

void LogoPanel::Start() {
  Invoke([this] { LoadGameScene(); }, logoDurTime);
}

void LogoPanel::LoadGameScene() {
  if (NextScene) NextScene();
}

}  // namespace rovane
