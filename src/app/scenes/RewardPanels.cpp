/*
 * Builds the reward, collection, guide and new-piece panels from layout files and links their
 * widgets, then adds badges to buttons of a main screen that exists already. The builder functions
 * share one PanelBuilder, whose `missing` string takes the failed lookups, and Build returns its
 * result at the end. Panels with a varying number of entries get an item template and a Bind
 * function for it instead of finished entries. The panels go into the registry; the badges go into
 * a manager component on an object of its own.
 */
#include "app/scenes/RewardPanels.h"

#include <array>

#include "app/scenes/PanelBuilder.h"
#include "app/scenes/UiLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/RovRedPontManager.h"
#include "game/core/RovTool.h"
#include "game/ui/RovAchievementItem.h"
#include "game/ui/RovAchievementUI.h"
#include "game/ui/RovDailyRewardUI.h"
#include "game/ui/RovDailyRewardUIItem.h"
#include "game/ui/RovGetUI.h"
#include "game/ui/RovGuideUI.h"
#include "game/ui/RovHandBookItem.h"
#include "game/ui/RovHandBookTabBtn.h"
#include "game/ui/RovHandBookUI.h"
#include "game/ui/RovNewEquipmentUI.h"
#include "game/ui/RovTabBtn.h"
#include "game/ui/RovUIManager.h"

