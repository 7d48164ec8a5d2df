#include "app/scenes/GameSceneBuilder.h"

#include <array>
#include <string>
#include <utility>

#include "app/scenes/ShellSceneBuilder.h"
#include "engine/core/Color.h"
#include "engine/core/Prefab.h"
#include "engine/core/Runtime.h"
#include "engine/input/DragDrop.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/resources/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/localization/Localization.h"
#include "framework/sound/SoundManager.h"
#include "framework/ui/LoadingPanel.h"
#include "framework/ui/MessageBoxUI.h"
#include "framework/ui/MessageTipUI.h"
#include "framework/ui/SceneParts.h"
#include "framework/ui/TweenPosition.h"
#include "framework/ui/UIManager.h"
#include "framework/ui/UiLayout.h"
#include "framework/ui/WidgetBinder.h"
#include "game/board/BoardFeedback.h"
#include "game/board/EquipmentItem.h"
#include "game/board/FirstMergeHint.h"
#include "game/board/RovGamePlay.h"
#include "game/board/SlotItem.h"
#include "game/board/SlotPosCtrl.h"
#include "game/board/SlotRuneItem.h"
#include "game/board/SlotTapArea.h"
#include "game/core/RovAchievementManager.h"
#include "game/core/RovDataManager.h"
#include "game/core/RovGameManager.h"
#include "game/core/RovTool.h"
#include "game/db/DBLanguageData.h"
#include "game/ui/RovUIManager.h"
#include "game/ui/boardscreen/KeyShortcuts.h"
#include "game/ui/boardscreen/RovMainUI.h"
#include "game/ui/profile/ProfilePanels.h"
#include "game/ui/progression/ProgressionPanels.h"
#include "game/ui/rewards/BonusPanels.h"
#include "game/ui/rewards/RewardPanels.h"
#include "game/ui/settings/SettingPanels.h"
#include "game/wiring/SceneWiring.h"

