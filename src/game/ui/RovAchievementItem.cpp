#include "game/ui/RovAchievementItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "game/core/AchievementPlayerData.h"
#include "game/core/RovTool.h"
#include "game/db/AchievementDBData.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovAchievementItem::Init(AchievementPlayerData& record) {
  // A null record marks the first call, so this test must come before the assignment below.
  // Subscribing on each Init would make one press claim several times.
  if (achPlayerData_ == nullptr) getBtn->onClick.Subscribe([this] { GetPress(); });
  achPlayerData_ = &record;
  achIcon->sprite = RovTool::Instance().GetAchIcon(record.dataBase->achtype);
  achIcon->SetNativeSize();
  UpdateItem();
}

void RovAchievementItem::UpdateItem() {
  const AchievementPlayerData& record = *achPlayerData_;
  clearText->text = "MAX";
  getBtnText->text = "领取";
  levelText->text = std::to_string(record.achCurLevel);
  const std::string target = PanelSupport::Amount(record.valueAchTarget);
  achNameText->text = CompositeFormat::Format(record.dataBase->achname, {target});
  achProgressText->text = CompositeFormat::Format("({1}/{0})", {target, PanelSupport::Amount(record.valueAchCur)});
  const PurchaseResult check = PanelSupport::Purchases().CheckClaimAchievement(record);
  const bool finished = check == PurchaseStatus::AlreadyClaimed;
  rewardRoot->SetActive(!finished);
  clearRoot->SetActive(finished);
  if (finished) return;
  rewardText->text = PanelSupport::Amount(record.valueAchReward);
  rewardText->color = PanelSupport::PriceColor(check);
  maskObj->SetActive(check == PurchaseStatus::TargetNotReached);
}

void RovAchievementItem::GetPress() {
  if (const PurchaseResult claimed = PanelSupport::Purchases().ClaimAchievement(*achPlayerData_); !claimed.ok()) {
    PanelSupport::Refuse(claimed);
    return;
  }
  UpdateItem();
  PanelSupport::PlayAudio("GetDiamond");
}

}  // namespace rovane