namespace rovane {

namespace {

// The handbook's tabs in the order of its places.
constexpr std::array kHandBookTypes = {EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Helmet,
                                       EquipmentType::Boots,  EquipmentType::Armor,  EquipmentType::Ring,
                                       EquipmentType::Amulet};
// The four badges are built from this one file, each inside its own button.
constexpr const char* kBadgeLayout = "ui/red_point.toml";

// Passed by name to ItemTemplate, so its parameters must stay layout, item and missing, with the
// item type the template is made for.
void BindDailyItem(const UiLayout& layout, RovDailyRewardUIItem& item, std::string& missing) {
  item.iconImage = layout.Get<Image>("iconImage", missing);
  item.getImage = layout.Get<Image>("getImage", missing);
  item.maskImage = layout.Get<Image>("maskImage", missing);
  item.canGetTip = layout.Object("canGetTip", missing);
  item.countText = layout.Get<Text>("countText", missing);
  item.dayText = layout.Get<Text>("dayText", missing);
  item.btn = layout.Get<Button>("btn", missing);
}

// Builds the calendar and the claim panel together because each holds a pointer to the other. If
// either layout fails, neither is linked or registered.
void BuildDailyReward(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovDailyRewardUI>("DailyRewardUI", "ui/daily_reward.toml");
  // Built after the calendar, so that it opens over it.
  auto [get, getLayout] = b.AddPanel<RovGetUI>("GetUI", "ui/get.toml");
  if (!layout || !getLayout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->tipText = layout->Get<Text>("tipText", b.missing);
  panel->gridTsf = layout->Object("gridTsf", b.missing);
  // Sets only the template; no entry is placed in the grid here.
  panel->itemTemplate =
      b.ItemTemplate<RovDailyRewardUIItem>("DailyRewardItem", "ui/daily_reward_item.toml", BindDailyItem);
  panel->getUI = get;
  get->titleText = getLayout->Get<Text>("titleText", b.missing);
  get->countText = getLayout->Get<Text>("countText", b.missing);
  get->icon = getLayout->Get<Image>("icon", b.missing);
  get->tipText = getLayout->Get<Text>("tipText", b.missing);
  get->getBtn = getLayout->Get<Button>("getBtn", b.missing);
  get->getBtnText = getLayout->Get<Text>("getBtnText", b.missing);
  // The way back from the claim panel to the calendar, the counterpart of getUI above.
  get->dailyRewardUI = panel;
  registry.dailyRewardUI = panel;
  registry.getUI = get;
}

// The mask, the reward part and the cleared part are bound as whole objects and not as widgets, so
// each can be switched with all it contains.
void BindAchievementItem(const UiLayout& layout, RovAchievementItem& item, std::string& missing) {
  item.achNameText = layout.Get<Text>("achNameText", missing);
  item.achProgressText = layout.Get<Text>("achProgressText", missing);
  item.levelText = layout.Get<Text>("levelText", missing);
  item.getBtn = layout.Get<Button>("getBtn", missing);
  item.getBtnText = layout.Get<Text>("getBtnText", missing);
  item.rewardText = layout.Get<Text>("rewardText", missing);
  item.achIcon = layout.Get<Image>("achIcon", missing);
  item.maskObj = layout.Object("maskObj", missing);
  item.rewardRoot = layout.Object("rewardRoot", missing);
  item.clearRoot = layout.Object("clearRoot", missing);
  item.clearText = layout.Get<Text>("clearText", missing);
}

void BuildAchievements(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovAchievementUI>("AchievementUI", "ui/achievement.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->itemRoot = layout->Object("itemRoot", b.missing);
  panel->itemTemplate =
      b.ItemTemplate<RovAchievementItem>("AchievementItem", "ui/achievement_item.toml", BindAchievementItem);
  registry.achUI = panel;
}

void BindHandBookItem(const UiLayout& layout, RovHandBookItem& item, std::string& missing) {
  // Button and picture are looked up under one name: the entry's background is also what the
  // player presses.
  item.btn = layout.Get<Button>("bgImage", missing);
  item.bgImage = layout.Get<Image>("bgImage", missing);
  item.icon = layout.Get<Image>("icon", missing);
  item.lockImage = layout.Get<Image>("lockImage", missing);
}

void BuildHandBook(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovHandBookUI>("HandBookUI", "ui/handbook.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->gridTsf = layout->Object("gridTsf", b.missing);
  // The index ties place and type together: k = 5 gives that tab Ring. A new type needs a place of
  // its own in ui/handbook.toml.
  for (std::size_t k = 0; k < kHandBookTypes.size(); ++k) {
    GameObject* place = layout->Object(PanelBuilder::Numbered("tab", k), b.missing);
    // A missing tab ends the function before the template is set and the handbook registered.
    if (place == nullptr) return;
    auto& tab = place->AddComponent<RovHandBookTabBtn>();
    tab.equipType = kHandBookTypes[k];
    // The tab's object is button and background at once, hence the same name twice; text and icon
    // are separate widgets with a suffix.
    tab.btn = layout->Get<Button>(PanelBuilder::Numbered("tab", k), b.missing);
    tab.btnBg = layout->Get<Image>(PanelBuilder::Numbered("tab", k), b.missing);
    tab.btnText = layout->Get<Text>(PanelBuilder::Numbered("tab", k) + "Text", b.missing);
    tab.icon = layout->Get<Image>(PanelBuilder::Numbered("tab", k) + "Icon", b.missing);
    // Uses the type set above, so the assignment to equipType has to come first.
    if (tab.icon != nullptr) tab.icon->sprite = RovTool::Instance().GetEquipTypeIcon(tab.equipType);
    panel->tabBtnList.push_back(&tab);
  }
  panel->itemTemplate = b.ItemTemplate<RovHandBookItem>("HandBookItem", "ui/handbook_item.toml", BindHandBookItem);
  registry.handBookUI = panel;
}

// Adds a tab component to the object `name`, which must carry a Button and an Image; its label is
// looked up under the name plus "Text", so "btn1" needs "btn1Text". Returns null when the object
// is missing, and the caller stores that as it is.
RovTabBtn* TabButton(PanelBuilder& b, const UiLayout& layout, const char* name) {
  GameObject* object = layout.Object(name, b.missing);
  if (object == nullptr) return nullptr;
  auto& tab = object->AddComponent<RovTabBtn>();
  tab.btn = layout.Get<Button>(name, b.missing);
  tab.btnBg = layout.Get<Image>(name, b.missing);
  tab.btnText = layout.Get<Text>(std::string(name) + "Text", b.missing);
  return &tab;
}

void BuildGuide(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovGuideUI>("GuideUI", "ui/guide.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  // Tab and page belong together by number: btn1 with guide1, btn2 with guide2.
  panel->btn1 = TabButton(b, *layout, "btn1");
  panel->btn2 = TabButton(b, *layout, "btn2");
  panel->guide1 = layout->Object("guide1", b.missing);
  panel->guide2 = layout->Object("guide2", b.missing);
  panel->guide1Text = layout->Get<Text>("guide1Text", b.missing);
  panel->guide2Text = layout->Get<Text>("guide2Text", b.missing);
  registry.guideUI = panel;
}

void BuildNewEquipment(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovNewEquipmentUI>("NewEquipmentUI", "ui/new_equipment.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->newEquipIcon = layout->Get<Image>("newEquipIcon", b.missing);
  panel->newEquipNameText = layout->Get<Text>("newEquipNameText", b.missing);
  registry.newEquipUI = panel;
}

// A badge built inside the main screen's button `buttonName`.
GameObject* Badge(PanelBuilder& b, const UiLayout& mainLayout, const char* buttonName) {
  // Looked up in the main screen's layout but noted in this builder's `missing`, so a button that
  // screen lacks makes this Build fail.
  GameObject* button = mainLayout.Object(buttonName, b.missing);
  if (button == nullptr) return nullptr;
  // Built with the button as its root, so the badge is placed relative to the button and follows
  // it.
  std::optional<UiLayout> badge = b.Layout(kBadgeLayout, *button);
  if (!badge) return nullptr;
  return badge->Object("redPoint", b.missing);
}

// Fills the badge manager, whose fields stay null for badges that could not be built. The manager
// is not entered in the registry.
void BuildBadges(PanelBuilder& b, GameObject& uiRoot, const UiLayout& mainLayout) {
  auto& badges = uiRoot.scene().CreateObject("RovRedPontManager").AddComponent<RovRedPontManager>();
  badges.redPoint_Upgrade = Badge(b, mainLayout, "upgradeBtn");
  badges.redPoint_Box = Badge(b, mainLayout, "boxBtn");
  badges.redPoint_Ach = Badge(b, mainLayout, "achBtn");
  badges.redPoint_DailyReward = Badge(b, mainLayout, "dailyRewardBtn");
}

}  // namespace

// The main screen has to be built first, because `mainLayout` must already give access to its
// buttons.
std::optional<std::string> RewardPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry,
                                               const UiLayout& mainLayout) {
  PanelBuilder builder(runtime, uiRoot);
  // Sibling order is drawing order: the new-piece panel, shown during play, comes last.
  BuildDailyReward(builder, registry);
  BuildAchievements(builder, registry);
  BuildHandBook(builder, registry);
  BuildGuide(builder, registry);
  BuildNewEquipment(builder, registry);
  // Badges sit inside the main screen's buttons, so adding them after the new-piece panel leaves
  // that panel last among those built here.
  BuildBadges(builder, uiRoot, mainLayout);
  return builder.Result();
}

}  // namespace rovane
