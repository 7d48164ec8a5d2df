#pragma once

#include <string>

#include "framework/ui/BasePanelUI.h"

namespace rovane {

class Text;

// The one shared message box, with one or two buttons. Each button calls its callback, if any, then
// hides the box. Callbacks stay until the next ShowMessage call replaces them or the box is released.
class MessageBoxUI : public BasePanelUI {
 public:
  MessageBoxUI() : BasePanelUI("MessageBoxRoot") {}

  Widget<Text> contentText{this, "contentText"};
  Widget<Button> okButton{this, "okButton"};
  Widget<Text> okText{this, "okText"};
  Widget<Button> cancelButton{this, "cancelButton"};
  Widget<Text> cancelText{this, "cancelText"};
  BtnEventCallBack OKCallBack;
  BtnEventCallBack CancelCallBack;

  // An empty button text keeps the button's previous text; only the OK callback is replaced.
  void ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack, const std::string& _okText);
  void ShowMessageTwoBtn(const std::string& content, const std::string& ok, const std::string& cancel,
                         BtnEventCallBack _okCallBack, BtnEventCallBack _cancelCallBack);

  void BtnEvent() override;
  void OnRealse() override;

  void OnOKBtnClick();
  void OnCancelBtnClick();
};

}  // namespace rovane
