/*
 * Opens the panel, moves it above its siblings, then sets its text.
 */
#include "framework/ui/LoadingPanel.h"

#include "engine/ui/Text.h"

namespace rovane {

void LoadingPanel::Show(const std::string& tip) {
  Show();
  SetAsLast();
  loadingTip->text = tip;
}

}  // namespace rovane
