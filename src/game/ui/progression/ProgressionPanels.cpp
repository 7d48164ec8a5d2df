#include "game/ui/progression/ProgressionPanels.h"

#include <array>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "framework/ui/PanelBuilder.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/WidgetBinder.h"
#include "game/core/RovTool.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/RovSlotUI.h"
#include "game/ui/boardscreen/SlotUIRunesItem.h"
#include "game/ui/collection/RovRunesInfoUI.h"
#include "game/ui/collection/RovRunesUI.h"
#include "game/ui/collection/RunesUIGroupItem.h"
#include "game/ui/collection/RunesUIItem.h"
#include "game/ui/progression/RovBoxCountItem.h"
#include "game/ui/progression/RovBoxRuneItem.h"
#include "game/ui/progression/RovBoxUI.h"
#include "game/ui/progression/RovBoxUIItem.h"
#include "game/ui/progression/RovLevelInfoUI.h"
#include "game/ui/progression/RovLevelUI.h"
#include "game/ui/progression/RovLevelUIItem.h"
#include "game/ui/progression/RovOpenBoxUI.h"
#include "game/ui/progression/RovPrestigeUI.h"
#include "game/ui/progression/RovUpgradeUI.h"
#include "game/ui/progression/RovUpgradeUIItem.h"

namespace rovane {

namespace {

// The levels in the order of the level panel's places.
constexpr std::array kLevelTypes = {EquipmentType::Weapon, EquipmentType::Shield, EquipmentType::Helmet,
                                    EquipmentType::Boots,  EquipmentType::Armor,  EquipmentType::Ring,
                                    EquipmentType::Amulet};
constexpr int kBoxPlaces = 5;
constexpr int kBoxRunes = 6;
constexpr int kSockets = 3;

void BuildUpgrade(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovUpgradeUI>("UpgradeUI", "ui/upgrade.toml");
  if (!layout) return;
  // Upgrade entries are stamped from their layout when the panel first needs them.
  panel->itemTemplate = b.ItemTemplate<RovUpgradeUIItem>("UpgradeItem", "ui/upgrade_item.toml");
  registry.upgradeUi = panel;
}

void BuildLevels(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovLevelUI>("LevelUI", "ui/level.toml");
  // Built after the level panel, so that it opens over it.
  auto [info, infoLayout] = b.AddPanel<RovLevelInfoUI>("LevelInfoUI", "ui/level_info.toml");
  if (!layout || !infoLayout) return;
  panel->levelInfoUI = info;
  for (std::size_t k = 0; k < kLevelTypes.size(); ++k) {
    auto* item =
        b.Fill<RovLevelUIItem>(layout->Object(PanelBuilder::Numbered("levelSlot", k), b.missing), "ui/level_item.toml");
    if (item == nullptr) continue;
    item->equipmentType = kLevelTypes[k];
    if (item->icon != nullptr) item->icon->sprite = RovTool::Instance().GetEquipTypeIcon(item->equipmentType);
    item->panel = panel;
    panel->itemList.push_back(item);
  }
  registry.levelUI = panel;
  registry.levelInfoUI = info;
}

void BuildPrestige(PanelBuilder& b, RovUIManager& registry) {
  registry.prestigeUI = b.AddPanel<RovPrestigeUI>("PrestigeUI", "ui/prestige.toml").first;
}

RovBoxCountItem* BoxCountItem(PanelBuilder& b, const UiLayout& layout, const char* place) {
  return b.Fill<RovBoxCountItem>(layout.Object(place, b.missing), "ui/box_count_item.toml");
}

void BuildBoxes(PanelBuilder& b, RovUIManager& registry) {
  auto [panel, layout] = b.AddPanel<RovBoxUI>("BoxUI", "ui/box.toml");
  if (!layout) return;
  for (std::size_t k = 0; k < kBoxPlaces; ++k) {
    auto* item =
        b.Fill<RovBoxUIItem>(layout->Object(PanelBuilder::Numbered("boxSlot", k), b.missing), "ui/box_item.toml");
    if (item != nullptr) panel->itemList.push_back(item);
  }
  panel->countRewardItem1 = BoxCountItem(b, *layout, "countSlot1");
  panel->countRewardItem2 = BoxCountItem(b, *layout, "countSlot2");
  panel->countRewardItem3 = BoxCountItem(b, *layout, "countSlot3");
  registry.boxUI = panel;

  auto [open, openLayout] = b.AddPanel<RovOpenBoxUI>("OpenBoxUI", "ui/open_box.toml");
  if (!openLayout) return;
  for (std::size_t k = 0; k < kBoxRunes; ++k) {
    // runeItemN shows its rune in runeIconN.
    auto* item = b.Attach<RovBoxRuneItem>(*openLayout, PanelBuilder::Numbered("runeItem", k), std::to_string(k + 1));
    if (item != nullptr) open->runeItemList.push_back(item);
  }
  registry.openBoxUI = open;
}

RunesUIGroupItem* RunesGroup(PanelBuilder& b, GameObject* place) {
  if (place == nullptr) return nullptr;
  std::optional<UiLayout> entry = b.Layout("ui/runes_group.toml", *place);
  if (!entry) return nullptr;
  auto& group = place->AddComponent<RunesUIGroupItem>();
  WidgetBinder::Bind(*entry, group, b.missing);
  for (std::size_t k = 0; k < RunesUIGroupItem::kKinds; ++k) {
    group.itemList[k] = b.Attach<RunesUIItem>(*entry, PanelBuilder::Numbered("item", k));
  }
  return &group;
}

void BuildSlotAndRunes(PanelBuilder& b, RovUIManager& registry) {
  auto [slot, layout] = b.AddPanel<RovSlotUI>("SlotUI", "ui/slot.toml");
  if (!layout) return;
  for (std::size_t k = 0; k < kSockets; ++k) {
    // socketN shows its rune in socketIconN.
    slot->runesItemList[k] =
        b.Attach<SlotUIRunesItem>(*layout, PanelBuilder::Numbered("socket", k), std::to_string(k + 1));
  }
  registry.slotUI = slot;

  auto [runes, runesLayout] = b.AddPanel<RovRunesUI>("RunesUI", "ui/runes.toml");
  if (!runesLayout) return;
  runes->groupProfit = RunesGroup(b, runesLayout->Object("groupProfit", b.missing));
  runes->groupHaste = RunesGroup(b, runesLayout->Object("groupHaste", b.missing));
  runes->groupFortune = RunesGroup(b, runesLayout->Object("groupFortune", b.missing));
  registry.runesUI = runes;

  registry.runesInfoUI = b.AddPanel<RovRunesInfoUI>("RunesInfoUI", "ui/runes_info.toml").first;
}

}  // namespace

std::optional<std::string> ProgressionPanels::Build(Runtime& runtime, GameObject& uiRoot, RovUIManager& registry) {
  PanelBuilder builder(runtime, uiRoot);
  // Sibling order is drawing order: a panel opened from another one is built after it.
  BuildUpgrade(builder, registry);
  BuildLevels(builder, registry);
  BuildPrestige(builder, registry);
  BuildBoxes(builder, registry);
  BuildSlotAndRunes(builder, registry);
  return builder.Result();
}

}  // namespace rovane