namespace rovane {

namespace {

constexpr const char* kGameSceneName = "Game";
constexpr const char* kIconFolder = "UI/Art/ICON/";
constexpr const char* kSlotTile = "UI/Art/Main/Slot_Tile";
constexpr const char* kMainLayout = "ui/main.toml";
constexpr const char* kCommonLayout = "ui/common.toml";
constexpr const char* kFlyTipLayout = "ui/flytip.toml";
// Where a fly tip floats, in canvas units from the canvas centre, and how long it takes.
constexpr float kFlyTipRise = 260.0f;
constexpr float kFlyTipSeconds = 1.2f;
constexpr int kCommonCanvasOrder = 10;
// Parts of a cell: the slot's tile, its trigger area, the piece's picture and trigger area. The
// two trigger areas together stay under one cell, so a dragged piece overlaps one slot at most.
constexpr float kTileShare = 0.94f;
// With the piece's 0.4 this makes 0.9 of a cell: the two squares touch only while their centres
// are less than 0.25 + 0.2 = 0.45 of a cell apart on both axes. Raising either share so that the
// sum passes 1 would let a piece touch two slots at once.
constexpr float kSlotTriggerShare = 0.5f;
constexpr float kPieceShare = 0.8f;
constexpr float kPieceTriggerShare = 0.4f;
constexpr float kRuneIconShare = 0.22f;
constexpr int kSlotOrder = 0;
constexpr int kRuneOrder = 1;
constexpr int kPieceOrder = 10;
constexpr int kPopupOrder = 20;
// Over the slot's tile (0) and runes (1) but under a resting piece (10), so the mark never covers
// the piece in its slot.
constexpr int kMarkOrder = 2;
// The shadow goes directly under a lifted piece and the burst directly over it, so both are
// derived from the lifted order and follow it if it changes.
constexpr int kShadowOrder = BoardFeedback::kLiftedOrder - 1;
constexpr int kBurstOrder = BoardFeedback::kLiftedOrder + 1;
constexpr int kHintOrder = 30;
constexpr int kLabelFontSize = 36;
constexpr int kPopupFontSize = 28;
constexpr int kHintFontSize = 26;
// Font units of dark ring round a world text drawn over pictures.
constexpr int kTextOutline = 3;
// Above the piece's level number, which sits in the cell's upper-left corner.
constexpr float kPopupRiseShare = 0.56f;
constexpr const char* kPieceShadow = "UI/Art/Main/Piece_Shadow";
constexpr const char* kSlotMark = "UI/Art/Main/Slot_Mark";
constexpr const char* kMergeBurst = "UI/Art/Main/Merge_Burst";
constexpr const char* kHintHand = "UI/Art/Main/Hint_Hand";

Color Hex(const char* text) {
  Color color;
  Color::TryParseHtmlString(text, color);
  return color;
}

// The prefab builders call this when they are stamped, not when the templates are made, so the
// width is the one SlotPosCtrl holds at that moment.
float CellWidth() { return SlotPosCtrl::Instance().cellWidth; }

Vector3 Square(float side) { return Vector3{side, side, 0.0f}; }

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
  // Picture names count from 1 and the arrays from 0: level 1 loads Icon_RuneProfit1 into index 0.
  // Each family needs a picture for every level up to kRunesPerFamily.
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

// `x` is a share of the cell, measured from the slot's centre. The three icons stand 0.25 of a
// cell apart and are 0.22 wide, which leaves a gap of 0.03 between neighbours; a larger
// kRuneIconShare has to stay under that step.
SlotRuneItem& RuneIcon(GameObject& slot, const char* name, float x, float cell) {
  GameObject& object = slot.scene().CreateObject(name, &slot);
  object.transform().localPosition = Vector3{x * cell, -0.36f * cell, 0.0f};
  SpriteRenderer& sprite = AddSprite(object, kRuneIconShare * cell, kRuneOrder);
  auto& rune = object.AddComponent<SlotRuneItem>(sprite);
  // A new slot starts with its rune icons hidden. The returned reference stays usable, as the
  // component exists whether or not its object is active.
  object.SetActive(false);
  return rune;
}

// The builder keeps its own shared pointer to the tile, so the picture lives as long as the prefab
// and all slots share the one sprite.
Prefab SlotTemplate(const std::shared_ptr<const Sprite>& tile) {
  return Prefab("Slot", [tile](GameObject& slot) {
    const float cell = CellWidth();
    SlotItem::Parts parts;
    parts.bgSprite = &AddSprite(slot, kTileShare * cell, kSlotOrder);
    parts.bgSprite->sprite = tile;
    slot.AddComponent<BoxCollider2D>().size = Square(kSlotTriggerShare * cell);
    GameObject& label = slot.scene().CreateObject("StateText", &slot);
    label.transform().localPosition = Vector3{-0.36f * cell, 0.36f * cell, 0.0f};
    parts.stateText = &label.AddComponent<TextMesh>();
    parts.stateText->fontSize = kLabelFontSize;
    parts.runeItem1 = &RuneIcon(slot, "Rune1", -0.25f, cell);
    parts.runeItem2 = &RuneIcon(slot, "Rune2", 0.0f, cell);
    parts.runeItem3 = &RuneIcon(slot, "Rune3", 0.25f, cell);
    // SlotItem takes its parts at construction, so the label and all three runes have to exist
    // before this line. The tap area comes last for the same reason: it needs both the item and
    // the drag component.
    auto& item = slot.AddComponent<SlotItem>(parts);
    auto& tap = slot.AddComponent<DragDrop>();
    slot.AddComponent<SlotTapArea>(item, tap);
  });
}

// `tool` is captured by reference and its diamond icon is read at each stamping, so the RovTool
// has to outlive the prefab and have its icons loaded before the first piece is made.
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
    // The gold popup and the diamond are children of the piece, so they move with it during a
    // drag. Both start inactive, and EquipmentItem gets pointers to them through its parts.
    GameObject& gold = piece.scene().CreateObject("ResObj", &piece);
    gold.transform().localPosition = Vector3{0.0f, kPopupRiseShare * cell, 0.0f};
    parts.resCountText = &gold.AddComponent<TextMesh>();
    parts.resCountText->fontSize = kPopupFontSize;
    parts.resCountText->outline = kTextOutline;
    gold.SetActive(false);
    parts.resObject = &gold;
    GameObject& diamond = piece.scene().CreateObject("DiamondObj", &piece);
    diamond.transform().localPosition = Vector3{0.3f * cell, 0.3f * cell, 0.0f};
    // Order 20 against the piece's 10 keeps the diamond in front of the picture it overlaps.
    AddSprite(diamond, 0.3f * cell, kPopupOrder).sprite = tool.Icon_Res_Diamond;
    diamond.SetActive(false);
    parts.diamondObj = &diamond;
    piece.AddComponent<EquipmentItem>(parts);
  });
}

