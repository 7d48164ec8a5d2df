#pragma once

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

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
  Widget<GameObject> guide1{this, "guide1"};
  Widget<GameObject> guide2{this, "guide2"};
  Widget<Text> titleText{this, "titleText"};
  Widget<Text> guide1Text{this, "guide1Text"};
  Widget<Text> guide2Text{this, "guide2Text"};
  int curSelect = kMergePage;
};

}  // namespace rovane
