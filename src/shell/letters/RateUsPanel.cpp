#include "shell/letters/RateUsPanel.h"

#include "engine/log/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "shell/promo/DuloGames.h"

namespace rovane {

void RateUsPanel::BtnEvent() {
  BasePanelUI::BtnEvent();
  if (rateButton != nullptr) rateButton->onClick.Subscribe([this] { RateBtnClick(); });
}

void RateUsPanel::Show() {
  if (contentText != nullptr) contentText->text = Localization::Instance().GetString(kContentKey);
  BasePanelUI::Show();
}

void RateUsPanel::RateBtnClick() {
  if (games == nullptr) {
    Log::Error("data is null");
    return;
  }
  games->OpenCurGameOnMarket(false);
}

}  // namespace rovane