// Unlike AddSprite this sets no size, because these pictures are made before the board is laid out
// and get their size later. The object is switched off at the end, so a caller that wants it
// visible has to switch it on again.
SpriteRenderer& HiddenSprite(GameObject& parent, const char* name, const std::shared_ptr<const Sprite>& picture,
                             int order) {
  GameObject& object = parent.scene().CreateObject(name, &parent);
  auto& sprite = object.AddComponent<SpriteRenderer>();
  sprite.sprite = picture;
  sprite.sortingOrder = order;
  object.SetActive(false);
  return sprite;
}

// The board's answers to touch and the first-merge hint, sized by the board once it is laid out.
void AddBoardFeedback(Scene& scene, Resources& resources, RovGamePlay& board) {
  GameObject& root = scene.CreateObject("BoardFeedback");
  BoardFeedback::Parts parts;
  parts.shadow = &HiddenSprite(root, "PieceShadow", resources.LoadSprite(kPieceShadow), kShadowOrder);
  parts.slotMark = &HiddenSprite(root, "SlotMark", resources.LoadSprite(kSlotMark), kMarkOrder);
  parts.burst = &HiddenSprite(root, "MergeBurst", resources.LoadSprite(kMergeBurst), kBurstOrder);
  board.feedback = &root.AddComponent<BoardFeedback>(parts);

  FirstMergeHint::Parts hint;
  hint.hand = &scene.CreateObject("HintHand", &root);
  hint.picture = &HiddenSprite(*hint.hand, "HandPicture", resources.LoadSprite(kHintHand), kHintOrder);
  hint.picture->gameObject().SetActive(true);
  GameObject& caption = scene.CreateObject("HandCaption", &root);
  hint.caption = &caption.AddComponent<TextMesh>();
  hint.caption->fontSize = kHintFontSize;
  hint.caption->outline = kTextOutline;
  hint.hand->SetActive(false);
  caption.SetActive(false);
  board.mergeHint = &root.AddComponent<FirstMergeHint>(hint);
}

void BindBoardArea(const UiLayout& layout, SlotPosCtrl& board, std::string& missing) {
  WidgetBinder::Bind(layout, board, missing);
  Scene& scene = board.gameObject().scene();
  GameObject& corners = scene.CreateObject("SlotCorners");
  board.slotTL = &scene.CreateObject("SlotTL", &corners);
  board.slotTR = &scene.CreateObject("SlotTR", &corners);
  board.slotBL = &scene.CreateObject("SlotBL", &corners);
  board.slotBR = &scene.CreateObject("SlotBR", &corners);
}

void BindMessageWidgets(const UiLayout& layout, UIManager& manager, std::string& missing) {
  if (auto* box = SceneParts::Attach<MessageBoxUI>(layout, "MessageBox", missing)) manager.messageBoxUI = box;
  if (auto* loading = SceneParts::Attach<LoadingPanel>(layout, "Loading", missing)) manager.loadingPanel = loading;
}

