#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Singleton.h"
#include "engine/render/Sprite.h"
#include "game/base/GameEnums.h"

namespace rovane {

struct EquipmentDBData;

// Turns game values into pictures, names and colours. The pictures and colours are set when the
// scene is built; equipment pictures are loaded by path on demand.
class RovTool : public Singleton<RovTool> {
 public:
  using SpriteRef = std::shared_ptr<const Sprite>;
  static constexpr int kRunesPerFamily = 5;

  SpriteRef GetEquipmentIcon(const EquipmentDBData& row) const;
  SpriteRef GetEquipTypeIcon(EquipmentType et) const;
  static std::string GetEquipTypeName(EquipmentType et);
  SpriteRef GetRuneIcon(int id) const;
  SpriteRef GetBoxIcon(RunesLevel rl) const;
  static std::string GetBoxName(RunesLevel rl);
  SpriteRef GetAchIcon(AchType at) const;
  SpriteRef GetUpgradeIcon(UpgradeType ut) const;
  // Parses each distinct string once; a string that does not parse is cached with the parser's result.
  Color GetColorFromHex(const std::string& hexStr);

  Color tabTextColor;
  SpriteRef Icon_EquipType_Weapon, Icon_EquipType_Shield, Icon_EquipType_Armor, Icon_EquipType_Helmet,
      Icon_EquipType_Boots, Icon_EquipType_Ring, Icon_EquipType_Amulet;
  SpriteRef Icon_Res_Gold, Icon_Res_Diamond;
  SpriteRef Icon_Box_Common, Icon_Box_Uncommon, Icon_Box_Rare, Icon_Box_Epic, Icon_Box_Legendary;
  SpriteRef Icon_EquipmentLevel, Icon_NewEquipmentTIme, Icon_Diamond, Icon_Double, Icon_NBEquipment;
  SpriteRef Icon_Ach_EarnGold, Icon_Ach_MergeItems, Icon_Ach_ActivateBoots, Icon_Ach_BuyUpgrades,
      Icon_Ach_OpenLuckyBoxes, Icon_Ach_RebornTimes;
  // Levels 1 to 5 of each rune family.
  std::array<SpriteRef, kRunesPerFamily> Icon_RuneProfit, Icon_RuneHaste, Icon_RuneFortune;
  std::map<std::string, Color> colorDic;
  Color Tag_Normal, Tag_Select;
  Color HandBook_Active, HandBook_Lock;
  Color resTextColorNormal, resTextColorCrit;
};

}  // namespace rovane
