#include "app/scenes/ProgressionPanels.h"

#include <array>
#include <utility>

#include "app/scenes/PanelBuilder.h"
#include "app/scenes/SceneParts.h"
#include "app/scenes/UiLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/RovTool.h"
#include "game/ui/RovBoxCountItem.h"
#include "game/ui/RovBoxRuneItem.h"
#include "game/ui/RovBoxUI.h"
#include "game/ui/RovBoxUIItem.h"
#include "game/ui/RovLevelInfoUI.h"
#include "game/ui/RovLevelUI.h"
#include "game/ui/RovLevelUIItem.h"
#include "game/ui/RovOpenBoxUI.h"
#include "game/ui/RovPrestigeUI.h"
#include "game/ui/RovRunesInfoUI.h"
#include "game/ui/RovRunesUI.h"
#include "game/ui/RovSlotUI.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/RovUpgradeUI.h"
#include "game/ui/RovUpgradeUIItem.h"
#include "game/ui/RunesUIGroupItem.h"
#include "game/ui/RunesUIItem.h"
#include "game/ui/SlotUIRunesItem.h"

namespace rovane {

namespace {

// The levels in the order of the level panel's places.
constexpr std::array kLevelTypes = {EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Helmet,
                                    EquipmentType::Boots,  EquipmentType::Armor,  EquipmentType::Ring,
                                    EquipmentType::Amulet};
// The box panel's layout must have a boxSlot place for each k from 0 to 4.
constexpr int kBoxPlaces = 5;
// The open-box layout needs two names for each k from 0 to 5, a runeItem and its runeIcon.
constexpr int kBoxRunes = 6;
// The loop index also selects the position in the slot panel's runesItemList, so that list must
// have room for this many.
constexpr int kSockets = 3;

using Builder = PanelBuilder;

// Runs on the throwaway check entry as well as on each stamped one, so a lookup added here is also
// checked while the panel is built. Keep entry lookups in this function, or a name the layout
// lacks would show up only when an entry is stamped.
void BindUpgradeItem(const UiLayout& layout, RovUpgradeUIItem& item, std::string& missing) {
  item.icon = layout.Get<Image>("icon", missing);
  item.levelText = layout.Get<Text>("levelText", missing);
  item.nameText = layout.Get<Text>("nameText", missing);
  item.descText = layout.Get<Text>("descText", missing);
  item.upgradeBtn = layout.Get<Button>("upgradeBtn", missing);
  item.upgradeText = layout.Get<Text>("upgradeText", missing);
  item.costCountText = layout.Get<Text>("costCountText", missing);
  item.costResIcon = layout.Get<Image>("costResIcon", missing);
}

// Upgrade entries are stamped from their layout when the panel first needs them.
Prefab UpgradeItemTemplate(Runtime& runtime, const std::string& text) {
  // The text is captured by value because the prefab outlives the string BuildUpgrade read it
  // into. The runtime is captured by reference and has to outlive the prefab.
  return Prefab("UpgradeItem", [&runtime, text](GameObject& object) {
    SceneParts::FillParent(object);
    std::string error;
    std::optional<UiLayout> layout = UiLayout::Build(text, "ui/upgrade_item.toml", object, runtime.resources(), error);
    if (!layout) return;  // checked when the panel was built
    auto& item = object.AddComponent<RovUpgradeUIItem>();
    // Needed only to satisfy BindUpgradeItem; nothing reads it afterwards. The builder that
    // reports missing names is gone by the time entries are stamped, and the check in BuildUpgrade
    // has already tried the same names.
    std::string missing;
    BindUpgradeItem(*layout, item, missing);
  });
}

// Takes the runtime besides the builder because it destroys the check entry itself and because the
// template needs the runtime's resources later.
void BuildUpgrade(Runtime& runtime, PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovUpgradeUI>("UpgradeUI", "ui/upgrade.toml");
  const std::optional<std::string> itemText = b.Text("ui/upgrade_item.toml");
  // Tested after both calls, so the entry's file is tried even when the panel's own layout fails.
  // Everything below dereferences both.
  if (!layout || !itemText) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->gridTsf = layout->Object("gridTsf", b.missing);
  // The entry's layout must build and hold every widget before any entry is stamped from it.
  GameObject& probe = panel->gameObject().scene().CreateObject("UpgradeItemCheck", &panel->gameObject());
  // Switched off before the layout and the component are added, so that the check entry does not
  // act as a live one in the meantime.
  probe.SetActive(false);
  // Takes the text already read above, the same text the template will use, so what is checked is
  // what is stamped. If the layout does not build there is nothing to bind, and the body is
  // skipped.
  if (std::optional<UiLayout> check = b.Layout(*itemText, "ui/upgrade_item.toml", probe)) {
    BindUpgradeItem(*check, probe.AddComponent<RovUpgradeUIItem>(), b.missing);
  }
  // Reached whether or not the check succeeded, so no stray entry stays under the panel. The
  // widget pointers bound above die with it; only names noted in `missing` outlive the check.
  runtime.Destroy(probe);
  // The template copies the text, so `itemText` may end with this function.
  panel->itemTemplate = UpgradeItemTemplate(runtime, *itemText);
  registry.upgradeUi = panel;
}

// Builds two panels that depend on each other's presence: the level panel keeps a pointer to the
// info panel. Both are registered at the end or neither is.
void BuildLevels(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovLevelUI>("LevelUI", "ui/level.toml");
  // Built after the level panel, so that it opens over it.
  auto [info, infoLayout] = b.AddPanel<RovLevelInfoUI>("LevelInfoUI", "ui/level_info.toml");
  // One failed layout gives up both panels, since the level panel is not bound without the info
  // panel it opens.
  if (!layout || !infoLayout) return;
  info->titleText = infoLayout->Get<Text>("titleText", b.missing);
  info->contentText = infoLayout->Get<Text>("contentText", b.missing);
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->infoText = layout->Get<Text>("infoText", b.missing);
  panel->infoBtn = layout->Get<Button>("infoBtn", b.missing);
  panel->levelInfoUI = info;
  // The index picks both the place and the equipment type: k = 3 takes the place numbered for 3
  // and gives it Boots. Reordering kLevelTypes therefore moves the types between places.
  for (std::size_t k = 0; k < kLevelTypes.size(); ++k) {
    GameObject* place = layout->Object(PanelBuilder::Numbered("levelSlot", k), b.missing);
    // A missing place is skipped so that the names of the remaining places are still looked up. A
    // failing entry layout ends the function instead, because each place uses the same file. After
    // a skip, positions in itemList no longer equal k, which is why each item carries its own
    // equipmentType.
    if (place == nullptr) continue;
    std::optional<UiLayout> entry = b.Layout("ui/level_item.toml", *place);
    if (!entry) return;
    auto& item = place->AddComponent<RovLevelUIItem>();
    item.equipmentType = kLevelTypes[k];
    item.icon = entry->Get<Image>("icon", b.missing);
    // The picture depends on the type and not on the layout, so equipmentType must be set before
    // this line.
    if (item.icon != nullptr) item.icon->sprite = RovTool::Instance().GetEquipTypeIcon(item.equipmentType);
    item.costRoot = entry->Object("costRoot", b.missing);
    item.costText = entry->Get<Text>("costText", b.missing);
    item.progressText = entry->Get<Text>("progressText", b.missing);
    item.levelBtn = entry->Get<Button>("levelBtn", b.missing);
    // The item points back to its panel and the panel lists the item, so the two have to live
    // equally long.
    item.panel = panel;
    panel->itemList.push_back(&item);
  }
  registry.levelUI = panel;
  registry.levelInfoUI = info;
}

// None of the lookups is tested here, so a field can be null when the layout lacks its widget. The
// caller has to look at Build's result before the panel is used.
void BuildPrestige(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovPrestigeUI>("PrestigeUI", "ui/prestige.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->tip1 = layout->Get<Text>("tip1", b.missing);
  panel->tip2 = layout->Get<Text>("tip2", b.missing);
  panel->curCountTip = layout->Get<Text>("curCountTip", b.missing);
  panel->curCount = layout->Get<Text>("curCount", b.missing);
  panel->canGetCountTip = layout->Get<Text>("canGetCountTip", b.missing);
  panel->canGetCount = layout->Get<Text>("canGetCount", b.missing);
  panel->prestigeBtnText = layout->Get<Text>("prestigeBtnText", b.missing);
  panel->prestigeADBtnText = layout->Get<Text>("prestigeADBtnText", b.missing);
  panel->btnTip = layout->Get<Text>("btnTip", b.missing);
  panel->prestigeBtn = layout->Get<Button>("prestigeBtn", b.missing);
  panel->prestigeADBtn = layout->Get<Button>("prestigeADBtn", b.missing);
  registry.prestigeUI = panel;
}

// Turns one place of the box panel into a reward counter. It returns null when the place is null
// or the entry layout fails; a null place needs no report here, because the lookup that produced
// it was already given `missing`.
RovBoxCountItem* BoxCountItem(PanelBuilder& b, GameObject* place) {
  if (place == nullptr) return nullptr;
  std::optional<UiLayout> entry = b.Layout("ui/box_count_item.toml", *place);
  if (!entry) return nullptr;
  auto& item = place->AddComponent<RovBoxCountItem>();
  item.nameText = entry->Get<Text>("nameText", b.missing);
  item.descText = entry->Get<Text>("descText", b.missing);
  item.countText = entry->Get<Text>("countText", b.missing);
  item.getBtn = entry->Get<Button>("getBtn", b.missing);
  // Same name as the line above: the layout's getBtn must carry both a Button and an Image.
  item.getBtnImage = entry->Get<Image>("getBtn", b.missing);
  item.getBtnText = entry->Get<Text>("getBtnText", b.missing);
  item.getTipText = entry->Get<Text>("getTipText", b.missing);
  return &item;
}

void BuildBoxes(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovBoxUI>("BoxUI", "ui/box.toml");
  if (!layout) return;
  panel->titleText = layout->Get<Text>("titleText", b.missing);
  panel->ad2DiamondBtn = layout->Get<Button>("ad2DiamondBtn", b.missing);
  panel->ad2DiamondBtnText = layout->Get<Text>("ad2DiamondBtnText", b.missing);
  panel->ad2DiamondCountText = layout->Get<Text>("ad2DiamondCountText", b.missing);
  for (std::size_t k = 0; k < kBoxPlaces; ++k) {
    GameObject* place = layout->Object(PanelBuilder::Numbered("boxSlot", k), b.missing);
    if (place == nullptr) continue;
    std::optional<UiLayout> entry = b.Layout("ui/box_item.toml", *place);
    if (!entry) return;
    auto& item = place->AddComponent<RovBoxUIItem>();
    item.boxIcon = entry->Get<Image>("boxIcon", b.missing);
    item.boxName = entry->Get<Text>("boxName", b.missing);
    item.costText = entry->Get<Text>("costText", b.missing);
    item.btn = entry->Get<Button>("btn", b.missing);
    panel->itemList.push_back(&item);
  }
  panel->countRewardItem1 = BoxCountItem(b, layout->Object("countSlot1", b.missing));
  panel->countRewardItem2 = BoxCountItem(b, layout->Object("countSlot2", b.missing));
  panel->countRewardItem3 = BoxCountItem(b, layout->Object("countSlot3", b.missing));
  registry.boxUI = panel;

  auto [open, openLayout] = b.AddPanel<RovOpenBoxUI>("OpenBoxUI", "ui/open_box.toml");
  if (!openLayout) return;
  open->titleText = openLayout->Get<Text>("titleText", b.missing);
  open->iconImage = openLayout->Get<Image>("iconImage", b.missing);
  open->nameText = openLayout->Get<Text>("nameText", b.missing);
  open->okBtn = openLayout->Get<Button>("okBtn", b.missing);
  open->okText = openLayout->Get<Text>("okText", b.missing);
  open->guideBtn = openLayout->Get<Button>("guideBtn", b.missing);
  open->guideText = openLayout->Get<Text>("guideText", b.missing);
  for (std::size_t k = 0; k < kBoxRunes; ++k) {
    GameObject* place = openLayout->Object(PanelBuilder::Numbered("runeItem", k), b.missing);
    if (place == nullptr) continue;
    auto& item = place->AddComponent<RovBoxRuneItem>();
    item.runeIcon = openLayout->Get<Image>(PanelBuilder::Numbered("runeIcon", k), b.missing);
    open->runeItemList.push_back(&item);
  }
  registry.openBoxUI = open;
}

// Fills one of the rune panel's groups from the shared group layout. Null comes back for a null
// place, a failed layout or a missing kind; in the last case the group component has already been
// added to the place and stays there.
RunesUIGroupItem* RunesGroup(PanelBuilder& b, GameObject* place) {
  if (place == nullptr) return nullptr;
  std::optional<UiLayout> entry = b.Layout("ui/runes_group.toml", *place);
  if (!entry) return nullptr;
  auto& group = place->AddComponent<RunesUIGroupItem>();
  group.runesNameText = entry->Get<Text>("runesNameText", b.missing);
  group.runesDescText = entry->Get<Text>("runesDescText", b.missing);
  for (std::size_t k = 0; k < RunesUIGroupItem::kKinds; ++k) {
    GameObject* kind = entry->Object(PanelBuilder::Numbered("item", k), b.missing);
    // Positions in itemList are fixed by k, so one missing kind gives up the group instead of
    // handing on a list with a gap.
    if (kind == nullptr) return nullptr;
    auto& item = kind->AddComponent<RunesUIItem>();
    // The kind's object is itself the button, so the component is read from it directly. Icon and
    // count are separate widgets, named by the numbered name plus a suffix.
    item.btn = kind->GetComponent<Button>();
    item.iconImage = entry->Get<Image>(PanelBuilder::Numbered("item", k) + "Icon", b.missing);
    item.runesCountText = entry->Get<Text>(PanelBuilder::Numbered("item", k) + "Count", b.missing);
    group.itemList[k] = &item;
  }
  return &group;
}

// Builds three panels in drawing order: slot, runes, rune info. Each is registered before the next
// begins, so a failure keeps the earlier ones and leaves out the later ones.
void BuildSlotAndRunes(PanelBuilder& b, RovUIManager& registry) {
  auto [slot, layout] = b.AddPanel<RovSlotUI>("SlotUI", "ui/slot.toml");
  if (!layout) return;
  slot->titleText = layout->Get<Text>("titleText", b.missing);
  slot->curEquipRoot = layout->Object("curEquipRoot", b.missing);
  slot->curEquipTypeIcon = layout->Get<Image>("curEquipTypeIcon", b.missing);
  slot->curEquipTypeAndIndexText = layout->Get<Text>("curEquipTypeAndIndexText", b.missing);
  slot->equipImage = layout->Get<Image>("equipImage", b.missing);
  slot->equipNameText = layout->Get<Text>("equipNameText", b.missing);
  slot->goldSpeedText = layout->Get<Text>("goldSpeedText", b.missing);
  slot->effectValueText = layout->Get<Text>("effectValueText", b.missing);
  slot->upgradeBtn = layout->Get<Button>("upgradeBtn", b.missing);
  slot->upgradeBtnText = layout->Get<Text>("upgradeBtnText", b.missing);
  slot->upgradeCostText = layout->Get<Text>("upgradeCostText", b.missing);
  slot->upgradeTipText = layout->Get<Text>("upgradeTipText", b.missing);
  for (std::size_t k = 0; k < kSockets; ++k) {
    GameObject* socket = layout->Object(PanelBuilder::Numbered("socket", k), b.missing);
    // Sockets are stored by position, so a missing one ends the function: the slot panel stays
    // unregistered and the two rune panels are not built.
    if (socket == nullptr) return;
    auto& item = socket->AddComponent<SlotUIRunesItem>();
    item.btn = socket->GetComponent<Button>();
    item.runeIcon = layout->Get<Image>(PanelBuilder::Numbered("socketIcon", k), b.missing);
    slot->runesItemList[k] = &item;
  }
  registry.slotUI = slot;

  auto [runes, runesLayout] = b.AddPanel<RovRunesUI>("RunesUI", "ui/runes.toml");
  if (!runesLayout) return;
  runes->titleText = runesLayout->Get<Text>("titleText", b.missing);
  runes->descText = runesLayout->Get<Text>("descText", b.missing);
  // The three groups use one layout file with the same widget names. Each call builds a UiLayout
  // of its own, so a lookup in one group cannot find another group's widgets.
  runes->groupProfit = RunesGroup(b, runesLayout->Object("groupProfit", b.missing));
  runes->groupHaste = RunesGroup(b, runesLayout->Object("groupHaste", b.missing));
  runes->groupFortune = RunesGroup(b, runesLayout->Object("groupFortune", b.missing));
  runes->upgradeAllBtn = runesLayout->Get<Button>("upgradeAllBtn", b.missing);
  runes->upgradeAllBtnText = runesLayout->Get<Text>("upgradeAllBtnText", b.missing);
  runes->unassignBtn = runesLayout->Get<Button>("unassignBtn", b.missing);
  runes->unassignBtnText = runesLayout->Get<Text>("unassignBtnText", b.missing);
  registry.runesUI = runes;

  auto [info, infoLayout] = b.AddPanel<RovRunesInfoUI>("RunesInfoUI", "ui/runes_info.toml");
  if (!infoLayout) return;
  info->runesNameText = infoLayout->Get<Text>("runesNameText", b.missing);
  info->countText = infoLayout->Get<Text>("countText", b.missing);
  info->iconImage = infoLayout->Get<Image>("iconImage", b.missing);
  info->icon2Image = infoLayout->Get<Image>("icon2Image", b.missing);
  info->effectText = infoLayout->Get<Text>("effectText", b.missing);
  info->upgradeTipText = infoLayout->Get<Text>("upgradeTipText", b.missing);
  info->upgradeCostText = infoLayout->Get<Text>("upgradeCostText", b.missing);
  info->unassignBtn = infoLayout->Get<Button>("unassignBtn", b.missing);
  info->unassignBtnText = infoLayout->Get<Text>("unassignBtnText", b.missing);
  info->upgradeBtn = infoLayout->Get<Button>("upgradeBtn", b.missing);
  info->upgradeBtnText = infoLayout->Get<Text>("upgradeBtnText", b.missing);
  registry.runesInfoUI = info;
}

}  // namespace

// Runs the builder functions without testing in between, since they return nothing and report
// through the builder. On failure the registry may hold some panels and lack others, so a caller
// must not go on with it as if it were complete.
std::optional<std::string> ProgressionPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry) {
  PanelBuilder builder(runtime, uiRoot);
  // Sibling order is drawing order: a panel opened from another one is built after it.
  BuildUpgrade(runtime, builder, registry);
  BuildLevels(builder, registry);
  BuildPrestige(builder, registry);
  BuildBoxes(builder, registry);
  BuildSlotAndRunes(builder, registry);
  return builder.Result();
}

}  // namespace rovane
