#pragma once

#include <vector>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Image;
class Text;
class RovBoxRuneItem;
struct BoxDBData;

// Shows what a lucky box gave: its rarity and the six runes drawn. The runes were credited by the
// box as it opened; this panel only shows them.
class RovOpenBoxUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  using BasePanelV2::Show;
  void Show(const BoxDBData& dbData, const std::vector<int>& runeList);
  void UpdateList(const std::vector<int>& runeList);

  Widget<Text> titleText{this, "titleText"};
  Widget<Image> iconImage{this, "iconImage"};
  Widget<Text> nameText{this, "nameText"};
  Widget<Button> okBtn{this, "okBtn"};
  Widget<Text> okText{this, "okText"};
  // Closes the panel and opens the guide at its page on runes.
  Widget<Button> guideBtn{this, "guideBtn"};
  Widget<Text> guideText{this, "guideText"};
  std::vector<RovBoxRuneItem*> runeItemList;
};

}  // namespace rovane
