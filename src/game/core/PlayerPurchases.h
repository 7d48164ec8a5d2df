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

// The purchases and claims of the progression screens. Each has a check that says, without
// changing anything, what the operation would come to; the operation runs the same check, writes
// its change and the currency it moves as one store transaction and changes the profile only once
// that committed. So a process killed at any moment neither pays twice nor loses what was bought,
// and a save that fails (a full disk) leaves everything as it was and says so.
class PlayerPurchases {
 public:
  static constexpr int kAdDiamondReward = 100;
  static constexpr int kGiftCodeBoxId = 5;

  PlayerPurchases(const ProfileContext& context, PlayerData& profile) : context_(context), profile_(&profile) {}

  // One level of `upgrade` for its gold price.
  PurchaseResult CheckBuyUpgrade(const PlayerUpgradeStanardData& upgrade) const;
  PurchaseResult BuyUpgrade(PlayerUpgradeStanardData& upgrade);

  // Where `level` stands against the current level.
  LevelState GetLevelState(const LevelDBData& level) const;
  // Pays the price of the level of `equipType` and enters it; only the level after the current one,
  // once the current one's highest piece has been reached.
  PurchaseResult CheckBuyNextLevel(EquipmentType equipType) const;
  PurchaseResult BuyNextLevel(EquipmentType equipType);

  // Opens the slot's next rune socket for its diamond price.
  PurchaseResult CheckOpenRunesSlot(const PlayerSlotInfoData& slot) const;
  PurchaseResult OpenRunesSlot(PlayerSlotInfoData& slot);
  // Puts one rune of `runesId` from the inventory into the socket; a rune already there goes back.
  PurchaseResult CheckSocketRune(const PlayerSlotInfoData& slot, int runesIndex, int runesId) const;
  PurchaseResult SocketRune(PlayerSlotInfoData& slot, int runesIndex, int runesId);
  // Takes the rune the slot's record holds in that socket back into the inventory; an empty socket
  // has nothing to give.
  PurchaseResult CheckUnsocketRune(const PlayerSlotInfoData& slot, int runesIndex) const;
  PurchaseResult UnsocketRune(PlayerSlotInfoData& slot, int runesIndex);
  // Turns every upgrade cost of `runes` into one rune of the next quality.
  PurchaseResult CheckUpgradeRunes(const PlayerRunesData& runes) const;
  PurchaseResult UpgradeRunes(PlayerRunesData& runes);
  // The same for every kind, lowest first, so an upgrade's runes upgrade on in the same pass.
  PurchaseResult CheckUpgradeAllRunes() const;
  PurchaseResult UpgradeAllRunes();

  // Pays the box's diamond price and opens it (its six runes are credited as it opens).
  PurchaseResult CheckBuyBox(int boxId) const;
  PurchaseResult BuyBox(int boxId);
  // The diamonds of a daily box target reached today, once a day.
  PurchaseResult CheckClaimBoxCountReward(int targetId) const;
  PurchaseResult ClaimBoxCountReward(int targetId);
  // The achievement's waiting reward, stored with its diamonds.
  PurchaseResult CheckClaimAchievement(const AchievementPlayerData& achievement) const;
  PurchaseResult ClaimAchievement(AchievementPlayerData& achievement);
  // The diamonds a watched advertisement pays.
  PurchaseResult EarnDiamond(int count);
  // The timed bonus a watched advertisement pays (300 s more of x2, or the current bonus).
  PurchaseResult CheckEarnBonus(BonusType bonus) const;
  PurchaseResult EarnBonus(BonusType bonus);
  // Pays the items of a checked gift-code answer, in one transaction: GCResponseContent::kGold and
  // kDiamonds with a fly tip, kLegendBox one free lucky box kGiftCodeBoxId; other names are passed over.
  PurchaseResult RedeemGiftCode(const GCResponseData& answer);

 private:
  ProfileContext context_;
  PlayerData* profile_;
};

}  // namespace rovane
