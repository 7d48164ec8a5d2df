#pragma once

#include <vector>

#include "framework/ui/BasePanelV2.h"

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

  Text* titleText = nullptr;
  Image* iconImage = nullptr;
  Text* nameText = nullptr;
  Button* okBtn = nullptr;
  Text* okText = nullptr;
  // Closes the panel and opens the guide at its page on runes.
  Button* guideBtn = nullptr;
  Text* guideText = nullptr;
  std::vector<RovBoxRuneItem*> runeItemList;
};

}  // namespace rovane
