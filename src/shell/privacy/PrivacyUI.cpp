#include "shell/privacy/PrivacyUI.h"

#include <utility>

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/privacy/PrivacyHyperText.h"
#include "shell/promo/DuloGames.h"
#include "shell/startup/Main.h"

namespace rovane {

namespace {

void ReplaceAll(std::string& text, std::string_view mark, const std::string& with) {
  // The search resumes after the inserted text, so a name that itself contains the mark is not
  // replaced over and over.
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + with.size())) {
    text.replace(at, mark.size(), with);
  }
}

}  // namespace

void PrivacyUI::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (hyperText != nullptr) {
    hyperText->OnClick(privacyStr, hyperColor, [](const std::string&) { Main::Instance().OpenPrivacy(); });
    hyperText->OnClick(userAgreementStr, hyperColor, [](const std::string&) { Main::Instance().OpenUserAgreement(); });
  }
  if (okButton != nullptr) {
    okButton->onClick.Subscribe([this] {
      // A copy: the callback may show the panel again with new ones.
      if (const BtnEventCallBack callback = OKCallBack) callback();
      Hide();
    });
  }
  if (cancelButton != nullptr) {
    cancelButton->onClick.Subscribe([this] {
      if (const BtnEventCallBack callback = CancelCallBack) callback();
    });
  }
}

void PrivacyUI::ShowPrivacyUI(const std::string& ok, const std::string& cancel, BtnEventCallBack okCallBack,
                              BtnEventCallBack cancelCallBack) {
  if (privacyText != nullptr) {
    const DuloGameData* game = games != nullptr ? games->GetCurDuloGameData() : nullptr;
    if (game == nullptr && privacyText->text.find(kGameNameMark) != std::string::npos) {
      Log::Error("no record of the current game: the consent text goes without its name");
    }
    ReplaceAll(privacyText->text, kGameNameMark,
               game != nullptr ? game->GameName(Localization::Instance().curLanguage) : std::string());
  }
  OKCallBack = std::move(okCallBack);
  CancelCallBack = std::move(cancelCallBack);
  if (okText != nullptr && !ok.empty()) okText->text = ok;
  if (cancelText != nullptr && !cancel.empty()) cancelText->text = cancel;
  // Over every panel built after it: nothing else can be pressed before the answer.
  SetAsLast();
  Show();
}

}  // namespace rovane
