#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "framework/ui/BasePanelUI.h"
#include "shell/giftcode/GiftCodeCallBack.h"

namespace rovane {

class Button;
class InputField;
class Text;

// The gift-code panel: takes a code, turns down one of the wrong length at once and hands the rest
// to GiftCodeManager; the caller's callback pays the answer and closes the panel.
class GiftCodeUI : public BasePanelUI {
 public:
  GiftCodeUI() : BasePanelUI("GiftCodeRoot") {}

  static constexpr std::size_t kMinCodeLength = 10;
  static constexpr std::size_t kMaxCodeLength = 15;
  static constexpr float kTipSeconds = 2.0f;

  Widget<Button> backBtn{this, "backBtn"};
  Widget<Button> okBtn{this, "okBtn"};
  Widget<InputField> inputField{this, "inputField"};
  GiftCodeCallBack gcCallBack;
  Widget<Text> okText{this, "okText"};
  Widget<Text> tipText{this, "tipText"};
  // The panel's title and the back button's label, in the same two languages as the others.
  Widget<Text> titleText{this, "giftCodeTitle"};
  Widget<Text> backText{this, "backText"};

  using BasePanelUI::Show;
  void Show(GiftCodeCallBack cb);
  void BtnEvent() override;
  static std::string CodeErrorTip();
  // The typed code without surrounding white space, or empty when its length (in characters) is
  // outside kMinCodeLength..kMaxCodeLength.
  static std::string AcceptedCode(std::string_view typed);

 private:
  void OnOk();
};

}  // namespace rovane
