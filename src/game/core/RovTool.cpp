/*
 * Maps enum values, rune ids and colour texts to the sprites, names and colours the screens show.
 * Apart from equipment pictures, which go through the resource loader, the icon lookups return
 * sprites held in this object's fields, so those must be filled before the first lookup. Icon
 * lookups fall back to a default picture for a value without a case, whereas the name lookups
 * return an empty text.
 */
#include "game/core/RovTool.h"

#include "engine/resources/Resources.h"
#include "game/db/EquipmentDBData.h"

namespace rovane {

namespace {

constexpr int kFirstHasteRune = 6;
constexpr int kFirstFortuneRune = 11;
constexpr int kLastRune = 15;

}  // namespace

// The path is built from the type's enum name and the row's icon, as in "icon/<type name>/<icon>",
// so renaming either one also means moving the picture.
RovTool::SpriteRef RovTool::GetEquipmentIcon(const EquipmentDBData& row) const {
  return runtime().resources().LoadSprite("icon/" + std::string(EnumName(row.equipmenttype)) + "/" + row.icon);
}

RovTool::SpriteRef RovTool::GetEquipTypeIcon(EquipmentType et) const {
  switch (et) {
    case EquipmentType::Shield:
      return Icon_EquipType_Shield;
    case EquipmentType::Helmet:
      return Icon_EquipType_Helmet;
    case EquipmentType::Boots:
      return Icon_EquipType_Boots;
    case EquipmentType::Armor:
      return Icon_EquipType_Armor;
    case EquipmentType::Ring:
      return Icon_EquipType_Ring;
    case EquipmentType::Amulet:
      return Icon_EquipType_Amulet;
    default:
      // None lands here too, in step with GetEquipTypeName, which gives None the weapon's name.
      return Icon_EquipType_Weapon;
  }
}

std::string RovTool::GetEquipTypeName(EquipmentType et) {
  switch (et) {
    case EquipmentType::None:
    case EquipmentType::Weapon:
      return "武器";
    case EquipmentType::Shield:
      return "盾牌";
    case EquipmentType::Helmet:
      return "头盔";
    case EquipmentType::Boots:
      return "战靴";
    case EquipmentType::Armor:
      return "护甲";
    case EquipmentType::Ring:
      return "饰品";
    case EquipmentType::Amulet:
      return "护身符";
  }
  // Reached only by a value outside the listed enumerators. Without a default label, compilers
  // that check enum switches can point out a newly added type.
  return "";
}

// Ids run through the three families in fives, and subtracting a family's first id gives the
// index: 8 is haste index 2, 15 is fortune index 4, 3 is profit index 2. The range tests keep each
// index within its array; id 1 and ids outside 1 to 15 get the first profit picture.
RovTool::SpriteRef RovTool::GetRuneIcon(int id) const {
  if (id >= kFirstFortuneRune && id <= kLastRune) return Icon_RuneFortune[static_cast<size_t>(id - kFirstFortuneRune)];
  if (id >= kFirstHasteRune && id < kFirstFortuneRune) return Icon_RuneHaste[static_cast<size_t>(id - kFirstHasteRune)];
  if (id >= 2 && id < kFirstHasteRune) return Icon_RuneProfit[static_cast<size_t>(id - 1)];
  return Icon_RuneProfit[0];
}

RovTool::SpriteRef RovTool::GetBoxIcon(RunesLevel rl) const {
  switch (rl) {
    case RunesLevel::Uncommon:
      return Icon_Box_Uncommon;
    case RunesLevel::Rare:
      return Icon_Box_Rare;
    case RunesLevel::Epic:
      return Icon_Box_Epic;
    case RunesLevel::Legendary:
      return Icon_Box_Legendary;
    default:
      return Icon_Box_Common;
  }
}

std::string RovTool::GetBoxName(RunesLevel rl) {
  switch (rl) {
    case RunesLevel::Common:
      return "普通";
    case RunesLevel::Uncommon:
      return "少见";
    case RunesLevel::Rare:
      return "稀有";
    case RunesLevel::Epic:
      return "史诗";
    case RunesLevel::Legendary:
      return "传奇";
  }
  // A value outside the enum gets no name here, though GetBoxIcon still gives it the common box.
  return "";
}

RovTool::SpriteRef RovTool::GetAchIcon(AchType at) const {
  switch (at) {
    case AchType::MergeItems:
      return Icon_Ach_MergeItems;
    case AchType::ActivateBoots:
      return Icon_Ach_ActivateBoots;
    case AchType::BuyUpgrades:
      return Icon_Ach_BuyUpgrades;
    case AchType::OpenLuckyBoxes:
      return Icon_Ach_OpenLuckyBoxes;
    case AchType::RebornTimes:
      return Icon_Ach_RebornTimes;
    default:
      return Icon_Ach_EarnGold;
  }
}

RovTool::SpriteRef RovTool::GetUpgradeIcon(UpgradeType ut) const {
  switch (ut) {
    case UpgradeType::NewEquipmentTIme:
      return Icon_NewEquipmentTIme;
    case UpgradeType::Diamond:
      return Icon_Diamond;
    case UpgradeType::Double:
      return Icon_Double;
    case UpgradeType::NBEquipment:
      return Icon_NBEquipment;
    default:
      return Icon_EquipmentLevel;
  }
}

Color RovTool::GetColorFromHex(const std::string& hexStr) {
  // The raw text is the key, so two spellings of one colour take two entries. Entries are not
  // removed here, so the map grows with the number of distinct strings.
  if (const auto cached = colorDic.find(hexStr); cached != colorDic.end()) return cached->second;
  Color color;
  Color::TryParseHtmlString(hexStr, color);
  colorDic.emplace(hexStr, color);
  return color;
}

}  // namespace rovane
