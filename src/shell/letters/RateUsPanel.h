#pragma once

#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Button;
class DuloGames;
class Text;

// Asks the player to rate the game; its button opens this game's page in the build's store.
class RateUsPanel : public BasePanelUI {
 public:
  RateUsPanel() : BasePanelUI("RateUsRoot", "rateUsClose") {}

  static constexpr const char* kContentKey = "rateUsContent";

  Widget<Button> rateButton{this, "rateButton"};
  Widget<Text> contentText{this, "rateUsContent"};
  // The studio's games, held by the app's start-up.
  DuloGames* games = nullptr;

  void BtnEvent() override;
  void Show() override;
  void RateBtnClick();
};

}  // namespace rovane
