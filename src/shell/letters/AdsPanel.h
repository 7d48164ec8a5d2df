#pragma once

#include <cstdint>
#include <vector>

#include "framework/ui/AdsPanelData.h"
#include "framework/ui/BasePanelUI.h"

namespace rovane {

class BackgroundFitter;
class Button;
class Random;
class Resources;
class Text;

// Pages through the promoted links (another game, the players' group), each with its picture; the
// free-play button opens the one shown. It hides when done and can be shown again.
class AdsPanel : public BasePanelUI {
 public:
  AdsPanel() : BasePanelUI("AdsRoot", "adsClose") {}

  // The keys of the button's two captions.
  static constexpr const char* kJoinGroup = "adsJoinGroup";
  static constexpr const char* kFreePlay = "adsFreePlay";

  Widget<Button> leftButton{this, "leftButton"};
  Widget<Button> rightButton{this, "rightButton"};
  Widget<Button> freePlayButton{this, "freePlayButton"};
  Widget<Text> freeButtonText{this, "freeButtonText"};
  BackgroundFitter* background = nullptr;
  // Taken from UIManager's entries when the panel first starts, unless set before.
  std::vector<AdsPanelData> data;
  std::int32_t curIndex = 0;
  // Where the pictures come from; none in narrow tests.
  Resources* resources = nullptr;

  void Init() override;
  void BtnEvent() override;
  // Shows the panel on a random entry; nothing without entries.
  void ShowAds(Random& random);
  void ShowNext();
  void ShowPrevious();
  void FreePlayBtnClick();

 private:
  void ShowEntry(std::int32_t i);
};

}  // namespace rovane
