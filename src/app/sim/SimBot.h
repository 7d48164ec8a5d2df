#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/sim/SimChoices.h"
#include "app/sim/SimFinger.h"
#include "app/sim/SimOptions.h"
#include "app/sim/SimPanels.h"

namespace rovane {

class PanelBase;
struct BoxDBData;
class PlayerData;
class PlayerSlotInfoData;
class Runtime;

// The balance simulator's player. It plays the running game as a person at `pace` would: with one
// finger, through the game's hit test (a drag a piece at a time, the hourglass in bursts, every
// panel that opens answered on top before anything else is pressed, after a moment to read it),
// and in looks through the panels for what to claim and buy (upgrades, levels, rebirths, boxes,
// sockets and runes, bought through the operations those panels call). What it does is told to the
// listener, which keeps the record.
class SimBot {
 public:
  // An ad plays for about 17 s (load, length, close); the player watches it and does nothing else.
  static constexpr double kAdSeconds = 20.0;
  // The box panel's ad for diamonds is watched at most this often.
  static constexpr double kDiamondAdGapSeconds = 600.0;
  // A bounded number of purchases per look keeps a look's work small.
  static constexpr int kMaxPurchasesPerLook = 32;

  struct Listener {
    std::function<void(double)> merged;
    std::function<void(double)> claimed;
    std::function<void(double)> reborn;
    // What was bought: "upgrade", "level", "box" or "socket".
    std::function<void(double, const std::string&)> purchased;
    // A panel appeared on top (its object's name); `byItself` when the player's own press did not
    // ask for it.
    std::function<void(double, const std::string&, bool)> panelOpened;
  };

  SimBot(SimPace pace, Listener listener);
  ~SimBot();

  // The game (re)started on `runtime`: the player picks it up afresh.
  void Started(Runtime& runtime);
  // One second begins at played time `seconds`; the player does what fits into it.
  void Play(double seconds);

  // The state a rebirth is judged on now.
  SimChoices::Rebirth RebirthState(double seconds) const;
  // Whether one of the box's runes would beat the worst rune socketed now.
  static bool BoxWorthBuying(const BoxDBData& box);
  // The upgrade the bot would buy next, as an index into the profile's list; none when no upgrade gains.
  std::optional<std::size_t> ChooseUpgrade() const;

 private:
  // Answers the panel on top if it has been read; false when none covers the screen.
  bool AnswerPanel(double seconds, double& t);
  bool Covered() const { return panels_->Top() != nullptr; }
  // One look through the panels: claims and purchases, each a press. The presses it made.
  int Look(double seconds);
  int Claim(double seconds);
  bool MergeOnce(double seconds);
  int Advance(double seconds);
  int Rebirth(double seconds);
  int BuyUpgrades(double seconds);
  int Runes(double seconds);
  int SocketRunes(double seconds);
  bool OpenSocket();
  bool BuyBox();
  void TapHourglass(double& t);
  // Presses the main screen's ad offers (the ads strategy); true when one was pressed.
  bool PressAdOffer(double seconds, double& t);

  // Seconds until the next level can be bought at the current output; infinite when none can.
  double SecondsToNextLevel() const;
  // What a board full of the level's highest pieces pays a second, before runes and bonuses.
  double FullBoardOutput() const;
  SimChoices::Forge ForgeNow() const;

  SimPace pace_;
  Listener listener_;
  std::unique_ptr<SimFinger> finger_;
  std::unique_ptr<SimPanels> panels_;
  // The finger is busy until this played time.
  double busyUntil_ = 0.0;
  double nextLook_ = 0.0;
  double nextBurst_ = 0.0;
  double nextDiamondAd_ = 0.0;
  double nextAdOffer_ = 0.0;
  // The panel on top, since when it is seen, and whether the player's last press asked for a panel.
  const PanelBase* seenPanel_ = nullptr;
  double seenAt_ = 0.0;
  bool askedForPanel_ = false;
  double runStart_ = 0.0;
  double lastNewPiece_ = 0.0;
  int lastHighest_ = 0;
  int lastLevel_ = 0;
};

}  // namespace rovane
