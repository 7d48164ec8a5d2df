/*
 * Fills the shared box with a text, button labels and callbacks, then opens it through the base
 * Show(). Both button handlers end in Hide, which also runs panelHideEvent if one is set.
 */
#include "framework/ui/MessageBoxUI.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace rovane {

namespace {
void SetUnlessEmpty(Text& label, const std::string& text) {
  if (!text.empty()) label.text = text;
}

// A copy: the callback may open the box again with new callbacks.
void CallThenHide(const BasePanelUI::BtnEventCallBack& stored, BasePanelUI& box) {
  if (const BasePanelUI::BtnEventCallBack callback = stored) callback();
  box.Hide();
}
}  // namespace

void MessageBoxUI::ShowMessageOneBtn(const std::string& content, BtnEventCallBack callBack,
                                     const std::string& _okText) {
  OKCallBack = std::move(callBack);
  contentText->text = content;
  // Switched off rather than removed, so that ShowMessageTwoBtn can bring it back.
  cancelButton->gameObject().SetActive(false);
  SetUnlessEmpty(*okText, _okText);
  Show();
}

void MessageBoxUI::ShowMessageTwoBtn(const std::string& content, const std::string& ok, const std::string& cancel,
                                     BtnEventCallBack _okCallBack, BtnEventCallBack _cancelCallBack) {
  // An empty callback is allowed: its button then just hides the box.
  OKCallBack = std::move(_okCallBack);
  CancelCallBack = std::move(_cancelCallBack);
  cancelButton->gameObject().SetActive(true);
  contentText->text = content;
  SetUnlessEmpty(*okText, ok);
  SetUnlessEmpty(*cancelText, cancel);
  Show();
}

void MessageBoxUI::BtnEvent() {
  // The base wires the optional close button, which hides the box without running the OK or cancel
  // callback.
  BasePanelUI::BtnEvent();
  okButton->onClick.Subscribe([this] { OnOKBtnClick(); });
  cancelButton->onClick.Subscribe([this] { OnCancelBtnClick(); });
}

void MessageBoxUI::OnOKBtnClick() { CallThenHide(OKCallBack, *this); }

void MessageBoxUI::OnCancelBtnClick() { CallThenHide(CancelCallBack, *this); }

void MessageBoxUI::OnRealse() {
  BasePanelUI::OnRealse();
  // Clearing the callbacks lets go of whatever they captured.
  OKCallBack = nullptr;
  CancelCallBack = nullptr;
}

}  // namespace rovane
