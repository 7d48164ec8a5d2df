#include "game/ui/rewards/RovDailyRewardUIItem.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/Localization.h"
#include "game/core/PlayerData.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovTool.h"
#include "game/db/BoxDBData.h"
#include "game/db/DailyRewardDBData.h"
#include "game/ui/PanelSupport.h"
#include "game/ui/rewards/RovDailyRewardUI.h"
#include "game/ui/rewards/RovGetUI.h"

namespace rovane {

namespace {
constexpr int kHoursPerDay = 24;
}

void RovDailyRewardUIItem::Init(const DailyRewardDBData& row, RovDailyRewardUI& panel) {
  if (!isInit_) {
    isInit_ = true;
    db_ = &row;
    panel_ = &panel;
    if (row.rewardtype == RewardType::Box) boxDB_ = RovDataManager::Instance().GetBoxDB(row.boxid);
    InitIcon();
    dayText->text = Localization::Instance().GetFormatString("dayTitle", row.id);
    btn->onClick.Subscribe([this] { Press(); });
  }
  UpdateState();
}

void RovDailyRewardUIItem::InitIcon() {
  const RovTool& tool = RovTool::Instance();
  switch (db_->rewardtype) {
    case RewardType::Box:
      // The tables are checked at load: every box reward names a box.
      iconImage->sprite = tool.GetBoxIcon(boxDB_->runeslevel);
      countText->text = PanelSupport::TableText(RovTool::GetBoxName(boxDB_->runeslevel));
      break;
    case RewardType::Diamond:
      iconImage->sprite = tool.Icon_Res_Diamond;
      countText->text = std::to_string(db_->rewardcount);
      break;
    case RewardType::Gold:
      iconImage->sprite = tool.Icon_Res_Gold;
      InitRewardTime(db_->rewardtime);
      break;
  }
  iconImage->SetNativeSize();
}

void RovDailyRewardUIItem::InitRewardTime(int h) {
  Localization& texts = Localization::Instance();
  if (h < kHoursPerDay) {
    countText->text = texts.GetFormatString("hour", h);
    return;
  }
  countText->text = texts.GetFormatString("day", static_cast<float>(h) / static_cast<float>(kHoursPerDay));
}

void RovDailyRewardUIItem::UpdateState() {
  const PlayerData& player = PanelSupport::Player();
  const PurchaseResult check = player.CheckDailyReward(*db_);
  const bool claimed = check == PurchaseStatus::AlreadyClaimed;
  canGet_ = check.ok();
  PanelSupport::SetActive(getImage, claimed);
  PanelSupport::SetActive(maskImage, !claimed && !canGet_);
  if (canGetTip != nullptr) canGetTip->SetActive(canGet_);
}

void RovDailyRewardUIItem::Press() {
  PanelSupport::PlayAudio("UIClick");
  panel_->getUI->Show(*db_, iconImage->sprite, countText->text, canGet_);
}

}  // namespace rovane
