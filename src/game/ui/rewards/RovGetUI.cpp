#include "game/ui/rewards/RovGetUI.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/db/DailyRewardDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/progression/RovOpenBoxUI.h"
#include "game/ui/rewards/RovDailyRewardUI.h"

namespace rovane {

void RovGetUI::BtnEvent() {
  WireCloseButton(btnClose);
  WireCloseButton(bgClose);
  getBtn->onClick.Subscribe([this] { GetPress(); });
}

void RovGetUI::Show(const DailyRewardDBData& row, std::shared_ptr<const Sprite> iconS, const std::string& countStr,
                    bool canGet) {
  db_ = &row;
  icon->sprite = std::move(iconS);
  icon->SetNativeSize();
  titleText->text = Localization::Instance().GetFormatString("dayTitle", row.id);
  tipText->text = GetDesc();
  countText->text = countStr;
  PanelSupport::SetActive(getBtn, canGet);
  getBtnText->text = PanelSupport::Localized("dailyGet");
  Show();
}

std::string RovGetUI::GetDesc() const { return PanelSupport::TableText(db_->desc); }

void RovGetUI::GetPress() {
  // The claim checks the day itself: a stale panel or a second press pays nothing.
  if (db_ == nullptr) return;
  if (const PurchaseResult claimed = PanelSupport::Player().GetDailyReward(*db_); !claimed.ok()) {
    PanelSupport::Refuse(claimed);
    return;
  }
  Hide();
  if (dailyRewardUI != nullptr) dailyRewardUI->UpdateItemList();
  // A box opened by the claim shows its runes over the calendar.
  if (RovOpenBoxUI* openBox = RovUIManager::Instance().openBoxUI; openBox != nullptr && openBox->IsShow())
    openBox->SetAsLast();
}

}  // namespace rovane
