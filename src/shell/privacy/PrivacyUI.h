#pragma once

#include <string>

#include "engine/core/Color.h"
#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Button;
class DuloGames;
class PrivacyHyperText;
class Text;

// The privacy consent panel: the consent text with its two document links, and agree and refuse
// buttons that call the callbacks of the last ShowPrivacyUI. Agreeing hides the panel.
class PrivacyUI : public BasePanelUI {
 public:
  PrivacyUI() : BasePanelUI("PrivacyRoot") {}

  // Where the consent text names the game; replaced by the current game's Chinese name.
  static constexpr const char* kGameNameMark = "GameName";

  PrivacyHyperText* hyperText = nullptr;
  Color hyperColor{0.16f, 0.47f, 0.92f, 1.0f};
  // The link texts in the consent text: the privacy policy and the user agreement.
  // The link texts inside privacyText; the scene sets them from the language texts.
  std::string privacyStr;
  std::string userAgreementStr;
  Widget<Text> privacyText{this, "privacyText"};
  Widget<Button> okButton{this, "privacyOkBtn"};
  Widget<Text> okText{this, "privacyOkText"};
  Widget<Button> cancelButton{this, "privacyCancelBtn"};
  Widget<Text> cancelText{this, "privacyCancelText"};
  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;
  // The studio's games, for the current game's name; set by the scene.
  DuloGames* games = nullptr;

  void BtnEvent() override;
  // Empty labels leave the configured ones.
  void ShowPrivacyUI(const std::string& ok, const std::string& cancel, BtnEventCallBack okCallBack,
                     BtnEventCallBack cancelCallBack);
};

}  // namespace rovane
