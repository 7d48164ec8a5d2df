#pragma once

#include <string>

#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Text;

// The shared waiting panel shown over everything during a network request; closed with Hide().
class LoadingPanel : public BasePanelUI {
 public:
  LoadingPanel() : BasePanelUI("LoadingRoot") {}

  Widget<Text> loadingTip{this, "loadingTip"};

  using BasePanelUI::Show;
  void Show(const std::string& tip);
};

}  // namespace rovane
