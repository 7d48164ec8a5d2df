#pragma once

#include "framework/ui/BasePanelV2.h"

namespace rovane {

class GameObject;
class Text;
class RovTabBtn;

// The guide: two illustrated help pages, merging and runes, chosen by two tabs.
class RovGuideUI : public BasePanelV2 {
 public:
  static constexpr int kMergePage = 1;
  static constexpr int kRunesPage = 2;

  void BtnEvent() override;
  // Opens on the merging page, above every other panel.
  void Show() override;
  void ShowGuide(int guide);
  void SelectPage(int page);

  RovTabBtn* btn1 = nullptr;
  RovTabBtn* btn2 = nullptr;
  GameObject* guide1 = nullptr;
  GameObject* guide2 = nullptr;
  Text* titleText = nullptr;
  Text* guide1Text = nullptr;
  Text* guide2Text = nullptr;
  int curSelect = kMergePage;
};

}  // namespace rovane
