#include "game/ui/rewards/RewardPanels.h"

#include <array>

#include "engine/ui/Image.h"
#include "framework/ui/PanelBuilder.h"
#include "framework/ui/UiLayout.h"
#include "game/core/RovRedPontManager.h"
#include "game/core/RovTool.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/collection/RovGuideUI.h"
#include "game/ui/collection/RovHandBookItem.h"
#include "game/ui/collection/RovHandBookTabBtn.h"
#include "game/ui/collection/RovHandBookUI.h"
#include "game/ui/collection/RovNewEquipmentUI.h"
#include "game/ui/collection/RovTabBtn.h"
#include "game/ui/rewards/RovAchievementItem.h"
#include "game/ui/rewards/RovAchievementUI.h"
#include "game/ui/rewards/RovDailyRewardUI.h"
#include "game/ui/rewards/RovDailyRewardUIItem.h"
#include "game/ui/rewards/RovGetUI.h"

namespace rovane {

namespace {

// The handbook's tabs in the order of its places.
constexpr std::array kHandBookTypes = {EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Helmet,
                                       EquipmentType::Boots,  EquipmentType::Armor,  EquipmentType::Ring,
                                       EquipmentType::Amulet};
constexpr const char* kBadgeLayout = "ui/red_point.toml";

void BuildDailyReward(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovDailyRewardUI>("DailyRewardUI", "ui/daily_reward.toml");
  // Built after the calendar, so that it opens over it.
  auto [get, getLayout] = b.AddPanel<RovGetUI>("GetUI", "ui/get.toml");
  if (!layout || !getLayout) return;
  panel->itemTemplate = b.ItemTemplate<RovDailyRewardUIItem>("DailyRewardItem", "ui/daily_reward_item.toml");
  panel->getUI = get;
  get->dailyRewardUI = panel;
  registry.dailyRewardUI = panel;
  registry.getUI = get;
}

void BuildAchievements(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovAchievementUI>("AchievementUI", "ui/achievement.toml");
  if (!layout) return;
  panel->itemTemplate = b.ItemTemplate<RovAchievementItem>("AchievementItem", "ui/achievement_item.toml");
  registry.achUI = panel;
}

void BuildHandBook(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovHandBookUI>("HandBookUI", "ui/handbook.toml");
  if (!layout) return;
  for (std::size_t k = 0; k < kHandBookTypes.size(); ++k) {
    auto* tab = b.Attach<RovHandBookTabBtn>(*layout, PanelBuilder::Numbered("tab", k));
    if (tab == nullptr) return;
    tab->equipType = kHandBookTypes[k];
    if (tab->icon != nullptr) tab->icon->sprite = RovTool::Instance().GetEquipTypeIcon(tab->equipType);
    panel->tabBtnList.push_back(tab);
  }
  panel->itemTemplate = b.ItemTemplate<RovHandBookItem>("HandBookItem", "ui/handbook_item.toml");
  registry.handBookUI = panel;
}

void BuildGuide(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovGuideUI>("GuideUI", "ui/guide.toml");
  if (!layout) return;
  panel->btn1 = b.Attach<RovTabBtn>(*layout, "btn1");
  panel->btn2 = b.Attach<RovTabBtn>(*layout, "btn2");
  registry.guideUI = panel;
}

void BuildNewEquipment(PanelBuilder& b, RovUIManager& registry) {
  registry.newEquipUI = b.AddPanel<RovNewEquipmentUI>("NewEquipmentUI", "ui/new_equipment.toml").first;
}

// A badge built inside the main screen's button `buttonName`.
GameObject* Badge(PanelBuilder& b, const UiLayout& mainLayout, const char* buttonName) {
  GameObject* button = mainLayout.Object(buttonName, b.missing);
  if (button == nullptr) return nullptr;
  std::optional<UiLayout> badge = b.Layout(kBadgeLayout, *button);
  if (!badge) return nullptr;
  return badge->Object("redPoint", b.missing);
}

void BuildBadges(PanelBuilder& b, GameObject& uiRoot, const UiLayout& mainLayout) {
  auto& badges = uiRoot.scene().CreateObject("RovRedPontManager").AddComponent<RovRedPontManager>();
  badges.redPoint_Upgrade = Badge(b, mainLayout, "upgradeBtn");
  badges.redPoint_Box = Badge(b, mainLayout, "boxBtn");
  badges.redPoint_Ach = Badge(b, mainLayout, "achBtn");
  badges.redPoint_DailyReward = Badge(b, mainLayout, "dailyRewardBtn");
}

}  // namespace

std::optional<std::string> RewardPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry,
                                               const UiLayout& mainLayout) {
  PanelBuilder builder(runtime, uiRoot);
  // Sibling order is drawing order: the new-piece panel, shown during play, comes last.
  BuildDailyReward(builder, registry);
  BuildAchievements(builder, registry);
  BuildHandBook(builder, registry);
  BuildGuide(builder, registry);
  BuildNewEquipment(builder, registry);
  BuildBadges(builder, uiRoot, mainLayout);
  return builder.Result();
}

}  // namespace rovane
