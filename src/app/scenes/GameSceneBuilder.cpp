#include "app/scenes/GameSceneBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/input/DragDrop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "framework/sound/SoundManager.h"
#include "game/board/RovGamePlay.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovGameManager.h"
#include "game/core/RovTool.h"
#include "game/gameplay/EquipmentItem.h"
#include "game/gameplay/SlotItem.h"
#include "game/gameplay/SlotPosCtrl.h"
#include "game/gameplay/SlotRuneItem.h"
#include "game/ui/RovMainUI.h"

namespace rovane {

namespace {

constexpr const char* kGameSceneName = "Game";
constexpr const char* kIconFolder = "UI/Art/ICON/";
// 100 pixels per world unit on the reference screen.
constexpr float kOrthographicSize = 6.4f;
// The board area on the reference screen, in pixels from the top-left corner.
constexpr float kBoardLeft = 20.0f;
constexpr float kBoardRight = 700.0f;
constexpr float kBoardTop = 260.0f;
constexpr float kBoardBottom = 1160.0f;
// Parts of a cell: the slot's tile, its trigger area, the piece's picture and trigger area. The
// two trigger areas together stay under one cell, so a dragged piece overlaps one slot at most.
constexpr float kTileShare = 0.94f;
constexpr float kSlotTriggerShare = 0.5f;
constexpr float kPieceShare = 0.8f;
constexpr float kPieceTriggerShare = 0.4f;
constexpr float kRuneIconShare = 0.22f;
constexpr int kSlotOrder = 0;
constexpr int kRuneOrder = 1;
constexpr int kPieceOrder = 10;
constexpr int kPopupOrder = 20;
constexpr int kLabelFontSize = 22;
constexpr int kPopupFontSize = 28;

Color Hex(const char* text) {
  Color color;
  Color::TryParseHtmlString(text, color);
  return color;
}

float CellWidth() { return SlotPosCtrl::Instance().cellWidth; }

Vector3 Square(float side) { return Vector3{side, side, 0.0f}; }

GameObject& Marker(Scene& scene, GameObject& parent, const char* name, float x, float y) {
  GameObject& marker = scene.CreateObject(name, &parent);
  marker.SetPosition(Vector3{x, y, 0.0f});
  return marker;
}

void BuildLayout(Scene& scene, SlotPosCtrl& layout) {
  GameObject& markers = scene.CreateObject("BoardArea");
  layout.screenTL = &Marker(scene, markers, "ScreenTL", kBoardLeft, kBoardTop);
  layout.screenTR = &Marker(scene, markers, "ScreenTR", kBoardRight, kBoardTop);
  layout.screenBL = &Marker(scene, markers, "ScreenBL", kBoardLeft, kBoardBottom);
  layout.screenBR = &Marker(scene, markers, "ScreenBR", kBoardRight, kBoardBottom);
  GameObject& corners = scene.CreateObject("SlotCorners");
  layout.slotTL = &scene.CreateObject("SlotTL", &corners);
  layout.slotTR = &scene.CreateObject("SlotTR", &corners);
  layout.slotBL = &scene.CreateObject("SlotBL", &corners);
  layout.slotBR = &scene.CreateObject("SlotBR", &corners);
}

void LoadIcons(Resources& resources, RovTool& tool) {
  const auto icon = [&](const std::string& name) { return resources.LoadSprite(kIconFolder + name); };
  tool.Icon_EquipType_Weapon = icon("Icon_EquipType_Weapon");
  tool.Icon_EquipType_Shield = icon("Icon_EquipType_Shield");
  tool.Icon_EquipType_Armor = icon("Icon_EquipType_Armor");
  tool.Icon_EquipType_Helmet = icon("Icon_EquipType_Helmet");
  tool.Icon_EquipType_Boots = icon("Icon_EquipType_Boots");
  tool.Icon_EquipType_Ring = icon("Icon_EquipType_Ring");
  tool.Icon_EquipType_Amulet = icon("Icon_EquipType_Amulet");
  tool.Icon_Res_Gold = icon("Icon_Res_Gold");
  tool.Icon_Res_Diamond = icon("Icon_Res_Diamond");
  tool.Icon_Box_Common = icon("Icon_Box_Common");
  tool.Icon_Box_Uncommon = icon("Icon_Box_Uncommon");
  tool.Icon_Box_Rare = icon("Icon_Box_Rare");
  tool.Icon_Box_Epic = icon("Icon_Box_Epic");
  tool.Icon_Box_Legendary = icon("Icon_Box_Legendary");
  tool.Icon_EquipmentLevel = icon("Icon_EquipmentLevel");
  tool.Icon_NewEquipmentTIme = icon("Icon_NewEquipmentTIme");
  tool.Icon_Diamond = icon("Icon_Diamond");
  tool.Icon_Double = icon("Icon_Double");
  tool.Icon_NBEquipment = icon("Icon_NBEquipment");
  tool.Icon_Ach_EarnGold = icon("Icon_Ach_EarnGold");
  tool.Icon_Ach_MergeItems = icon("Icon_Ach_MergeItems");
  tool.Icon_Ach_ActivateBoots = icon("Icon_Ach_ActivateBoots");
  tool.Icon_Ach_BuyUpgrades = icon("Icon_Ach_BuyUpgrades");
  tool.Icon_Ach_OpenLuckyBoxes = icon("Icon_Ach_OpenLuckyBoxes");
  tool.Icon_Ach_RebornTimes = icon("Icon_Ach_RebornTimes");
  for (int level = 1; level <= RovTool::kRunesPerFamily; ++level) {
    const auto i = static_cast<size_t>(level - 1);
    tool.Icon_RuneProfit[i] = icon("Icon_RuneProfit" + std::to_string(level));
    tool.Icon_RuneHaste[i] = icon("Icon_RuneHaste" + std::to_string(level));
    tool.Icon_RuneFortune[i] = icon("Icon_RuneFortune" + std::to_string(level));
  }
}

void SetColours(RovTool& tool) {
  tool.tabTextColor = Hex("#8A6E4B");
  tool.Tag_Normal = Hex("#C9B48F");
  tool.Tag_Select = Hex("#F2C14E");
  tool.HandBook_Active = Hex("#FFF4DC");
  tool.HandBook_Lock = Hex("#6B6157");
  tool.resTextColorNormal = Hex("#FFE066");
  tool.resTextColorCrit = Hex("#FF5A36");
}

SpriteRenderer& AddSprite(GameObject& object, float side, int order) {
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.size = Square(side);
  sprite.sortingOrder = order;
  return sprite;
}

SlotRuneItem& RuneIcon(GameObject& slot, const char* name, float x, float cell) {
  GameObject& object = slot.scene().CreateObject(name, &slot);
  object.transform().localPosition = Vector3{x * cell, -0.36f * cell, 0.0f};
  SpriteRenderer& sprite = AddSprite(object, kRuneIconShare * cell, kRuneOrder);
  auto& rune = object.AddComponent<SlotRuneItem>(sprite);
  object.SetActive(false);
  return rune;
}

Prefab SlotTemplate() {
  return Prefab("Slot", [](GameObject& slot) {
    const float cell = CellWidth();
    SlotItem::Parts parts;
    parts.bgSprite = &AddSprite(slot, kTileShare * cell, kSlotOrder);
    slot.AddComponent<BoxCollider2D>().size = Square(kSlotTriggerShare * cell);
    GameObject& label = slot.scene().CreateObject("StateText", &slot);
    label.transform().localPosition = Vector3{-0.36f * cell, 0.36f * cell, 0.0f};
    parts.stateText = &label.AddComponent<TextMesh>();
    parts.stateText->fontSize = kLabelFontSize;
    parts.runeItem1 = &RuneIcon(slot, "Rune1", -0.25f, cell);
    parts.runeItem2 = &RuneIcon(slot, "Rune2", 0.0f, cell);
    parts.runeItem3 = &RuneIcon(slot, "Rune3", 0.25f, cell);
    slot.AddComponent<SlotItem>(parts);
  });
}

Prefab EquipmentTemplate(const RovTool& tool) {
  return Prefab("Equipment", [&tool](GameObject& piece) {
    const float cell = CellWidth();
    EquipmentItem::Parts parts;
    parts.icon = &AddSprite(piece, kPieceShare * cell, kPieceOrder);
    // Not a trigger itself: a pair reports only when one side is, so pieces see slots, not each other.
    auto& area = piece.AddComponent<BoxCollider2D>();
    area.size = Square(kPieceTriggerShare * cell);
    area.isTrigger = false;
    parts.drag = &piece.AddComponent<DragDrop>();
    GameObject& gold = piece.scene().CreateObject("ResObj", &piece);
    gold.transform().localPosition = Vector3{0.0f, 0.3f * cell, 0.0f};
    parts.resCountText = &gold.AddComponent<TextMesh>();
    parts.resCountText->fontSize = kPopupFontSize;
    gold.SetActive(false);
    parts.resObject = &gold;
    GameObject& diamond = piece.scene().CreateObject("DiamondObj", &piece);
    diamond.transform().localPosition = Vector3{0.3f * cell, 0.3f * cell, 0.0f};
    AddSprite(diamond, 0.3f * cell, kPopupOrder).sprite = tool.Icon_Res_Diamond;
    diamond.SetActive(false);
    parts.diamondObj = &diamond;
    piece.AddComponent<EquipmentItem>(parts);
  });
}

}  // namespace

void GameSceneBuilder::Build(Runtime& runtime, GameTables tables, GameSeams* seams) {
  Scene& scene = runtime.LoadScene(kGameSceneName);

  auto& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  camera.isMain = true;
  camera.orthographicSize = kOrthographicSize;
  camera.pixelWidth = kScreenWidth;
  camera.pixelHeight = kScreenHeight;

  scene.CreateObject("SoundManager").AddComponent<SoundManager>();

  auto& data = scene.CreateObject("RovDataManager").AddComponent<RovDataManager>();
  data.SetTables(std::move(tables));
  if (seams != nullptr) data.SetSeams(*seams);
  scene.CreateObject("RovAchievementManager").AddComponent<RovAchievementManager>();

  auto& tool = scene.CreateObject("RovTool").AddComponent<RovTool>();
  LoadIcons(runtime.resources(), tool);
  SetColours(tool);

  BuildLayout(scene, scene.CreateObject("SlotPosCtrl").AddComponent<SlotPosCtrl>());

  auto& board = scene.CreateObject("RovGamePlay").AddComponent<RovGamePlay>();
  board.slotRoot = &scene.CreateObject("SlotRoot");
  board.equipRoot = &scene.CreateObject("EquipRoot");
  board.slotItemTemplate = SlotTemplate();
  board.equipmentItemTemplate = EquipmentTemplate(tool);

  scene.CreateObject("RovMainUI").AddComponent<RovMainUI>();
  scene.CreateObject("RovGameManager").AddComponent<RovGameManager>();
}

}  // namespace rovane
