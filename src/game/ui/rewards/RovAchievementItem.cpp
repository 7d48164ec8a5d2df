#include "game/ui/rewards/RovAchievementItem.h"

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
  if (achPlayerData_ == nullptr) getBtn->onClick.Subscribe([this] { GetPress(); });
  achPlayerData_ = &record;
  achIcon->sprite = RovTool::Instance().GetAchIcon(record.dataBase->achtype);
  achIcon->SetNativeSize();
  UpdateItem();
}

void RovAchievementItem::UpdateItem() {
  const AchievementPlayerData& record = *achPlayerData_;
  clearText->text = PanelSupport::Localized("maxLevel");
  getBtnText->text = PanelSupport::Localized("achGet");
  levelText->text = std::to_string(record.achCurLevel);
  // Gold earned is an amount; the other targets count merges, boxes, rebirths ...
  const bool amount = record.dataBase->achtype == AchType::EarnGold;
  const auto shown = [amount](const BigNumber& value) {
    return amount ? PanelSupport::Amount(value) : PanelSupport::Count(value.ToDouble());
  };
  const std::string target = shown(record.valueAchTarget);
  achNameText->text = CompositeFormat::Format(PanelSupport::TableText(record.dataBase->achname), {target});
  achProgressText->text = CompositeFormat::Format("({1}/{0})", {target, shown(record.valueAchCur)});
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
