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

std::string GiftCodeUI::CodeErrorTip() { return Localization::Instance().GetString("giftCodeError"); }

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
  const Localization& texts = Localization::Instance();
  if (okText != nullptr) okText->text = texts.GetString("giftCodeOk");
  if (tipText != nullptr) tipText->text = texts.GetString("giftCodeTip");
  if (titleText != nullptr) titleText->text = texts.GetString("giftCodeTitle");
  if (backText != nullptr) backText->text = texts.GetString("giftCodeBack");
}

void GiftCodeUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (backBtn != nullptr) backBtn->onClick.Subscribe([this] { Hide(); });
  if (okBtn != nullptr) okBtn->onClick.Subscribe([this] { OnOk(); });
  // Return, or Enter on a phone's keyboard, is the OK button.
  if (inputField != nullptr) inputField->onSubmit.Subscribe([this](const std::string&) { OnOk(); });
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
