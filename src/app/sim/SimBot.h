#pragma once

#include <functional>
#include <vector>

#include "app/sim/SimChoices.h"
#include "app/sim/SimOptions.h"

namespace rovane {

class PlayerData;
class PlayerSlotInfoData;

// The balance simulator's player. It plays the running game through what a player's taps reach:
// it drags equal pieces together, taps the hourglass, buys upgrades, levels, sockets and boxes,
// claims rewards, is reborn, and watches the ads the screens offer. What it does is told to the
// listener, which keeps the record.
class SimBot {
 public:
  // An idle player looks in once a minute; an active one every second.
  static constexpr double kIdleVisitSeconds = 60.0;
  static constexpr int kHourglassTapsPerSecond = 2;
  // An ad plays for about 17 s (load, length, close); the bot asks for the next one after that.
  static constexpr double kAdGapSeconds = 20.0;
  // The box panel's ad for diamonds is watched at most this often.
  static constexpr double kDiamondAdGapSeconds = 600.0;
  // A bounded number of purchases per visit keeps a visit's work small.
  static constexpr int kMaxPurchasesPerVisit = 32;

  struct Listener {
    std::function<void(double)> merged;
    std::function<void(double)> claimed;
    std::function<void(double)> reborn;
  };

  SimBot(SimStrategy strategy, Listener listener) : strategy_(strategy), listener_(std::move(listener)) {}

  // One second has passed at game time `seconds` (since the first start); the bot plays if it is
  // looking at the game now.
  void Play(double seconds);
  // The game was started again: the board's pieces are new objects.
  void Restarted() { nextVisit_ = 0.0; }

  // The state a rebirth is judged on now.
  SimChoices::Rebirth RebirthState(double seconds) const;
  // The upgrade the bot would buy next, as an index into the profile's list; none when no upgrade gains.
  std::optional<std::size_t> ChooseUpgrade() const;

 private:
  void Claim(double seconds);
  void Merge(double seconds);
  void Advance();
  void Rebirth(double seconds);
  void BuyUpgrades();
  void Runes();
  void SocketRunes();
  bool OpenSocket();
  bool BuyBox();
  void TapHourglass();
  void WatchAds(double seconds);
  bool AdReady(double seconds) const { return seconds >= nextAd_; }

  // Seconds until the next level can be bought at the current output; infinite when none can.
  double SecondsToNextLevel() const;
  // What a board full of the level's highest pieces pays a second, before runes and bonuses.
  double FullBoardOutput() const;
  SimChoices::Forge ForgeNow() const;
  int FreeSockets() const;

  SimStrategy strategy_;
  Listener listener_;
  double nextVisit_ = 0.0;
  double nextAd_ = 0.0;
  double nextDiamondAd_ = 0.0;
  double runStart_ = 0.0;
  double lastNewPiece_ = 0.0;
  int lastHighest_ = 0;
  int lastLevel_ = 0;
};

}  // namespace rovane