// Fly tips are stamped from their layout file, read once.
Prefab FlyTipTemplate(Runtime& runtime, const std::string& layoutText) {
  return Prefab("FlyTip", [&runtime, layoutText](GameObject& tip) {
    auto& rect = tip.AddComponent<RectTransform>();
    rect.sizeDelta = Vector3{900.0f, 110.0f, 0.0f};
    std::string error;
    std::optional<UiLayout> layout = UiLayout::Build(layoutText, kFlyTipLayout, tip, runtime.resources(), error);
    if (!layout) return;  // checked when the template was made
    auto& tween = tip.AddComponent<TweenPosition>();
    tween.from = Vector3{};
    tween.to = Vector3{0.0f, kFlyTipRise, 0.0f};
    tween.duration = kFlyTipSeconds;
    auto& ui = tip.AddComponent<MessageTipUI>();
    std::string missing;
    WidgetBinder::Bind(*layout, ui, missing);
    ui.tweenPos = &tween;
  });
}

std::optional<std::string> CheckFlyTipLayout(Runtime& runtime, std::string& text) {
  const std::optional<std::string> loaded = runtime.resources().LoadText(kFlyTipLayout);
  if (!loaded) return std::string(kFlyTipLayout) + " is missing";
  text = *loaded;
  Scene& scene = runtime.activeScene();
  GameObject& probe = scene.CreateObject("FlyTipCheck");
  probe.SetActive(false);
  std::string error;
  std::optional<UiLayout> layout = UiLayout::Build(text, kFlyTipLayout, probe, runtime.resources(), error);
  std::string missing;
  // A tip bound on the switched-off probe finds what the stamped ones would miss.
  if (layout) WidgetBinder::Bind(*layout, probe.AddComponent<MessageTipUI>(), missing);
  runtime.Destroy(probe);
  if (!layout) return error;
  if (!missing.empty()) return missing;
  return std::nullopt;
}

void AddLocalization(Scene& scene, const GameTables& tables) {
  // Configured before it wakes: it picks and loads the language as it is created.
  GameObject& object = scene.CreateObject("Localization");
  object.SetActive(false);
  auto& texts = object.AddComponent<Localization>();
  // The rows are copied out, since Build moves the tables into RovDataManager afterwards. They
  // have to be in place before the object is switched on below.
  for (const DBLanguageData& row : tables.languageDB.dataList)
    texts.languageDB.push_back({row.key, row.chinese, row.english});
  object.SetActive(true);
}

// The orthographic size is half the height the camera sees, in world units, hence the division by
// two. For example, a canvas 1920 units high at 100 units to the world unit would give 1920 / 2 /
// 100 = 9.6.
float OrthographicSizeFor(const Canvas& canvas) {
  return canvas.size().y / 2.0f / GameSceneBuilder::kCanvasUnitsPerWorldUnit;
}

}  // namespace

