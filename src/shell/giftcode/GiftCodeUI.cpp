/*
 * Runs the panel where a player types a gift code. Show stores the caller's callback and sets the
 * labels, BtnEvent connects the buttons, and OnOk checks the text and passes it on with that
 * callback. Labels are chosen on each Show with a callback, so a language change while the panel
 * is open appears the next time. OnOk does not hide the panel.
 */
#include "shell/giftcode/GiftCodeUI.h"

#include <algorithm>

#include "engine/text/Trim.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "framework/ui/UIManager.h"
#include "shell/giftcode/GiftCodeManager.h"

namespace rovane {

namespace {

constexpr unsigned char kContinuationMask = 0xC0;
constexpr unsigned char kContinuationBits = 0x80;

// Counts the bytes that start a character, skipping UTF-8 continuation bytes (binary 10xxxxxx).
// "é" is C3 A9: C3 masks to C0 and counts, A9 masks to 80 and does not, which makes one character.
std::size_t CharacterCount(std::string_view utf8) {
  return static_cast<std::size_t>(std::count_if(utf8.begin(), utf8.end(), [](char byte) {
    return (static_cast<unsigned char>(byte) & kContinuationMask) != kContinuationBits;
  }));
}

}  // namespace

bool GiftCodeUI::ChineseShown() {
  const SystemLanguage language = Localization::Instance().curLanguage;
  return language == SystemLanguage::Chinese || language == SystemLanguage::ChineseSimplified ||
         language == SystemLanguage::ChineseTraditional;
}

std::string GiftCodeUI::CodeErrorTip() {
  return ChineseShown() ? "请输入正确的兑换码" : "Please Enter The Correct Code";
}

std::string GiftCodeUI::AcceptedCode(std::string_view typed) {
  const std::string_view code = Trim(typed);
  const std::size_t length = CharacterCount(code);
  // Both limits are inclusive and apply after trimming: 10 and 15 characters pass, 9 and 16 do
  // not. As the minimum is above zero, an empty result can only mean refusal.
  if (length < kMinCodeLength || length > kMaxCodeLength) return "";
  return std::string(code);
}

void GiftCodeUI::Show(GiftCodeCallBack cb) {
  if (inputField != nullptr) inputField->SetText("");
  Show();
  gcCallBack = std::move(cb);
  const bool chinese = ChineseShown();
  if (okText != nullptr) okText->text = chinese ? "确定" : "OK";
  if (tipText != nullptr) tipText->text = chinese ? "请输入兑换码" : "Please Enter The Code";
  if (titleText != nullptr) titleText->text = chinese ? "兑换码" : "Gift Code";
  if (backText != nullptr) backText->text = chinese ? "返回" : "Back";
}

void GiftCodeUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (backBtn != nullptr) backBtn->onClick.Subscribe([this] { Hide(); });
  if (okBtn != nullptr) okBtn->onClick.Subscribe([this] { OnOk(); });
}

void GiftCodeUI::OnOk() {
  const std::string code = AcceptedCode(inputField != nullptr ? inputField->text() : "");
  if (code.empty()) {
    UIManager::Instance().ShowFlyTip(CodeErrorTip(), kTipSeconds);
    if (inputField != nullptr) inputField->SetText("");
    return;
  }
  // The callback is copied, not moved, so that the player can try another code without the panel
  // being shown again.
  GiftCodeManager::Instance().UseGiftCode(code, gcCallBack);
}

}  // namespace rovane
