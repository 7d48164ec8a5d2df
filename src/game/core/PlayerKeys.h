#pragma once

#include <string>
#include <string_view>

#include "game/base/GameEnums.h"

namespace rovane {

// Keys of the profile in the settings store, spelled as saves have always spelled them.
namespace PlayerKeys {

inline constexpr std::string_view kUiTopPos = "RovuiTopPos";
inline constexpr std::string_view kGoldCount = "rovGoldCount";
inline constexpr std::string_view kDiamondCount = "rovDiamondCount";
inline constexpr std::string_view kMaxId = "maxid";
inline constexpr std::string_view kCurEquipmentType = "curEquipmentType";
inline constexpr std::string_view kHandBookMaxType = "hbMaxType";
inline constexpr std::string_view kHandBookMaxEquipId = "hbmaxEquipId";
inline constexpr std::string_view kDailyRewardId = "dailyRewardId";
inline constexpr std::string_view kDailyRewardTime = "dailyRewardTime";
inline constexpr std::string_view kClickMerge = "clickMerge";
inline constexpr std::string_view kCurPrestigeCount = "curPretigeCount";
inline constexpr std::string_view kPrestigeCanGet = "prestigeCanGet";
inline constexpr std::string_view kNewEquipCount = "newEquipCount";
inline constexpr std::string_view kIsToday = "isToday";
inline constexpr std::string_view kTodayBoxCount = "todayBoxCount";
inline constexpr std::string_view kBonusX2Time = "bonusx2Time";
inline constexpr std::string_view kCurBonusType = "curBonusType";
inline constexpr std::string_view kCurBonusTime = "curBonusTime";
inline constexpr std::string_view kSlotEquInfo = "slotEquInfo";
// Set once the board's first-merge hint has been followed.
inline constexpr std::string_view kFirstMergeHintDone = "firstMergeHintDone";

// The statistics panel's counts.
inline constexpr std::string_view kStatPlayTime = "statPlayTime";
inline constexpr std::string_view kStatGoldTotal = "statGoldTotal";
inline constexpr std::string_view kStatGoldThisRebirth = "statGoldRebirth";
inline constexpr std::string_view kStatMerges = "statMerges";
inline constexpr std::string_view kStatForged = "statForged";
inline constexpr std::string_view kStatRebirths = "statRebirths";
inline constexpr std::string_view kStatAdsWatched = "statAdsWatched";
inline constexpr std::string_view kStatOfflinePaid = "statOfflinePaid";

// The same amount as PlayerData::kLevelStartGold, here as text; a change to one does not reach the
// other.
inline constexpr std::string_view kDefaultGold = "50";
inline constexpr std::string_view kDefaultDiamond = "10";

inline std::string BoxRewardGet(int id) { return "boxReward" + std::to_string(id) + "get"; }
// The type is part of the key, so one upgrade id keeps a separate level for each equipment type.
// If EnumName returned another text for a type, the levels already stored for it would be out of
// reach.
inline std::string UpgradeLevel(int upgradeId, EquipmentType type) {
  return "upgaradLevel" + std::to_string(upgradeId) + "type" + std::string(EnumName(type));
}
inline std::string SlotRunesSlotCount(int slot) { return "slotRunesSlotCount" + std::to_string(slot); }
// The word between the numbers keeps them apart: slot 1, socket 12 gives "slot1index12" and slot
// 11, socket 2 gives "slot11index2", where bare digits would both end in 112.
inline std::string SlotRune(int slot, int socket) {
  return "slot" + std::to_string(slot) + "index" + std::to_string(socket);
}
inline std::string RunesCount(int runeId) { return "runesCount" + std::to_string(runeId); }
inline std::string StatHighestPiece(EquipmentType type) { return "statHighest" + std::string(EnumName(type)); }
inline std::string AchCurValue(AchType type) { return "achCV" + std::string(EnumName(type)); }
inline std::string AchCurLevel(AchType type) { return "achC" + std::string(EnumName(type)); }
inline std::string AchRewardLevel(AchType type) { return "achR" + std::string(EnumName(type)); }

}  // namespace PlayerKeys
}  // namespace rovane