std::optional<std::string> GameSceneBuilder::Build(Runtime& runtime, GameTables tables, int screenWidth,
                                                   int screenHeight, const ShellOptions& shell) {
  Scene& scene = runtime.LoadScene(kGameSceneName);

  Canvas& canvas = SceneParts::AddCanvas(scene, "Canvas", 0, screenWidth, screenHeight);
  auto& camera = scene.CreateObject("Main Camera").AddComponent<Camera>();
  camera.isMain = true;
  camera.pixelWidth = screenWidth;
  camera.pixelHeight = screenHeight;
  camera.orthographicSize = OrthographicSizeFor(canvas);

  scene.CreateObject("SoundManager").AddComponent<SoundManager>();
  AddLocalization(scene, tables);

  auto& data = scene.CreateObject("RovDataManager").AddComponent<RovDataManager>();
  data.SetTables(std::move(tables));
  scene.CreateObject("RovAchievementManager").AddComponent<RovAchievementManager>();

  auto& tool = scene.CreateObject("RovTool").AddComponent<RovTool>();
  LoadIcons(runtime.resources(), tool);
  SetColours(tool);

  std::string error;
  auto& registry = scene.CreateObject("RovUIManager").AddComponent<RovUIManager>();
  GameObject& uiRoot = SceneParts::Stretched(scene, "RovUIRoot", &canvas.gameObject());
  registry.rovUIRootTsf = uiRoot.GetComponent<RectTransform>();
  GameObject& mainRoot = SceneParts::Stretched(scene, "MainUI", &uiRoot);
  auto& mainUI = mainRoot.AddComponent<RovMainUI>();
  mainUI.rootRect = mainRoot.GetComponent<RectTransform>();
  registry.mainUI = &mainUI;
  const std::optional<UiLayout> main = SceneParts::LoadLayout(runtime, kMainLayout, mainRoot, error);
  if (!main) return error;
  std::string missing;
  WidgetBinder::Bind(*main, mainUI, missing);

  if (std::optional<std::string> broken = ProgressionPanels::Build(runtime, uiRoot, registry)) return broken;
  if (std::optional<std::string> broken = RewardPanels::Build(runtime, uiRoot, registry, *main)) return broken;
  if (std::optional<std::string> broken = BonusPanels::Build(runtime, uiRoot, registry)) return broken;
  if (std::optional<std::string> broken = SettingPanels::Build(runtime, uiRoot, registry, shell.settings)) {
    return broken;
  }
  if (std::optional<std::string> broken = ProfilePanels::Build(runtime, uiRoot, registry)) return broken;

  auto& layout = scene.CreateObject("SlotPosCtrl").AddComponent<SlotPosCtrl>();
  BindBoardArea(*main, layout, missing);

  Canvas& common = SceneParts::AddCanvas(scene, "CommonCanvas", kCommonCanvasOrder, screenWidth, screenHeight);
  auto& manager = scene.CreateObject("UIManager").AddComponent<UIManager>();
  manager.canvasScaler = &canvas;
  manager.rootCanvas = &common;
  const std::optional<UiLayout> widgets = SceneParts::LoadLayout(runtime, kCommonLayout, common.gameObject(), error);
  if (!widgets) return error;
  BindMessageWidgets(*widgets, manager, missing);
  std::string tipLayout;
  if (std::optional<std::string> broken = CheckFlyTipLayout(runtime, tipLayout)) return broken;
  manager.messageTipUI = FlyTipTemplate(runtime, tipLayout);
  if (!missing.empty()) return missing;
  if (std::optional<std::string> broken = ShellSceneBuilder::Build(runtime, common, manager, shell)) return broken;

  auto& board = scene.CreateObject("RovGamePlay").AddComponent<RovGamePlay>();
  board.slotRoot = &scene.CreateObject("SlotRoot");
  board.equipRoot = &scene.CreateObject("EquipRoot");
  board.slotItemTemplate = SlotTemplate(runtime.resources().LoadSprite(kSlotTile));
  board.equipmentItemTemplate = EquipmentTemplate(tool);
  AddBoardFeedback(scene, runtime.resources(), board);
  SceneWiring::Wire(scene.CreateObject("SceneWiring"), data, board, mainUI);

  scene.CreateObject("KeyShortcuts").AddComponent<KeyShortcuts>();
  scene.CreateObject("RovGameManager").AddComponent<RovGameManager>();
  return std::nullopt;
}

// Uses the same formula as Build, so the view keeps its ratio of canvas units to world units.
// Without a main camera or a canvas it does nothing. The camera's pixel width and height are left
// as they are.
void GameSceneBuilder::FitCamera(Runtime& runtime) {
  Camera* camera = Camera::Main();
  const Canvas* canvas = runtime.FindObjectOfType<Canvas>();
  if (camera != nullptr && canvas != nullptr) camera->orthographicSize = OrthographicSizeFor(*canvas);
}

}  // namespace rovane
