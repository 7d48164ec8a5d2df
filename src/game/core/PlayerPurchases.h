#pragma once

#include "game/base/GameEnums.h"
#include "game/core/ProfileContext.h"
#include "game/core/PurchaseResult.h"

namespace rovane {

class AchievementPlayerData;
class PlayerData;
class PlayerRunesData;
class PlayerSlotInfoData;
class PlayerUpgradeStanardData;
struct GCResponseData;
struct LevelDBData;

// The purchases and claims of the progression screens, checked and then applied to the profile.
// Each one that changes anything is one store transaction together with the currency it moves, so
// a process killed at any moment neither pays twice nor loses what was bought.
class PlayerPurchases {
 public:
  static constexpr int kAdDiamondReward = 100;
  static constexpr int kGiftCodeBoxId = 5;

  PlayerPurchases(const ProfileContext& context, PlayerData& profile) : context_(context), profile_(&profile) {}

  // One level of `upgrade` for its gold price.
  PurchaseResult BuyUpgrade(PlayerUpgradeStanardData& upgrade);

  // Where `level` stands against the current level.
  LevelState GetLevelState(const LevelDBData& level) const;
  // Pays the price of the level of `equipType` and enters it; only the level after the current one,
  // once the current one's highest piece has been reached.
  PurchaseResult BuyNextLevel(EquipmentType equipType);

  // Opens the slot's next rune socket for its diamond price.
  PurchaseResult OpenRunesSlot(PlayerSlotInfoData& slot);
  // Puts one rune of `runesId` from the inventory into the socket; a rune already there goes back.
  PurchaseResult SocketRune(PlayerSlotInfoData& slot, int runesIndex, int runesId);
  // Takes the rune the slot's record holds in that socket back into the inventory; its id, or 0
  // for an empty socket, which changes nothing.
  int UnsocketRune(PlayerSlotInfoData& slot, int runesIndex);
  PurchaseResult UpgradeRunes(PlayerRunesData& runes);
  void UpgradeAllRunes();

  // Pays the box's diamond price, then opens it (its six runes are credited as it opens).
  PurchaseResult BuyBox(int boxId);
  PurchaseResult ClaimBoxCountReward(int targetId);
  // The achievement's waiting reward, stored with its diamonds.
  PurchaseResult ClaimAchievement(AchievementPlayerData& achievement);
  // The diamonds a watched advertisement pays, stored at once.
  void EarnDiamond(int count);
  // The timed bonus a watched advertisement pays (300 s more of x2, or the current bonus), its
  // timers stored at once.
  PurchaseResult EarnBonus(BonusType bonus);
  // Pays the items of a checked gift-code answer in order, in one transaction: "金币" gold and
  // "钻石" diamonds with a fly tip, "传奇" one free lucky box kGiftCodeBoxId; other names are passed over.
  void RedeemGiftCode(const GCResponseData& answer);

 private:
  ProfileContext context_;
  PlayerData* profile_;
};

}  // namespace rovane
