/*
 * Gives the game's fixed categories their integer values, plus compile-time helpers to check and
 * name them. The enumerations count up from 0 without gaps, so IsValidEnum needs only the top
 * value kept in EnumRange, and EnumName can use the value as an array index. A value added at the
 * end therefore also needs its max raised and, for EquipmentType and AchType, a new name in the
 * same position.
 */
#pragma once

#include <array>
#include <string_view>

namespace rovane {

// The game's enumerations; stored and compared as these integers.

enum class EquipmentType { None = 0, Weapon = 1, Shield = 2, Helmet = 3, Boots = 4, Armor = 5, Ring = 6, Amulet = 7 };
enum class ItemType { Gold = 0, Diamond = 1, Box = 2, Runes = 3 };
// Gold, Diamond and Box have the same integers here as in ItemType; Runes has no counterpart.
enum class RewardType { Gold = 0, Diamond = 1, Box = 2 };
enum class UpgradeType { EquipmentLevel = 0, NewEquipmentTIme = 1, Diamond = 2, Double = 3, NBEquipment = 4 };
enum class LevelState { None = 0, Cur = 1, Finish = 2, NextLevel = 3, Lock = 4 };
enum class RunesType { Profit = 0, Haste = 1, Fortune = 2 };
enum class RunesLevel { Common = 0, Uncommon = 1, Rare = 2, Epic = 3, Legendary = 4 };
enum class SlotState { None = 0, Empty = 1, Busy = 2 };
enum class AchType {
  EarnGold = 0,
  MergeItems = 1,
  ActivateBoots = 2,
  BuyUpgrades = 3,
  OpenLuckyBoxes = 4,
  RebornTimes = 5
};
enum class AchCountMethod { Reset = 0, AddUp = 1 };
enum class AchState { None = 0, Finish = 1, CanGetReward = 2 };
enum class BonusType { None = 0, BonusX2 = 1, Up2Level = 2, DoubleItem = 3, AutoMerge = 4 };

// Highest value of each enumeration, for range checks of stored and authored integers.
template <typename E>
struct EnumRange;
template <>
struct EnumRange<EquipmentType> {
  static constexpr int max = 7;
};
template <>
struct EnumRange<ItemType> {
  static constexpr int max = 3;
};
template <>
struct EnumRange<RewardType> {
  static constexpr int max = 2;
};
template <>
struct EnumRange<UpgradeType> {
  static constexpr int max = 4;
};
template <>
struct EnumRange<LevelState> {
  static constexpr int max = 4;
};
template <>
struct EnumRange<RunesType> {
  static constexpr int max = 2;
};
template <>
struct EnumRange<RunesLevel> {
  static constexpr int max = 4;
};
template <>
struct EnumRange<SlotState> {
  static constexpr int max = 2;
};
template <>
struct EnumRange<AchType> {
  static constexpr int max = 5;
};
template <>
struct EnumRange<AchCountMethod> {
  static constexpr int max = 1;
};
template <>
struct EnumRange<AchState> {
  static constexpr int max = 2;
};
template <>
struct EnumRange<BonusType> {
  static constexpr int max = 4;
};

// Meant for the raw integer, before it is cast. For ItemType, 3 passes while 4 and -1 fail. An
// enumeration without an EnumRange specialisation does not compile here, because the primary
// template is only declared.
template <typename E>
constexpr bool IsValidEnum(int value) {
  return value >= 0 && value <= EnumRange<E>::max;
}

// Enumeration names as they appear in stored keys ("upgaradLevel1typeWeapon", "achCVEarnGold").
constexpr std::string_view EnumName(EquipmentType value) {
  // Ordered by enumerator value: Ring is 6 and finds names[6]. The index is not checked, so the
  // value must already be in range.
  constexpr std::array<std::string_view, 8> names = {"None",  "Weapon", "Shield", "Helmet",
                                                     "Boots", "Armor",  "Ring",   "Amulet"};
  return names[static_cast<int>(value)];
}

constexpr std::string_view EnumName(AchType value) {
  // These spellings end up in stored keys, so changing one would stop existing entries from being
  // found.
  constexpr std::array<std::string_view, 6> names = {"EarnGold",    "MergeItems",     "ActivateBoots",
                                                     "BuyUpgrades", "OpenLuckyBoxes", "RebornTimes"};
  return names[static_cast<int>(value)];
}

}  // namespace rovane
