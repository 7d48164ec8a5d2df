#include "game/ui/progression/RovBoxCountItem.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/localization/CompositeFormat.h"
#include "game/core/BoxCountTarget.h"
#include "game/core/PlayerData.h"
#include "game/ui/PanelSupport.h"

namespace rovane {

void RovBoxCountItem::Init(int id) {
  if (!isInit_) {
    const BoxCountTarget* target = FindBoxCountTarget(id);
    if (target == nullptr) return;
    isInit_ = true;
    id_ = id;
    targetCount_ = target->targetCount;
    rewardCount_ = target->rewardCount;
    descText->text = PanelSupport::LocalizedFormat("boxTargetDesc", {PanelSupport::Count(targetCount_)});
    countText->text = std::to_string(rewardCount_);
    getBtnText->text = PanelSupport::Localized("boxGet");
    if (getBtnImage != nullptr) getBtnColor_ = getBtnImage->color;
    getBtnTextColor_ = getBtnText->color;
    getBtn->onClick.Subscribe([this] { GetPress(); });
  }
  UpdateNameAndBtn();
}

void RovBoxCountItem::UpdateNameAndBtn() {
  PlayerData& player = PanelSupport::Player();
  todayCount_ = std::min(player.todayBoxCount, targetCount_);
  nameText->text = PanelSupport::LocalizedFormat(
      "boxTargetName", {std::to_string(id_), PanelSupport::Count(todayCount_), PanelSupport::Count(targetCount_)});
  const PurchaseResult check = PanelSupport::Purchases().CheckClaimBoxCountReward(id_);
  if (check == PurchaseStatus::AlreadyClaimed) {
    getTipText->text = PanelSupport::Localized("boxTargetGot");
    getBtn->gameObject().SetActive(false);
    return;
  }
  getBtn->gameObject().SetActive(true);
  getTipText->text.clear();
  const Color tint = check.ok() ? PanelSupport::kFull : PanelSupport::kDimmed;
  const auto tinted = [&tint](const Color& c) { return Color{c.r * tint.r, c.g * tint.g, c.b * tint.b, c.a}; };
  if (getBtnImage != nullptr) getBtnImage->color = tinted(getBtnColor_);
  getBtnText->color = tinted(getBtnTextColor_);
}

void RovBoxCountItem::GetPress() {
  if (const PurchaseResult claimed = PanelSupport::Purchases().ClaimBoxCountReward(id_); !claimed.ok()) {
    PanelSupport::Refuse(claimed);
    return;
  }
  PanelSupport::PlayAudio("GetDiamond");
  UpdateNameAndBtn();
}

}  // namespace rovane
