#pragma once

#include <string>

#include "framework/ui/BasePanelV2.h"
#include "framework/ui/Widget.h"

namespace rovane {

class Button;
class Text;

// The daily store prompt of the TapTap build: asks the player to visit the game's store page, and
// opens it in the browser.
class RovQDUI : public BasePanelV2 {
 public:
  void BtnEvent() override;
  void Show() override;
  // Whether the scene gave the prompt a store page to lead to.
  bool HasStoreLink() const { return !storeLink.empty(); }

  Widget<Text> qdTitleText{this, "qdTitleText"};
  Widget<Text> qdNeiRongText{this, "qdNeiRongText"};
  Widget<Button> goBtn{this, "goBtn"};
  Widget<Button> noBtn{this, "noBtn"};
  Widget<Text> goText{this, "goText"};
  Widget<Text> noText{this, "noText"};
  // The game's page on the TapTap store, a setting of the app.
  std::string storeLink;

 private:
  void GoPress();
};

}  // namespace rovane
